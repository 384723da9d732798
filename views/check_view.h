// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check of the texts the window shows, as the texts the check window and the
// design sheet print: figures in the check's number formats with the user's decimal
// separator, "—" for a figure that is absent, and one Italian line instead of every
// figure when the texts do not make a design yet.
#include <optional>
#include <string>
#include <vector>

#include "check/check_report.h"
#include "check/design.h"
#include "commands/form_fields.h"
#include "commands/result_records.h"
#include "views/build_inputs.h"
#include "views/build_view.h"
#include "views/check_headings.h"
#include "views/field_listing.h"
#include "views/figure_line.h"
#include "views/figures.h"
#include "views/filter_inputs.h"
#include "views/filter_view.h"
#include "views/tuning_view.h"

namespace brevanto {

struct CheckView {
  // What the texts lack for a design, in one line; when it is set, every figure below is
  // empty.
  std::string gap;
  bool series = false;
  std::string separator;  // the decimal separator of the figures
  check::Design design;
  check::Band band;
  check::CheckReport report;
  std::vector<FigureLine> inputs;   // the input texts shown when the view was made
  std::vector<FigureLine> results;  // the result texts, each marked when it is stale
  std::vector<FigureLine> match;    // at the design frequency
  std::vector<FigureLine> stress;   // empty when stress_gap says why
  std::string stress_gap;
  std::vector<FigureLine> harmonics;  // 2f and 3f
  BuildView build;                    // the coils as wound and the losses at Po
  // The harmonics assume an ideal RFC: the warning when the RFC as wound is not one there.
  std::string harmonics_warning;
  // The tuning and the spread, when they were asked for: the design sheet's third page.
  std::optional<TuningPage> tuning;
  FilterView filter;  // the harmonic filter after the match, when it is on
  explicit operator bool() const { return gap.empty(); }
};

// The check of the texts shown over `band`, or over the default band of the design's
// frequency when there is none or it is not valid, with the parts built as `build` says.
// Figures use form.DecimalSeparator().
// The design is analysed only when C1 and C2 belong to the texts shown (records say what
// they were calculated from); otherwise the gap names what changed.
CheckView CheckViewFromFields(const FormFields& form, const ResultRecords& records,
                              const std::optional<check::Band>& band, const BuildValues& build = {},
                              const FilterValues& filter = {});

// The design the view holds (the parts built as it was made), checked over another band;
// reads no field, so what was typed since the view was made stays out of it. A band that
// is not valid, or a view with a gap, gives the view as it is.
CheckView CheckViewOverBand(CheckView view, const check::Band& band);

// The design the view holds with its parts built as `build` says, checked again; reads no
// field either. A view with a gap is given back as it is.
CheckView CheckViewBuiltWith(CheckView view, const BuildValues& build);

// The same with the harmonic filter and the losses switch as `filter` says.
CheckView CheckViewFilteredWith(CheckView view, const FilterValues& filter);

// The text a field showed when the view was made, in the check's formats as the view lists
// it (an input as the number read, a result to three significant digits); empty for a field
// it does not list.
std::string_view ShownText(const CheckView& view, std::string_view control);

}  // namespace brevanto
