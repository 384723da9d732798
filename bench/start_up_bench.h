// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built brevanto's start-up against the reference program's (brevanto-bench-reference,
// Qt Widgets and nothing else), each started as a process of its own with the start-up
// probe preloaded: the time from the spawn to the end of the first paint of its window,
// and the peak resident memory of the process by then, loader and libraries included.
namespace brevanto::bench {

// Starts both programs in turns, 40 times each, and prints the medians and their ratios
// ("start-up ratio: R  memory ratio: M", brevanto's figure over the reference's). The
// programs and the probe are found beside this one: bin/ and lib/ of the build.
// False when a start failed; it says which.
bool CompareStartUps();

}  // namespace brevanto::bench
