// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's start-up and peak memory against the reference window's, each start in a
// child process of its own (see start_up_child.h), measured in the same benchmark run.
namespace brevanto::bench {

// Registers the two start-up benchmarks; argv0 is this program, run again as the child.
void RegisterStartUpBenchmarks(const char* argv0);

// After the run: both windows' medians, and the closing line
// "start-up ratio: R  memory ratio: M" (Form1's figure over the reference's).
void PrintStartUpSummary();

}  // namespace brevanto::bench
