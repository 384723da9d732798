// The scenario driver's form without a window: the commands run over a FieldTable.
#include <QLocale>
#include <QString>

#include "commands/field_table.h"
#include "commands/match_capacitors_command.h"
#include "commands/peak_swing_command.h"
#include "commands/reset_command.h"
#include "commands/size_choke_and_inductor_command.h"
#include "scenario.h"

namespace brevanto::scenario {

namespace {

class TableForm final : public ScenarioForm {
 public:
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
    table_.ClearRecords();
    if (control == "Command1") SizeChokeAndInductorCommand(table_);
    if (control == "Command2") MatchCapacitorsCommand(table_);
    if (control == "Command3") ResetCommand(table_);
    if (control == "Command5") PeakSwingCommand(table_);
    if (control == "Option1") table_.SelectModel(TransistorModel::ParallelModel);
    if (control == "Option2") table_.SelectModel(TransistorModel::SeriesModel);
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
