// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_scenario.h"

#include <array>

#include "commands/all_fields.h"
#include "commands/clicks.h"

namespace brevanto::fuzz {

namespace {

// Decode takes bytes of any value: remainders bring the model, separator, click and field bytes
// into range, so a mutated input is still a scenario. Encode goes the other way, choosing
// printable bytes whose remainders give the same choices back, and refuses texts that Decode would
// alter. Click values double as indexes into kClicks, for Decode, ClickName and ClickNamed alike.
constexpr std::array<std::string_view, 3> kSeparators{"\u066B", ".", ","};  // by byte % 3
// A click byte is an index into the commands' table of clicks, in that table's order.
constexpr bool NamesItsClick(Click click, std::string_view control) {
  return brevanto::kClicks[static_cast<std::size_t>(click)].control == control;
}
// Reordering or extending the table would silently give the click bytes of existing seeds another
// meaning, so the build fails instead.
static_assert(brevanto::kClicks.size() == 6 && NamesItsClick(Click::Option1, "Option1") &&
              NamesItsClick(Click::Command1, "Command1") &&
              NamesItsClick(Click::Command2, "Command2") &&
              NamesItsClick(Click::Command3, "Command3") &&
              NamesItsClick(Click::Option2, "Option2") &&
              NamesItsClick(Click::Command5, "Command5"));
constexpr unsigned char kFirstToken = 0x80;
constexpr unsigned char kLastToken = 0x8F;

// Texts that a mutation of single bytes would seldom build: radix prefixes, runs of
// digits past every double, exponents at and beyond the range, the limits of a double,
// the halves where rounding turns, and the blanks that ReadNumber drops.
std::string ExpandToken(unsigned char byte) {
  switch (byte) {
    case 0x80: return "&H";
    case 0x81: return "&O";
    case 0x82: return "&h";
    case 0x83: return std::string(400, '9');
    case 0x84: return "E308";
    case 0x85: return "E-308";
    case 0x86: return "E400";
    case 0x87: return "E-400";
    case 0x88: return "1.7976931348623157E308";
    case 0x89: return "4.9E-324";
    case 0x8A: return "\n";
    // A digit that follows lands past the 330th decimal place, below the smallest double, about
    // 4.9E-324.
    case 0x8B: return "0." + std::string(330, '0');
    case 0x8C: return "99.95";
    case 0x8D: return "9.995";
    case 0x8E: return "FFFFFFFF";
    default: return "\t";
  }
}

std::size_t FieldIndex(unsigned char byte) {
  // Adding 76, a multiple of 19, keeps the sum positive for bytes below 'A' without changing the
  // remainder: byte 0 gives 11, 'A' gives 0, 'S' gives 18.
  return (byte + 4 * 19 - 'A') % 19;
}

std::string DecodeText(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= kFirstToken && byte <= kLastToken) {
      text += ExpandToken(byte);
    } else {
      text.push_back(c);
    }
  }
  return text;
}

}  // namespace

FuzzScenario Decode(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzScenario scenario;
  if (bytes.size() < 2) return scenario;
  if (data[0] % 2 == 1) scenario.model = TransistorModel::SeriesModel;
  scenario.separator = kSeparators[data[1] % kSeparators.size()];

  // Without a line feed this is npos: the min below then stops the clicks at the end of the data,
  // and the field loop never runs.
  std::size_t line_end = bytes.find('\n', 2);
  for (std::size_t i = 2; i < std::min(line_end, bytes.size()); ++i) {
    if (scenario.clicks.size() == kMaxClicks) break;
    scenario.clicks.push_back(static_cast<Click>(data[i] % brevanto::kClicks.size()));
  }
  while (line_end < bytes.size()) {
    const std::size_t start = line_end + 1;
    line_end = bytes.find('\n', start);
    // After a final line feed, start equals the size, which substr accepts and answers with an
    // empty line; the check below must skip it before line[0] is read.
    const std::string_view line = bytes.substr(start, line_end - start);
    if (line.empty()) continue;
    const std::string_view control = field::kAll[FieldIndex(static_cast<unsigned char>(line[0]))];
    scenario.fields.emplace_back(control, DecodeText(line.substr(1)));
  }
  return scenario;
}

std::optional<std::string> Encode(const FuzzScenario& scenario) {
  std::string bytes;
  bytes.push_back(scenario.model == TransistorModel::SeriesModel ? 's' : 'p');
  if (scenario.separator == ".") {
    bytes.push_back('.');
  } else if (scenario.separator == ",") {
    bytes.push_back(',');
  } else if (scenario.separator == kSeparators[0]) {
    bytes.push_back('0');
  } else {
    return std::nullopt;
  }
  // '0' is 48, a multiple of 6, so '0' to '5' decode to 0 to 5.
  for (Click click : scenario.clicks) bytes.push_back(char('0' + static_cast<int>(click)));
  for (const auto& [control, text] : scenario.fields) {
    std::size_t index = 0;
    while (index < field::kAll.size() && field::kAll[index] != control) ++index;
    if (index == field::kAll.size()) return std::nullopt;
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      // A line feed would end the field's line early, and a token byte would come back expanded:
      // 0x84 as "E308".
      if (c == '\n' || (byte >= kFirstToken && byte <= kLastToken)) return std::nullopt;
    }
    bytes.push_back('\n');
    bytes.push_back(char('A' + index));
    bytes += text;
  }
  return bytes;
}

std::string_view ClickName(Click click) {
  return brevanto::kClicks[static_cast<std::size_t>(click)].control;
}

std::optional<Click> ClickNamed(std::string_view name) {
  const brevanto::Click* click = brevanto::FindClick(name);
  if (!click) return std::nullopt;
  // The distance from the start of the table is the enum's value, so the pointer must point into
  // kClicks.
  return static_cast<Click>(click - brevanto::kClicks.data());
}

}  // namespace brevanto::fuzz
