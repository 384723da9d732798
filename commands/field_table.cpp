// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/field_table.h"

#include "commands/all_fields.h"
#include "commands/start_up_texts.h"

namespace brevanto {

// Holds the fields' texts in a map whose keys are fixed here, and logs every access. Text and
// SetText log the name before the lookup, so an unknown name is logged too, then reads as empty or
// has its text dropped.
FieldTable::FieldTable() {
  for (std::string_view name : field::kAll) texts_.emplace(name, StartUpTextOf(name));
}

std::string FieldTable::Text(std::string_view control) const {
  reads_.emplace_back(control);
  const auto it = texts_.find(control);
  return it == texts_.end() ? std::string() : it->second;
}

void FieldTable::SetText(std::string_view control, std::string_view text) {
  writes_.emplace_back(control);
  const auto it = texts_.find(control);
  if (it != texts_.end()) it->second = text;
}

void FieldTable::ShowMessage(std::string_view message) {
  // The empty control keeps messages_ and message_controls_ equally long, matched index by index.
  ShowFieldMessage({}, message);
}

void FieldTable::ShowFieldMessage(std::string_view control, std::string_view message) {
  messages_.emplace_back(message);
  message_controls_.emplace_back(control);
}

void FieldTable::ClearRecords() {
  messages_.clear();
  message_controls_.clear();
  reads_.clear();
  writes_.clear();
}

}  // namespace brevanto
