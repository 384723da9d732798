// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check window following a band edit: from the keystroke in "A" to the tables filled
// and both charts painted, at 201 and at 10001 points; and a step of the tuning at the bench.

namespace brevanto::bench {

// Measures 20 edits at each number of points and prints their medians against the
// limits the keyboard needs (25 ms at 201 points, 50 ms at 10001). Makes its own
// offscreen application when the program has none.
void PrintBandEditSummary();

// One arrow-key step of "C1 regolato" to the window painted with the settings' path,
// against the 50 ms a keystroke may take.
void PrintTuningStepSummary();

}  // namespace brevanto::bench
