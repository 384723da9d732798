// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the builder expects of the parts and asks of the figures, as typed (spreads and
// margins in %). Their rules and defaults are in docs/tuning.md; the texts are read and
// refused in views/.
#include <cstdint>
#include <optional>

namespace brevanto::tuning {

enum class Distribution { Normal, Uniform };

// A trimmer's range, pF: from < to.
struct CapacitanceRange {
  double from = 0;
  double to = 0;
};

inline constexpr int kDefaultLevels = 5;
inline constexpr int kMinLevels = 3;
inline constexpr int kMaxLevels = 21;
inline constexpr int kMinBuilds = 100;
// Grid builds or random builds: more would take the check window and a batch row minutes.
inline constexpr long kMaxBuilds = 1000000;

struct TuningInputs {
  double spread_rl = 20;        // ± %
  double spread_cl = 20;        // ± %, CL (parallel model) or XL (series model)
  double spread_l = 10;         // ± %
  double spread_rfc = 10;       // ± %
  double spread_lpar = 30;      // ± %
  int levels = kDefaultLevels;  // of RL and of CL or XL on the grid
  double margin = 10;           // % on each end of a trimmer's range
  double trimmer_min = 2;       // pF, a trimmer's least capacitance
  double c_tolerance = 5;       // ± %, C1 and C2 as set
  long builds = 10000;
  std::uint64_t seed = 1;
  Distribution distribution = Distribution::Normal;
  double target_db = 15;  // return loss a build must reach
  // The trimmers one has; absent: the range computed over the grid.
  std::optional<CapacitanceRange> c1_trimmer;
  std::optional<CapacitanceRange> c2_trimmer;
};

}  // namespace brevanto::tuning
