// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Smith chart's words and readings, in the check's number formats: the name of each
// node of the path, the reading at a point, and the one line that sums up the path for a
// screen reader.
#include <string>
#include <string_view>

#include "check/match_path.h"

namespace brevanto {

// "P0 = Ro", "P1, dopo C2", "P2, dopo C1", "P3, dopo L", "P4 = Zload".
std::string_view NodeName(int index);

// "C2 con Lpar", "C1 con Lpar", "L", "RFC".
std::string_view PartName(check::PathPart part);

// "Z 4,082 − j2,390 Ω · |Γ| 0,8494 ∠ −174,5° · Q 0,585 · ROS 1,003": Z in ohm, Γ against Ro,
// the node's Q and the VSWR against Zt, kAbsent for a figure the point has not.
std::string ReadingText(const check::PointReading& reading, std::string_view separator);

// "Zload 4,082 − j2,390 Ω e Zt* 4,090 − j2,402 Ω a 144 MHz; ROS 1,003", then the nodes'
// impedances.
std::string PathSummary(const check::MatchPath& path, double ro, std::string_view separator);

}  // namespace brevanto
