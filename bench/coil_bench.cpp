// SPDX-License-Identifier: GPL-3.0-or-later
// One coil wound: the turns for its target by the helix integral, its SRF and Qu, and both
// whole-turn alternatives, for the typical L and RFC and for a coil of twenty turns.
#include <benchmark/benchmark.h>

#include "coil/coil.h"

namespace brevanto::bench {
namespace {

void Wind(benchmark::State& state, coil::Geometry g, double target_nh, double f_mhz) {
  for (auto _ : state) {
    coil::WoundCoil wound = coil::WindCoil(g, target_nh, f_mhz, std::nullopt);
    benchmark::DoNotOptimize(wound);
  }
}

// 2.33 turns of 1 mm wire on 6 mm; neither whole-turn coil reaches 31.7 nH.
void BM_WindTypicalL(benchmark::State& state) {
  Wind(state, {1.0, 6, 2.0}, 31.7, 144);
}
BENCHMARK(BM_WindTypicalL)->Unit(benchmark::kMicrosecond);

// 2.97 turns of 0.5 mm wire close-wound on 4 mm; 3 turns reach 42.6 nH.
void BM_WindTypicalRfc(benchmark::State& state) {
  Wind(state, {0.5, 4, 0.5}, 42.6, 144);
}
BENCHMARK(BM_WindTypicalRfc)->Unit(benchmark::kMicrosecond);

// 19.5 turns of 0.4 mm wire on 5 mm for 1 µH at 30 MHz.
void BM_WindTwentyTurns(benchmark::State& state) {
  Wind(state, {0.4, 5, 0.4}, 1000, 30);
}
BENCHMARK(BM_WindTwentyTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevanto::bench
