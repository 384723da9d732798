// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tuning_section.h"

#include "cli/text_table.h"
#include "views/tuning_view.h"

namespace brevanto::cli {

namespace {

// Writes the report's tuning section, or an empty string when there is no check or nothing about
// the tuning. A refusal or a gap stands alone under the heading, the refusal first; otherwise
// TuningViewOf supplies the texts and this code only lays them out.
const std::string kIndent = "  ";

}  // namespace

std::string TuningSection(const DesignRun& run, std::string_view separator) {
  if (!run.check || (!run.tuning && !run.tuning_refusal && !run.tuning_gap)) return {};
  std::string out = "\n" + std::string(kTuningHeading) + "\n";
  if (run.tuning_refusal) return out + WrappedText(*run.tuning_refusal, kIndent);
  if (run.tuning_gap) return out + WrappedText("Nessuna figura: " + *run.tuning_gap + ".", kIndent);
  // run.tuning is set here: the first test asks for one of the three, and the other two have
  // already returned.
  const TuningView view = TuningViewOf(*run.design, run.tuning_inputs, *run.tuning, separator);
  out += WrappedText(view.inputs, kIndent);
  out += WrappedText(view.grid, kIndent);
  const std::string inner = kIndent + "    ";
  for (const TrimmerView& trimmer : view.trimmers) {
    out += kIndent + std::string(trimmer.part) + "  " + trimmer.range + "\n";
    // Texts that are empty for this trimmer are skipped; the rest are indented below its range.
    for (const std::string* line :
         {&trimmer.lo_at, &trimmer.hi_at, &trimmer.voltage, &trimmer.fixed}) {
      if (!line->empty()) out += WrappedText(*line, inner);
    }
  }
  if (!view.no_match.empty()) out += WrappedText(view.no_match, kIndent);
  for (const std::string& note : view.notes) out += WrappedText(note, kIndent);
  for (const std::string& line : view.builds) out += WrappedText(line, kIndent);
  return out;
}

}  // namespace brevanto::cli
