// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from the input quoted in a message: between « and », and cut at 40 characters (with
// "…") so that a long argument or a whole header line never becomes a long message. A
// control character is shown as its escape (\r, \t, \x01) and a byte of no valid UTF-8
// character as \xNN, so the message is one line of valid text.
#include <string>
#include <string_view>

namespace brevanto::cli {

inline constexpr std::size_t kQuotedCharacters = 40;

std::string Quoted(std::string_view text);

}  // namespace brevanto::cli
