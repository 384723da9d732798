// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The libraries speak UTF-8; Qt speaks QString. The one conversion, for the window, the
// check window, the charts and the design sheet.
#include <QString>
#include <string_view>

namespace brevanto {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace brevanto
