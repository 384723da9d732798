// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// N builds at the design frequency, each with every part drawn at random: how many reach the
// match with C1 and C2 set to the design's values (as built), and how many the trimmers can
// tune (retuned). Definitions in docs/tuning.md.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "check/design.h"
#include "tuning/split_mix.h"
#include "tuning/tuning_inputs.h"

namespace brevanto::tuning {

// The factor of input `input` of build `build`: normal, 1 + (s/3)·z with z clamped to ±3,
// or uniform, 1 + s·(2·u0 − 1), s being the spread (%/100).
double DrawnFactor(std::uint64_t seed, std::uint64_t build, DrawnInput input, double spread_percent,
                   Distribution distribution);

// Which range a trimmer's C* had to lie in for a build to count as tunable.
enum class RangeSource {
  Typed,     // the trimmer one has
  Computed,  // the grid's range with its margin
  None,      // neither: any C* will do
};

struct RandomFigures {
  long n = 0;
  std::uint64_t seed = 0;
  Distribution distribution = Distribution::Normal;
  // dB, each build's return loss as built at f, ascending; +∞ for |Γ| = 0, 0 for a build
  // whose transistor delivers no power.
  std::vector<double> return_losses;
  double median_db = 0;  // may be +∞
  double p5_db = 0;      // may be +∞
  long at_target = 0;    // return loss ≥ T
  long matched = 0;      // with a match at all
  long tunable = 0;      // a match with C1*, C2* inside the ranges
  RangeSource c1_range = RangeSource::None;
  RangeSource c2_range = RangeSource::None;

  double ShareAtTarget() const { return Share(at_target); }
  double ShareMatched() const { return Share(matched); }
  double ShareTunable() const { return Share(tunable); }

 private:
  double Share(long count) const {
    return n > 0 ? static_cast<double>(count) / static_cast<double>(n) : 0;
  }
};

// The ranges are the typed trimmers, else the computed ones (absent: some grid build has no
// match). Nothing is computed for N outside 1 … kMaxBuilds. The same figures at any number of
// threads.
RandomFigures RunRandomBuilds(const check::Design& design, const TuningInputs& inputs,
                              const std::optional<CapacitanceRange>& c1_computed,
                              const std::optional<CapacitanceRange>& c2_computed, unsigned threads);

}  // namespace brevanto::tuning
