#include "commands/field_table.h"

#include "commands/field_names.h"

namespace brevanto {

FieldTable::FieldTable() {
  for (std::string_view name : field::kAll) texts_.emplace(name, "");
  texts_[std::string(field::kLoad)] = "50";
  texts_[std::string(field::kLpar)] = "6";
  texts_[std::string(field::kParallelLs)] = "0";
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
  messages_.emplace_back(message);
}

void FieldTable::ClearRecords() {
  messages_.clear();
  reads_.clear();
  writes_.clear();
}

}  // namespace brevanto
