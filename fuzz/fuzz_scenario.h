// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// clang-format off
// The fuzzer's bytes as a scenario: a model, a decimal separator, texts set over the
// start-up texts, and a short sequence of clicks. The format is plain enough to write
// a seed by hand:
//
// - byte 0: the model; an odd byte ('s') is the series model, an even one ('p') the
//   parallel model.
// - byte 1: the separator, byte % 3; '.' gives ".", ',' gives ",", '0' gives the Arabic
//   decimal separator U+066B (two bytes in UTF-8).
// - up to the first '\n': the clicks, one a byte, byte % 6; '0' Option1, '1' Command1,
//   '2' Command2, '3' Command3, '4' Option2, '5' Command5; at most kMaxClicks.
// - then one line a field: its first byte names the field, modulo 19 ('A'..'K' Text1..Text11,
//   'L'..'Q' Label31..Label36, 'R' Label48, 'S' Label49); the rest of the line is its text,
//   where the bytes 0x80 to 0x8F stand for texts that users and mutations reach only by
//   luck (see ExpandToken).
//
// Encode writes a scenario in this format; decoding its bytes gives the scenario back.
// clang-format on
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/transistor_model.h"

namespace brevanto::fuzz {

// The index of a click in the commands' table of clicks (commands/clicks.h).
enum class Click { Option1, Command1, Command2, Command3, Option2, Command5 };

inline constexpr std::size_t kMaxClicks = 12;

struct FuzzScenario {
  TransistorModel model = TransistorModel::ParallelModel;
  std::string separator = ".";
  std::vector<std::pair<std::string, std::string>> fields;  // control, text, in order
  std::vector<Click> clicks;
};

FuzzScenario Decode(const std::uint8_t* data, std::size_t size);

// Nothing when a text holds a line feed or a byte from 0x80 to 0x8F, or the separator is
// none of the three: such a scenario has no literal form.
std::optional<std::string> Encode(const FuzzScenario& scenario);

std::string_view ClickName(Click click);
std::optional<Click> ClickNamed(std::string_view name);

}  // namespace brevanto::fuzz
