// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/quoted_text.h"

namespace brevanto::cli {

namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

}  // namespace

std::string Quoted(std::string_view text) {
  // Characters are counted as UTF-8 lead bytes, so a cut never splits one.
  std::size_t characters = 0;
  std::size_t end = 0;
  while (end < text.size()) {
    if (!IsContinuationByte(text[end])) {
      if (characters == kQuotedCharacters) break;
      ++characters;
    }
    ++end;
  }
  std::string quoted = "«";
  quoted.append(text.substr(0, end));
  if (end < text.size()) quoted += "…";
  quoted += "»";
  return quoted;
}

}  // namespace brevanto::cli
