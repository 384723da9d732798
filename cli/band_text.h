// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band of --banda DA:A:PUNTI, each part read as the window reads a box.
#include <optional>
#include <string_view>

#include "check/design.h"

namespace brevanto::cli {

// Nothing unless the text has three parts, each passing the window's character check and
// reading as a number, with 0 < DA < A and PUNTI an integer from 2 to 10001.
std::optional<check::Band> ReadBandText(std::string_view text);

}  // namespace brevanto::cli
