// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the fields hold when the window opens: Ro 50 ohm, Lpar 6 nH and Ls 0 nH; every
// other field starts empty. The window's control table and FieldTable both start from here.
#include <array>
#include <string_view>

#include "entry/field_names.h"

namespace brevanto {

struct StartUpText {
  std::string_view control;
  std::string_view text;
};

inline constexpr std::array<StartUpText, 3> kStartUpTexts{{
    {field::kLoad, "50"},
    {field::kLpar, "6"},
    {field::kParallelLs, "0"},
}};

// The start-up text of a field: "" for every field but the three above.
constexpr std::string_view StartUpTextOf(std::string_view control) {
  for (const StartUpText& start : kStartUpTexts) {
    if (start.control == control) return start.text;
  }
  return {};
}

}  // namespace brevanto
