// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario driver's form without a window: the commands run over a FieldTable.
#include <QLocale>
#include <QString>

#include "commands/clicks.h"
#include "commands/field_table.h"
#include "scenario.h"

namespace brevanto::scenario {

namespace {

class TableForm final : public ScenarioForm {
 public:
  // The locale serves only to find the decimal separator: it_IT gives a comma, C a point. No
  // process-wide locale is changed.
  explicit TableForm(const Scenario& scenario) {
    table_.SelectModel(scenario.model);
    table_.SetDecimalSeparator(
        QLocale(QString::fromStdString(scenario.locale)).decimalPoint().toStdString());
  }

  void SetField(const std::string& control, const std::string& text) override {
    table_.SetText(control, text);
  }

  std::string Field(const std::string& control) const override { return table_.Text(control); }

  std::vector<std::string> Click(const std::string& control) override {
    // The table gathers records over its life; clearing them first limits the result to the
    // messages of this click.
    table_.ClearRecords();
    // A name that FindClick does not know runs nothing. ParseScenario refuses such names
    // beforehand.
    if (const brevanto::Click* click = FindClick(control)) RunClick(*click, table_);
    return table_.Messages();
  }

 private:
  FieldTable table_;
};

}  // namespace

std::unique_ptr<ScenarioForm> MakeTableForm(const Scenario& scenario) {
  return std::make_unique<TableForm>(scenario);
}

}  // namespace brevanto::scenario
