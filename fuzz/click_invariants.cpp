// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/click_invariants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>

#include "commands/all_fields.h"
#include "commands/clicks.h"
#include "commands/command_messages.h"
#include "entry/number_text.h"
#include "entry/result_text.h"

namespace brevanto::fuzz {

using namespace field;

namespace {

using Names = std::vector<std::string_view>;
using Texts = FieldTable::TextMap;

struct FieldsOfClick {
  Names reads;
  Names writes;
};

// The fields each command may read and write, by the model selected at the click.
FieldsOfClick FieldsOf(Click click, TransistorModel model) {
  const bool parallel = model == TransistorModel::ParallelModel;
  switch (click) {
    case Click::Command1:
      return {parallel ? Names{kFrequency, kParallelRl, kParallelCl, kLoad}
                       : Names{kFrequency, kSeriesRl, kSeriesXl, kLoad},
              {kChoke, kInductor}};
    case Click::Command2:
      return {parallel ? Names{kFrequency, kParallelRl, kParallelCl, kParallelLs, kLoad, kLpar,
                               kChoke, kInductor}
                       : Names{kFrequency, kSeriesRl, kSeriesXl, kLoad, kLpar, kChoke, kInductor},
              {kC1, kC2, kReq, kXeq, kForwardR, kForwardX}};
    case Click::Command5:
      return {{kFrequency, kLoad, kInductor, kChoke, kOutputPower, kC1, kC2, kLpar},
              {kPeakVce, kPeakIc}};
    case Click::Command3: {
      Names all_but_ls;
      for (std::string_view name : kAll) {
        if (name != kParallelLs) all_but_ls.push_back(name);
      }
      return {{}, all_but_ls};
    }
    case Click::Option1:
    case Click::Option2: break;
  }
  return {};
}

bool Contains(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "-"?, two digits, the separator, one digit, "E", a sign, two or three digits.
bool HasResultForm(std::string_view text, std::string_view separator) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return false;
  text.remove_prefix(2);
  if (text.substr(0, separator.size()) != separator) return false;
  text.remove_prefix(separator.size());
  if (text.size() < 5 || !IsDigit(text[0]) || text[1] != 'E' || (text[2] != '+' && text[2] != '-'))
    return false;
  text.remove_prefix(3);
  return (text.size() == 2 || text.size() == 3) && std::all_of(text.begin(), text.end(), IsDigit);
}

bool HoldsInfOrNan(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// Only Vce and Ic keep the table's separator; every other result is read back, with a point.
std::string_view SeparatorOf(std::string_view control, const FieldTable& table,
                             std::string& storage) {
  if (control != kPeakVce && control != kPeakIc) return ".";
  storage = table.DecimalSeparator();
  return storage;
}

// Whether a double can carry the three digits of a result text, so that the text must read
// back as itself. Below DBL_MIN a subnormal holds fewer than three significant digits (one
// of 203 units shows as 10.0E-322, but the double nearest 1.00e-321 is 202 units, shown as
// 99.8E-323); and a value within half a unit of the third digit below DBL_MAX shows as
// 18.0E+307, which is beyond the range of a double. Those texts are right, and nothing can
// promise that they read back.
bool HoldsThreeDigits(std::string_view text, const std::optional<double>& value) {
  if (!value) return text.find("E+") == std::string_view::npos;  // beyond range: large only
  return *value == 0 || std::fabs(*value) >= std::numeric_limits<double>::min();
}

std::string CheckWrittenText(std::string_view control, const std::string& text,
                             const FieldTable& table) {
  if (text.empty()) return "";
  if (HoldsInfOrNan(text)) return "wrote inf or nan into " + std::string(control) + ": " + text;
  std::string storage;
  const std::string_view separator = SeparatorOf(control, table, storage);
  if (!HasResultForm(text, separator)) {
    return "wrote a text that is no result text into " + std::string(control) + ": " + text;
  }
  if (separator != ".") return "";
  const std::optional<double> value = ReadNumber(text);
  if (!HoldsThreeDigits(text, value)) return "";
  if (!value || PointedResult(*value, separator) != text) {
    return "the text in " + std::string(control) + " does not read back as itself: " + text;
  }
  return "";
}

std::string CheckFieldsKept(const Texts& before, const Texts& after, const Names& emptied) {
  for (std::string_view name : kAll) {
    const std::string& was = before.find(name)->second;
    const std::string& now = after.find(name)->second;
    if (Contains(emptied, name)) {
      if (!now.empty()) return std::string(name) + " should be empty, holds " + now;
    } else if (was != now) {
      return std::string(name) + " changed from '" + was + "' to '" + now + "'";
    }
  }
  return "";
}

std::string CheckRecords(Click click, const FieldsOfClick& allowed, const FieldTable& table) {
  for (const std::string& read : table.Reads()) {
    if (!Contains(allowed.reads, read)) return std::string(ClickName(click)) + " read " + read;
  }
  for (const std::string& write : table.Writes()) {
    if (!Contains(allowed.writes, write)) return std::string(ClickName(click)) + " wrote " + write;
  }
  return "";
}

// A click that shows no message has done its work: each of its results is there.
std::string CheckResultsShown(Click click, const FieldsOfClick& allowed, const Texts& after) {
  for (std::string_view name : allowed.writes) {
    if (after.find(name)->second.empty()) {
      return std::string(ClickName(click)) + " showed no message but left " + std::string(name) +
             " empty";
    }
  }
  return "";
}

bool IsCalculation(Click click) {
  return click == Click::Command1 || click == Click::Command2 || click == Click::Command5;
}

// A calculation that showed no message went on with the number of every box it read: each
// of those texts is one whole number (Lpar may be empty, C1 and C2 are result texts), never
// a text whose first number alone was taken.
std::string CheckReadWholeNumbers(Click click, const Texts& before, const FieldTable& table) {
  for (const std::string& read : table.Reads()) {
    if (read == kC1 || read == kC2) continue;
    const std::string& text = before.find(read)->second;
    if (!CheckNumberText(text) || (text.empty() && read != kLpar)) {
      return std::string(ClickName(click)) + " went on with '" + text + "' in " + read;
    }
  }
  return "";
}

std::string CheckMessages(Click click, const Texts& before, const Texts& after,
                          const FieldsOfClick& allowed, const std::vector<std::string>& messages) {
  if (messages.size() > 1) return std::to_string(messages.size()) + " messages in one click";
  const bool calculation = IsCalculation(click);
  if (!calculation && !messages.empty()) return "a message from " + std::string(ClickName(click));
  if (click == Click::Command3) return CheckFieldsKept(before, after, allowed.writes);
  if (!calculation) return CheckFieldsKept(before, after, {});
  if (messages.empty()) return CheckResultsShown(click, allowed, after);
  if (messages[0] != message::kNoMatch) return CheckFieldsKept(before, after, {});
  if (click != Click::Command2) return "the no-match message from " + std::string(ClickName(click));
  return CheckFieldsKept(before, after, {kC1, kC2, kReq, kXeq, kForwardR, kForwardX});
}

// A record speaks for the text its label shows; a click that showed no message leaves a
// record on every result it wrote, and right after "Calcola C1 e C2" its C1 and C2 belong to
// the texts shown.
std::string CheckResultRecords(Click click, const FieldsOfClick& allowed, const FieldTable& table,
                               const ResultRecords& records) {
  for (std::string_view label : {kC1, kC2, kReq, kXeq, kForwardR, kForwardX, kPeakVce, kPeakIc}) {
    const ResultRecord* record = records.Find(label);
    const std::string& shown = table.Texts().find(label)->second;
    if (record != nullptr && record->result != shown) {
      return std::string(label) + " shows '" + shown + "', its record '" + record->result + "'";
    }
  }
  // "Dimensiona RFC e L" writes boxes, not results.
  if (!IsCalculation(click) || click == Click::Command1 || !table.Messages().empty()) return "";
  for (std::string_view label : allowed.writes) {
    if (records.Find(label) == nullptr) {
      return std::string(ClickName(click)) + " left no record of " + std::string(label);
    }
  }
  if (click == Click::Command2 && !MatchBelongsToShownTexts(records, table)) {
    return "C1 and C2 do not belong to the texts their command has just read";
  }
  return "";
}

}  // namespace

std::string ClickAndCheck(Click click, FieldTable& table, ResultRecords& records) {
  const FieldsOfClick allowed = FieldsOf(click, table.SelectedModel());
  const Texts before = table.Texts();
  table.ClearRecords();
  WatchedTable watched(table);
  brevanto::RunClick(brevanto::kClicks[static_cast<std::size_t>(click)], table, watched, records);
  const Texts& after = table.Texts();

  std::string broken = CheckMessages(click, before, after, allowed, table.Messages());
  if (broken.empty()) broken = CheckRecords(click, allowed, table);
  if (broken.empty() && IsCalculation(click) && table.Messages().empty()) {
    broken = CheckReadWholeNumbers(click, before, table);
  }
  if (broken.empty()) broken = CheckResultRecords(click, allowed, table, records);
  for (const auto& [control, text] : watched.Written()) {
    if (!broken.empty()) break;
    broken = CheckWrittenText(control, text, table);
  }
  return broken;
}

}  // namespace brevanto::fuzz
