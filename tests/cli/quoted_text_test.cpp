// SPDX-License-Identifier: GPL-3.0-or-later
// Input quoted in a message: cut after 40 characters, never inside one.
#include <gtest/gtest.h>

#include <string>

#include "cli/quoted_text.h"

namespace brevanto::cli {
namespace {

std::string Times(int count, const std::string& text) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

TEST(Quoted, CutsAtFortyCharacters) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  for (const Case& c : {
           Case{"", "«»"},
           Case{"--f", "«--f»"},
           Case{std::string(40, 'x'), "«" + std::string(40, 'x') + "»"},
           Case{std::string(41, 'x'), "«" + std::string(40, 'x') + "…»"},
           // Two bytes a character: forty of them are 80 bytes, and the cut falls between two.
           Case{Times(40, "è"), "«" + Times(40, "è") + "»"},
           Case{Times(41, "è"), "«" + Times(40, "è") + "…»"},
           Case{std::string(39, 'x') + "Ω€", "«" + std::string(39, 'x') + "Ω…»"},
           // What cannot be printed is shown as an escape, and an escape counts once.
           Case{"r\tl\r\n", "«r\\tl\\r\\n»"},
           Case{std::string("a\0b\x01\x7F", 5), "«a\\0b\\x01\\x7F»"},
           Case{"\xFFè\xC3", "«\\xFFè\\xC3»"},
           Case{std::string(39, 'x') + "\t\t", "«" + std::string(39, 'x') + "\\t…»"},
       }) {
    EXPECT_EQ(Quoted(c.text), c.quoted) << c.text;
  }
}

}  // namespace
}  // namespace brevanto::cli
