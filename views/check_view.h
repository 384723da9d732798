// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check of the texts the window shows, as the texts the check window and the
// design sheet print: figures with three significant digits and the user's decimal
// separator, "—" for a figure that is absent, and one Italian line instead of every
// figure when the texts do not make a design yet.
#include <optional>
#include <string>
#include <vector>

#include "check/check_report.h"
#include "check/design.h"
#include "commands/form_fields.h"
#include "views/build_inputs.h"
#include "views/build_view.h"
#include "views/check_headings.h"
#include "views/field_listing.h"
#include "views/figure_line.h"
#include "views/figures.h"

namespace brevanto {

struct CheckView {
  // What the texts lack for a design, in one line; when it is set, every figure below is
  // empty.
  std::string gap;
  bool series = false;
  check::Design design;
  check::Band band;
  check::CheckReport report;
  std::vector<FigureLine> inputs;
  std::vector<FigureLine> results;
  std::vector<FigureLine> match;   // at the design frequency
  std::vector<FigureLine> stress;  // empty when stress_gap says why
  std::string stress_gap;
  std::vector<FigureLine> harmonics;  // 2f and 3f
  BuildView build;                    // the coils as wound and the losses at Po
  explicit operator bool() const { return gap.empty(); }
};

// The check over `band`, or over the default band of the design's frequency when there
// is none or it is not valid, with the parts built as `build` says. Figures use
// form.DecimalSeparator().
CheckView CheckViewFromFields(const FormFields& form, const std::optional<check::Band>& band,
                              const BuildValues& build = {});

}  // namespace brevanto
