// SPDX-License-Identifier: GPL-3.0-or-later
// The design check of the typical 144 MHz stage (parallel model, Po 10 W): what the check
// window recomputes at every click, and the two files the command line writes.
#include <benchmark/benchmark.h>

#include "check/check_report.h"
#include "formats/spice_netlist.h"
#include "formats/touchstone.h"
#include "support/typical_designs.h"

namespace brevanto::check {
namespace {

using formats::SpiceNetlist;
using formats::Touchstone;

using testing::TypicalParallel;

// 201 points over f ± 5 %, with the harmonics and the part stress.
constexpr Band kBand{136.8, 151.2, 201};

void BM_CheckRun201Points(benchmark::State& state) {
  Design d = TypicalParallel();
  Band band = kBand;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(band);
    CheckReport report = RunCheck(d, band);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_CheckRun201Points)->Unit(benchmark::kMicrosecond);

void BM_CheckSpiceNetlist(benchmark::State& state) {
  Design d = TypicalParallel();
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(SpiceNetlist(d, kBand));
  }
}
BENCHMARK(BM_CheckSpiceNetlist)->Unit(benchmark::kMicrosecond);

void BM_CheckTouchstone201Points(benchmark::State& state) {
  Design d = TypicalParallel();
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(Touchstone(d, kBand));
  }
}
BENCHMARK(BM_CheckTouchstone201Points)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevanto::check
