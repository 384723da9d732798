// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control names of the window's input boxes and result labels, named by the quantity
// each holds: the only way the field messages, the commands, the window and the scenario
// driver name a field. The values are the window's control names.
#include <string_view>

namespace brevanto::field {

inline constexpr std::string_view kParallelRl = "Text1";    // RL [ohm], parallel model
inline constexpr std::string_view kSeriesRl = "Text2";      // RL [ohm], series model
inline constexpr std::string_view kLoad = "Text3";          // Ro [ohm]
inline constexpr std::string_view kParallelCl = "Text4";    // CL [pF]
inline constexpr std::string_view kSeriesXl = "Text5";      // XL [ohm]
inline constexpr std::string_view kLpar = "Text6";          // Lpar [nH], never checked
inline constexpr std::string_view kChoke = "Text7";         // RFC [nH]
inline constexpr std::string_view kInductor = "Text8";      // L [nH]
inline constexpr std::string_view kFrequency = "Text9";     // f [MHz]
inline constexpr std::string_view kParallelLs = "Text10";   // Ls [nH]
inline constexpr std::string_view kOutputPower = "Text11";  // Po [W]
inline constexpr std::string_view kC1 = "Label31";          // C1 [pF]
inline constexpr std::string_view kC2 = "Label32";          // C2 [pF]
inline constexpr std::string_view kReq = "Label33";         // Req [ohm]
inline constexpr std::string_view kXeq = "Label34";         // Xeq [ohm]
inline constexpr std::string_view kForwardR = "Label35";    // R [ohm]
inline constexpr std::string_view kForwardX = "Label36";    // X [ohm]
inline constexpr std::string_view kPeakVce = "Label48";     // Vce picco [V]
inline constexpr std::string_view kPeakIc = "Label49";      // Ic picco [A]

}  // namespace brevanto::field
