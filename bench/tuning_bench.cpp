// SPDX-License-Identifier: GPL-3.0-or-later
// The tuning of the typical 144 MHz stage with every input at its default: the grid of
// 14,175 builds over f ± 5 % and 10,000 random builds, on one thread and on the machine's
// cores, as --taratura and the check window's page compute them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "support/typical_designs.h"
#include "tuning/tuning_figures.h"

namespace brevanto::tuning {
namespace {

using check::testing::TypicalParallel;

void RunTypical(benchmark::State& state, unsigned threads) {
  check::Design d = TypicalParallel();
  check::Band band = check::DefaultBand(d.f);
  const TuningInputs inputs;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(band);
    TuningFigures figures = RunTuning(d, band, inputs, threads);
    benchmark::DoNotOptimize(figures);
  }
}

void BM_TuningGridAndBuildsOneThread(benchmark::State& state) {
  RunTypical(state, 1);
}
BENCHMARK(BM_TuningGridAndBuildsOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TuningGridAndBuildsAllCores(benchmark::State& state) {
  RunTypical(state, std::max(1u, std::thread::hardware_concurrency()));
}
BENCHMARK(BM_TuningGridAndBuildsAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brevanto::tuning
