// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines that name a design at the head of the netlist and the Touchstone file: its
// inputs (f, Ro, Lpar, Po), the transistor's model with its values, the four parts and
// the ports. Italian in plain ASCII, numbers as the shortest text that reads back to the
// same double; without the comment mark, which each format puts in front.
#include <string>
#include <vector>

#include "check/design.h"

namespace brevanto::formats {

std::vector<std::string> DesignCommentLines(const check::Design& design);

}  // namespace brevanto::formats
