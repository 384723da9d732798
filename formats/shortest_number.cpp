// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/shortest_number.h"

#include <array>
#include <charconv>

namespace brevanto::formats {

void AppendShortest(std::string& out, double value) {
  std::array<char, 32> buffer;  // the longest shortest form of a double has 24 characters
  const std::to_chars_result r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), r.ptr);
}

std::string ShortestNumber(double value) {
  std::string text;
  AppendShortest(text, value);
  return text;
}

}  // namespace brevanto::formats
