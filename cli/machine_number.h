// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers for programs to read (JSON, CSV): the shortest text that reads back to the same
// double, with a point whatever the locale.
#include <string>

namespace brevanto::cli {

// value must be finite.
std::string MachineNumber(double value);

}  // namespace brevanto::cli
