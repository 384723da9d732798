// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold after every click, whatever the texts: the fuzzer's oracle. A click runs
// on a FieldTable, watched so that every text a command writes is seen as it is written,
// not only the last one standing.
#include <string>
#include <utility>
#include <vector>

#include "commands/field_table.h"
#include "commands/result_records.h"
#include "fuzz/fuzz_scenario.h"

namespace brevanto::fuzz {

// FormFields over a FieldTable that also keeps each written text in order.
class WatchedTable final : public FormFields {
 public:
  explicit WatchedTable(FieldTable& table) : table_(table) {}

  std::string Text(std::string_view control) const override { return table_.Text(control); }
  void SetText(std::string_view control, std::string_view text) override {
    written_.emplace_back(control, text);
    table_.SetText(control, text);
  }
  void ShowMessage(std::string_view message) override { table_.ShowMessage(message); }
  void ShowFieldMessage(std::string_view control, std::string_view message) override {
    table_.ShowFieldMessage(control, message);
  }
  TransistorModel SelectedModel() const override { return table_.SelectedModel(); }
  std::string DecimalSeparator() const override { return table_.DecimalSeparator(); }

  const std::vector<std::pair<std::string, std::string>>& Written() const { return written_; }
  void ClearWritten() { written_.clear(); }

 private:
  FieldTable& table_;
  std::vector<std::pair<std::string, std::string>> written_;
};

// Runs the click, noting its results in records (kept from click to click), and gives a
// description of the first invariant it breaks, or "" when it keeps them all.
std::string ClickAndCheck(Click click, FieldTable& table, ResultRecords& records);

}  // namespace brevanto::fuzz
