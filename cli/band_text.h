// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band of --banda DA:A:PUNTI, each part read as the window reads a box.
#include <optional>
#include <string>
#include <string_view>

#include "check/design.h"

namespace brevanto::cli {

struct BandText {
  std::optional<check::Band> band;
  std::string why;  // when band is not: what makes the text no band, in Italian
};

// A band when the text has three parts that the check window's Da, A and Punti boxes
// would take; otherwise the boxes' own line, or the form DA:A:PUNTI when the parts are
// not three.
BandText ReadBandText(std::string_view text);

}  // namespace brevanto::cli
