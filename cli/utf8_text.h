// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 as RFC 3629 has it: the shortest form of each character, no surrogates, nothing
// above U+10FFFF. What brevanto-cli copies from its input into its output or a message must
// be such text, so that the reader of the CSV or of the message never meets a raw byte.
#include <cstddef>
#include <string_view>

namespace brevanto::cli {

// The length of the valid character that text starts with, or 0 (also for empty text).
std::size_t Utf8CharacterLength(std::string_view text);

bool IsValidUtf8(std::string_view text);

}  // namespace brevanto::cli
