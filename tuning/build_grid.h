// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of builds: every frequency of the band with every level of each part's spread,
// each build tuned exactly. Where every build has a match, the range each trimmer must
// cover, the builds where its ends occur, the largest peak voltage on it and a fixed
// capacitor plus a smaller trimmer that does it. Definitions in docs/tuning.md.
#include <cstddef>
#include <optional>
#include <vector>

#include "check/design.h"
#include "tuning/exact_tuning.h"
#include "tuning/fixed_trimmer.h"
#include "tuning/tuning_inputs.h"

namespace brevanto::tuning {

// One build: its frequency and its factors.
struct BuildAt {
  double f = 0;  // MHz
  BuildFactors factors;
};

// The levels of each input, ascending. RL and CL or XL: n levels from 1 − s to 1 + s; L, RFC
// and Lpar: 1 − s, 1, 1 + s; an input whose spread is 0, or whose design value is 0 (the
// spread has no effect), has the one level 1.
struct GridLevels {
  std::vector<double> f;
  std::vector<double> rl;
  std::vector<double> cl;  // CL or XL
  std::vector<double> l;
  std::vector<double> rfc;
  std::vector<double> lpar;
};

// The band must be valid.
GridLevels LevelsOf(const check::Design& design, const check::Band& band,
                    const TuningInputs& inputs);

// The number of builds, saturated at kMaxBuilds + 1.
long GridSize(const GridLevels& levels);

// Build `index` in the grid's order: f ascending, then RL, CL or XL, L, RFC, Lpar.
BuildAt GridBuild(const GridLevels& levels, std::size_t index);

struct TrimmerRange {
  double lo_pf = 0;  // the least C* over the grid
  double hi_pf = 0;  // the largest
  BuildAt lo_at;     // the first build where each occurs
  BuildAt hi_at;
  double from_pf = 0;  // lo/(1 + margin)
  double to_pf = 0;    // hi·(1 + margin)
  // V, the largest peak over the grid at Po with each build tuned to its own C1*, C2*;
  // absent without Po.
  std::optional<double> v_peak;
  std::optional<FixedPlusTrimmer> fixed;
};

struct GridFailure {
  BuildAt at;
  ExactTuning tuning;  // why it has no match
};

struct GridFigures {
  long builds = 0;
  long failed = 0;                           // builds with no match
  std::optional<GridFailure> first_failure;  // in the grid's order
  // Only when every build has a match.
  std::optional<TrimmerRange> c1;
  std::optional<TrimmerRange> c2;
};

// Nothing is computed for a band that is not valid or a grid of more than kMaxBuilds builds
// (builds then says how many were asked for). The figures are the same at any number of
// threads.
GridFigures RunGrid(const check::Design& design, const check::Band& band,
                    const TuningInputs& inputs, unsigned threads);

}  // namespace brevanto::tuning
