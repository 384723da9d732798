// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check window following a band edit: from the keystroke in "A" to the tables filled
// and both charts painted, at 201 and at 10001 points.

namespace brevanto::bench {

// Measures 20 edits at each number of points and prints their medians against the
// limits the keyboard needs (25 ms at 201 points, 50 ms at 10001). Makes its own
// offscreen application when the program has none.
void PrintBandEditSummary();

}  // namespace brevanto::bench
