// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/result_records.h"

#include "commands/form_fields.h"
#include "entry/field_names.h"

namespace brevanto {

using namespace field;

namespace {

// Remembers, for each result label, the text written and the input texts behind it, and later
// compares both with what the form shows. InputsOf names the boxes for a label and model; Written
// stores a record along that list, and the two functions at the end walk it against the form. A
// record changes only through Written, so it has to be told of each result a command writes or
// empties.
bool IsMatchResult(std::string_view label) {
  return label == kC1 || label == kC2 || label == kReq || label == kXeq || label == kForwardR ||
         label == kForwardX;
}

}  // namespace

std::vector<std::string_view> InputsOf(std::string_view label, TransistorModel model) {
  if (IsMatchResult(label)) {
    if (model == TransistorModel::ParallelModel) {
      return {kFrequency, kParallelRl, kParallelCl, kParallelLs, kLoad, kLpar, kChoke, kInductor};
    }
    return {kFrequency, kSeriesRl, kSeriesXl, kLoad, kLpar, kChoke, kInductor};
  }
  if (label == kPeakVce || label == kPeakIc) {
    // C1 and C2 are labels but count as inputs here, so a changed C1 text makes Vce and Ic stale.
    return {kFrequency, kLoad, kInductor, kChoke, kOutputPower, kLpar, kC1, kC2};
  }
  return {};
}

const ResultRecord* ResultRecords::Find(std::string_view label) const {
  const auto found = records_.find(label);
  return found == records_.end() ? nullptr : &found->second;
}

void ResultRecords::Written(std::string_view label, std::string_view text, TransistorModel model,
                            const TextsRead& read) {
  if (text.empty()) {
    if (const auto found = records_.find(label); found != records_.end()) records_.erase(found);
    return;
  }
  ResultRecord record;
  record.result = std::string(text);
  record.model = model;
  for (std::string_view control : InputsOf(label, model)) {
    std::string text_read;
    // The loop runs on after a hit, so the last read wins: Text9 read as "10" and then "12" is
    // kept as "12". A control that was not read is kept as empty.
    for (const auto& [read_control, read_text] : read) {
      if (read_control == control) text_read = read_text;
    }
    // The view comes from InputsOf's name constants, not from read, so the record can outlive
    // read.
    record.inputs.push_back({control, std::move(text_read)});
  }
  records_.insert_or_assign(std::string(label), std::move(record));
}

MatchBelonging MatchBelongsToShownTexts(const ResultRecords& records, const FormFields& form) {
  MatchBelonging belonging;
  const ResultRecord* c1 = records.Find(kC1);
  const ResultRecord* c2 = records.Find(kC2);
  if (c1 == nullptr || c2 == nullptr) return belonging;
  belonging.calculated = true;
  // The one command writes both from the same texts; C1's record speaks for the pair.
  belonging.model = c1->model;
  belonging.model_changed = c1->model != form.SelectedModel();
  for (const InputText& input : c1->inputs) {
    std::string now = form.Text(input.control);
    // Texts are compared as characters, not values: "50" retyped as "50.0" counts as changed.
    if (now != input.text) belonging.changed.push_back({input.control, input.text, std::move(now)});
  }
  const bool results_shown = form.Text(kC1) == c1->result && form.Text(kC2) == c2->result;
  // An altered C1 or C2 label shows only here: belongs is false while model_changed is false and
  // changed is empty.
  belonging.belongs = results_shown && !belonging.model_changed && belonging.changed.empty();
  return belonging;
}

bool ResultBelongsToShownTexts(const ResultRecords& records, const FormFields& form,
                               std::string_view label) {
  const ResultRecord* record = records.Find(label);
  if (record == nullptr || form.Text(label) != record->result) return false;
  // "Calcola Vce e Ic" reads the same boxes in either model; "Calcola C1 e C2" does not.
  if (InputsOf(label, record->model) != InputsOf(label, form.SelectedModel())) return false;
  for (const InputText& input : record->inputs) {
    if (form.Text(input.control) != input.text) return false;
  }
  return true;
}

}  // namespace brevanto
