// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/utf8_text.h"

namespace brevanto::cli {

namespace {

// Reads UTF-8 one character at a time: Utf8CharacterLength measures the first character, and
// IsValidUtf8 steps through the text by that length. Byte does not check its index, so the size is
// tested before each read.
unsigned Byte(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

bool IsContinuation(unsigned byte) {
  return (byte & 0xC0u) == 0x80u;
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const unsigned lead = Byte(text, 0);
  if (lead < 0x80u) return 1;
  std::size_t length = 0;
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  unsigned low = 0x80u;
  unsigned high = 0xBFu;
  if (lead >= 0xC2u && lead <= 0xDFu) {
    length = 2;
  } else if (lead >= 0xE0u && lead <= 0xEFu) {
    length = 3;
    // E0 9F BF would spell U+07FF in three bytes where two are enough; 9F is below A0, so it is
    // refused.
    if (lead == 0xE0u) low = 0xA0u;
    if (lead == 0xEDu) high = 0x9Fu;
  } else if (lead >= 0xF0u && lead <= 0xF4u) {
    length = 4;
    if (lead == 0xF0u) low = 0x90u;
    if (lead == 0xF4u) high = 0x8Fu;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  const unsigned second = Byte(text, 1);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(Byte(text, i))) return 0;
  }
  return length;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = Utf8CharacterLength(text);
    // Stopping at 0 also keeps the loop from running forever, since nothing would be removed.
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace brevanto::cli
