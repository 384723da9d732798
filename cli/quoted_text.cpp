// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/quoted_text.h"

#include <array>

#include "cli/utf8_text.h"

namespace brevanto::cli {

namespace {

// How a byte that is no printable character is shown: the C escapes a programmer reads at a
// glance, \xNN for the rest (other control bytes, bytes of no valid UTF-8 character).
std::string Escape(unsigned char byte) {
  switch (byte) {
    case '\0': return "\\0";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: break;
  }
  constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                      '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  return {'\\', 'x', kHex[byte >> 4u], kHex[byte & 0xFu]};
}

}  // namespace

std::string Quoted(std::string_view text) {
  // Each character counts once, an escape too, so a cut never splits either.
  std::string quoted = "«";
  std::size_t characters = 0;
  while (!text.empty() && characters < kQuotedCharacters) {
    const std::size_t length = Utf8CharacterLength(text);
    const auto byte = static_cast<unsigned char>(text.front());
    if (length == 0 || byte < 0x20u || byte == 0x7Fu) {
      quoted += Escape(byte);
      text.remove_prefix(1);
    } else {
      quoted.append(text.substr(0, length));
      text.remove_prefix(length);
    }
    ++characters;
  }
  if (!text.empty()) quoted += "…";
  quoted += "»";
  return quoted;
}

}  // namespace brevanto::cli
