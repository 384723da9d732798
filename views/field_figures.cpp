// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/field_figures.h"

#include <array>

#include "entry/field_names.h"
#include "entry/number_text.h"
#include "views/field_listing.h"
#include "views/number_formats.h"

namespace brevanto {

namespace {

// A result label's text, made with the user's separator (Vce and Ic) or a point, read back.
std::string ResultFigure(std::string text, std::string_view separator) {
  // The number check and the reading below work on a point, so "46,4" with the separator ","
  // becomes "46.4" first. A label already written with a point has no separator to find and passes
  // unchanged.
  if (separator != ".") {
    const std::size_t at = text.find(separator);
    if (at != std::string::npos) text.replace(at, separator.size(), 1, '.');
  }
  if (text.empty() || !CheckNumberText(text)) return text;
  // The separator taken out above is put back here, in the rounded figure.
  return FigureText(ReadNumber(text), separator);
}

}  // namespace

// The names, units and controls come from InputLines untouched; only the text is rewritten, so a
// line can still be looked up by its control.
std::vector<FigureLine> InputFigures(const FormFields& form) {
  const std::string separator = form.DecimalSeparator();
  std::vector<FigureLine> lines = InputLines(form);
  for (FigureLine& line : lines) line.text = TypedNumber(line.text, separator);
  return lines;
}

std::vector<FigureLine> ResultFigures(const FormFields& form, const ResultRecords& records) {
  const std::string separator = form.DecimalSeparator();
  std::vector<FigureLine> lines = ResultLines(form, records);
  for (FigureLine& line : lines) {
    // ResultLines has already set the stale mark from the label's own text, so rounding here
    // cannot affect it. Empty texts stay empty.
    if (!line.text.empty()) line.text = ResultFigure(std::move(line.text), separator);
  }
  return lines;
}

// A listed field with an empty text gives that empty text; kAbsent is for a control that no line
// carries.
std::string LineText(const std::vector<FigureLine>& lines, std::string_view control) {
  for (const FigureLine& line : lines) {
    if (line.control == control) return line.text;
  }
  return std::string(kAbsent);
}

std::string NetworkLine(const CheckView& view) {
  using namespace field;
  const std::vector<FigureLine>& inputs = view.inputs;
  const std::vector<FigureLine>& results = view.results;
  std::string text = "Rete verificata (modello ";
  text.append(
          ModelName(view.series ? TransistorModel::SeriesModel : TransistorModel::ParallelModel))
      .append("):");
  // The order here is the order in the sentence, and each control is paired with the list that
  // holds it: C1 and C2 are results, the rest inputs.
  const std::array<std::pair<const std::vector<FigureLine>*, std::string_view>, 6> parts{
      {{&inputs, kChoke},
       {&inputs, kInductor},
       {&results, kC1},
       {&results, kC2},
       {&inputs, kLpar},
       {&inputs, kLoad}}};
  for (const auto& [lines, control] : parts) {
    for (const FigureLine& line : *lines) {
      if (line.control != control) continue;
      // The comma goes before each part except RFC, which opens the list: " RFC 42,6 nH" is
      // followed by ", L 31,7 nH". Another part put first would need this test changed.
      if (control != kChoke) text.push_back(',');
      text.append(" ").append(line.name).append(" ").append(line.text).append(" ");
      text.append(line.unit);
    }
  }
  return text + ".";
}

}  // namespace brevanto
