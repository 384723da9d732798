// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/field_listing.h"

#include <array>
#include <initializer_list>
#include <span>

#include "entry/field_names.h"

namespace brevanto {

using namespace field;

namespace {

// The tables are constexpr, so these views point to storage that lasts as long as the program. The
// lines made from them can keep the unit and control as views without owning them.
struct Named {
  std::string_view control;
  std::string_view name;
  std::string_view unit;
};

// The rows are listed in this order on every output. Boxes shared with the series table have the
// same name in both, so FieldName may stop at whichever it meets first.
constexpr std::array<Named, 9> kParallelInputs{{{kFrequency, "f", "MHz"},
                                                {kParallelRl, "RL", "Ω"},
                                                {kParallelCl, "CL", "pF"},
                                                {kParallelLs, "Ls", "nH"},
                                                {kLoad, "Ro", "Ω"},
                                                {kLpar, "Lpar", "nH"},
                                                {kChoke, "RFC", "nH"},
                                                {kInductor, "L", "nH"},
                                                {kOutputPower, "Po", "W"}}};

// XL takes the place of CL and Ls, hence one row fewer than for the parallel model.
constexpr std::array<Named, 8> kSeriesInputs{{{kFrequency, "f", "MHz"},
                                              {kSeriesRl, "RL", "Ω"},
                                              {kSeriesXl, "XL", "Ω"},
                                              {kLoad, "Ro", "Ω"},
                                              {kLpar, "Lpar", "nH"},
                                              {kChoke, "RFC", "nH"},
                                              {kInductor, "L", "nH"},
                                              {kOutputPower, "Po", "W"}}};

// MarkStaleStress in check_view.cpp looks for the Vce and Ic rows by control; without them the
// matching stress figures would not be marked stale.
constexpr std::array<Named, 8> kResults{{{kC1, "C1", "pF"},
                                         {kC2, "C2", "pF"},
                                         {kReq, "Req", "Ω"},
                                         {kXeq, "Xeq", "Ω"},
                                         {kForwardR, "R", "Ω"},
                                         {kForwardX, "X", "Ω"},
                                         {kPeakVce, "Vce picco", "V"},
                                         {kPeakIc, "Ic picco", "A"}}};

// Texts are copied exactly as the form holds them, and stale keeps its default of false until
// ResultLines sets it. The braces fill FigureLine by position, so the order of its members matters
// here.
std::vector<FigureLine> Lines(const FormFields& form, std::span<const Named> fields) {
  std::vector<FigureLine> lines;
  lines.reserve(fields.size());
  for (const Named& field : fields) {
    lines.push_back({std::string(field.name), form.Text(field.control), field.unit, field.control});
  }
  return lines;
}

void Append(std::string& text, const std::vector<FigureLine>& lines) {
  for (const FigureLine& line : lines) {
    text.append(line.name).append(" = ");
    // An empty field prints neither unit nor mark: "C1 = (vuoto)", against "C1 = 46,4 pF (da
    // ricalcolare)" for a stale one.
    if (line.text.empty()) {
      text.append(kEmptyFieldText);
    } else {
      text.append(line.text).append(" ").append(line.unit);
      if (line.stale) text.append(kStaleMark);
    }
    text.append("\n");
  }
}

}  // namespace

std::string_view ModelName(TransistorModel model) {
  return model == TransistorModel::SeriesModel ? "serie" : "parallelo";
}

std::vector<FigureLine> InputLines(const FormFields& form) {
  if (form.SelectedModel() == TransistorModel::SeriesModel) return Lines(form, kSeriesInputs);
  return Lines(form, kParallelInputs);
}

std::string_view FieldName(std::string_view control) {
  // Both models' tables are searched whatever model is selected, so a box of the other model still
  // gets its name. When nothing matches, the returned view is the caller's own and lasts only as
  // long as that text.
  for (std::span<const Named> fields :
       {std::span<const Named>(kParallelInputs), std::span<const Named>(kSeriesInputs),
        std::span<const Named>(kResults)}) {
    for (const Named& field : fields) {
      if (field.control == control) return field.name;
    }
  }
  return control;
}

std::vector<FigureLine> ResultLines(const FormFields& form, const ResultRecords& records) {
  std::vector<FigureLine> lines = Lines(form, kResults);
  for (FigureLine& line : lines) {
    // An empty result is never stale, since it shows nothing that could disagree with the inputs.
    line.stale = !line.text.empty() && !ResultBelongsToShownTexts(records, form, line.control);
  }
  return lines;
}

// Only the second block can carry stale marks, because InputLines leaves them unset.
std::string FieldsAsText(const FormFields& form, const ResultRecords& records) {
  std::string text = "Modello del transistor: ";
  text.append(ModelName(form.SelectedModel())).append("\n");
  Append(text, InputLines(form));
  Append(text, ResultLines(form, records));
  return text;
}

}  // namespace brevanto
