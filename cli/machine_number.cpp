// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/machine_number.h"

#include <charconv>

namespace brevanto::cli {

// The shortest text of a finite double takes at most 24 characters, such as
// -2.2250738585072014e-308, so 32 are enough.
std::string MachineNumber(double value) {
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace brevanto::cli
