// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-bench: the calculations and the commands in nanoseconds per call, then the
// window's start-up and peak memory against a plain reference window's.
#include <benchmark/benchmark.h>

#include <string_view>

#include "band_edit_bench.h"
#include "start_up_bench.h"
#include "start_up_child.h"

int main(int argc, char** argv) {
  using namespace brevanto::bench;
  if (argc >= 2 && std::string_view(argv[1]).rfind(kChildFlag, 0) == 0) {
    return RunStartUpChild(std::string_view(argv[1]).substr(kChildFlag.size()), argc, argv);
  }
  RegisterStartUpBenchmarks("/proc/self/exe");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintStartUpSummary();
#ifdef BREVANTO_BENCH_FORM1
  PrintBandEditSummary();
#endif
  return 0;
}
