// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers for the machine-read files: the shortest text that reads back to the same
// double, locale-free.
#include <string>

namespace brevanto::check {

void AppendShortest(std::string& out, double value);

}  // namespace brevanto::check
