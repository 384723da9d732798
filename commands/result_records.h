// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which texts each result label was computed from. A command writes its results from the
// texts it read; the boxes may change afterwards without a new click, and the labels keep
// their old texts, as the window always has. The record of each label says what those
// texts were, so that what builds on the results (the check, the sheet, the clipboard) can
// tell whether they still belong to the texts shown. Nothing the window shows depends on it.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/transistor_model.h"

namespace brevanto {

class FormFields;

struct InputText {
  std::string_view control;
  std::string text;
};

// Control names and the texts a command read from them, in its reading order.
using TextsRead = std::vector<std::pair<std::string, std::string>>;

struct ResultRecord {
  std::string result;  // the label's text as its command wrote it
  TransistorModel model = TransistorModel::ParallelModel;
  std::vector<InputText> inputs;  // the texts the command read, in its reading order
};

class ResultRecords {
 public:
  // The record of a result label, or null when it has none: never written by a command,
  // or emptied since.
  const ResultRecord* Find(std::string_view label) const;
  // After a command in that model wrote text into a result label, having read the texts
  // in read (each box as it read it): the label's record; an empty text drops it.
  void Written(std::string_view label, std::string_view text, TransistorModel model,
               const TextsRead& read);

 private:
  std::map<std::string, ResultRecord, std::less<>> records_;
};

// The boxes a result label's command reads in the given model: for C1, C2, Req, Xeq, R and
// X those of "Calcola C1 e C2", for Vce and Ic those of "Calcola Vce e Ic"; empty for any
// other control.
std::vector<std::string_view> InputsOf(std::string_view label, TransistorModel model);

struct ChangedInput {
  std::string_view control;
  std::string then;
  std::string now;
};

struct MatchBelonging {
  // C1 and C2 were written by "Calcola C1 e C2", still show what it wrote, and the model and
  // every text it read are as shown now.
  bool belongs = false;
  bool calculated = false;  // C1 and C2 both have a record
  bool model_changed = false;
  TransistorModel model = TransistorModel::ParallelModel;  // the model C1 and C2 were calculated in
  std::vector<ChangedInput> changed;                       // in the command's reading order
  explicit operator bool() const { return belongs; }
};

MatchBelonging MatchBelongsToShownTexts(const ResultRecords& records, const FormFields& form);

// Whether a result label still shows what its command wrote from the texts shown now: the
// label's text as written, every box its command read as it was then, and a model that
// has the command read the same boxes. False for a label without a record.
bool ResultBelongsToShownTexts(const ResultRecords& records, const FormFields& form,
                               std::string_view label);

}  // namespace brevanto
