// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control table and the commands speak UTF-8; Qt speaks QString.
#include <QString>
#include <string_view>

namespace brevanto::ui {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace brevanto::ui
