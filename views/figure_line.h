// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the check as a person reads it: a figure of the check, or a field's text
// with the window's name for it.
#include <string>
#include <string_view>

namespace brevanto {

struct FigureLine {
  std::string name;
  std::string text;               // as shown, possibly empty for a field
  std::string_view unit;          // UTF-8, empty for a pure number
  std::string_view control = {};  // the window's control, for a field's text
  // A result whose command read other texts than those shown now: it no longer belongs to
  // the inputs beside it.
  bool stale = false;
};

}  // namespace brevanto
