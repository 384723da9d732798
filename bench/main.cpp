// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-bench: the calculations and the commands in nanoseconds per call, then the
// built brevanto's start-up and peak memory against the Widgets-only reference program's.
#include <benchmark/benchmark.h>

#include "band_edit_bench.h"
#include "start_up_bench.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef BREVANTO_BENCH_FORM1
  brevanto::bench::PrintBandEditSummary();
  brevanto::bench::PrintTuningStepSummary();
  if (!brevanto::bench::CompareStartUps()) return 1;
#endif
  return 0;
}
