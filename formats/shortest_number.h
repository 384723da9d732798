// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers for the machine-read files (netlist, Touchstone, JSON, CSV): the shortest text
// that reads back to the same double, with a point whatever the locale.
#include <string>

namespace brevanto::formats {

// value must be finite.
std::string ShortestNumber(double value);
void AppendShortest(std::string& out, double value);

}  // namespace brevanto::formats
