// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/tuning_figures.h"

namespace brevanto::tuning {

namespace {

// Runs the grid first, then judges the random builds against the two ranges it found. A range the
// grid lacks stays absent instead of becoming 0 to 0, and both runs get the same thread count.
std::optional<CapacitanceRange> WithMargin(const std::optional<TrimmerRange>& range) {
  if (!range) return std::nullopt;
  return CapacitanceRange{range->from_pf, range->to_pf};
}

}  // namespace

TuningFigures RunTuning(const check::Design& design, const check::Band& band,
                        const TuningInputs& inputs, unsigned threads) {
  TuningFigures figures;
  figures.grid = RunGrid(design, band, inputs, threads);
  figures.builds = RunRandomBuilds(design, inputs, WithMargin(figures.grid.c1),
                                   WithMargin(figures.grid.c2), threads);
  return figures;
}

}  // namespace brevanto::tuning
