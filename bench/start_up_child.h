// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One window's start-up in a process of its own, so that each is timed from a cold
// QApplication and its peak resident memory is its own:
//   brevanto-bench --start-up-child=form|reference
// prints "<nanoseconds from QApplication to the end of the first paint> <VmHWM in kB>".
#include <string_view>

namespace brevanto::bench {

inline constexpr std::string_view kChildFlag = "--start-up-child=";

int RunStartUpChild(std::string_view window, int argc, char** argv);

}  // namespace brevanto::bench
