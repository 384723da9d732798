// SPDX-License-Identifier: GPL-3.0-or-later
// The design check of the typical 144 MHz stage with the harmonic filter after the match:
// the filter designed from the band (its cutoff search over every point) and the chain
// checked, as the command line runs it and as a band edit in the check window recomputes it.
#include <benchmark/benchmark.h>

#include "check/check_report.h"
#include "check/network.h"
#include "support/typical_designs.h"

namespace brevanto::check {
namespace {

Design TypicalStageWithFilter() {
  Design d = testing::TypicalParallel();
  d.filter = FilterInput{};
  return d;
}

// The filter designed and the chain checked over 144 to 146 MHz in range(0) points.
void BM_FilterCheck(benchmark::State& state) {
  const Band band{144, 146, static_cast<int>(state.range(0))};
  for (auto _ : state) {
    Design d = TypicalStageWithFilter();
    benchmark::DoNotOptimize(d);
    PrepareNetwork(d, band);
    CheckReport report = RunCheck(d, band);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_FilterCheck)->Arg(21)->Arg(201)->Arg(10001)->Unit(benchmark::kMicrosecond);

// The same with the losses in every response.
void BM_FilterCheckWithLosses(benchmark::State& state) {
  const Band band{144, 146, static_cast<int>(state.range(0))};
  for (auto _ : state) {
    Design d = TypicalStageWithFilter();
    d.losses_in_response = true;
    benchmark::DoNotOptimize(d);
    PrepareNetwork(d, band);
    CheckReport report = RunCheck(d, band);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_FilterCheckWithLosses)->Arg(21)->Arg(201)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevanto::check
