// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_table.h"

#include <algorithm>

namespace brevanto::cli {

namespace {

// UTF-8 continuation bytes do not start a character.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::string AlignedTable(const std::vector<TextRow>& rows, const std::string& indent,
                         std::string_view alignment) {
  std::vector<std::size_t> widths;
  for (const TextRow& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], Characters(row[i]));
    }
  }
  std::string out;
  for (const TextRow& row : rows) {
    std::string line = indent;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) line += "  ";
      const std::size_t padding = widths[i] - Characters(row[i]);
      const bool left = i < alignment.size() && alignment[i] == 'l';
      if (!left) line.append(padding, ' ');
      line += row[i];
      if (left) line.append(padding, ' ');
    }
    // No blanks at the end of a line, also where the last cells are empty (a figure
    // without a unit).
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + '\n';
  }
  return out;
}

std::string WrappedText(std::string_view text, const std::string& indent, std::size_t width) {
  std::string out;
  std::size_t line = 0;  // characters on the current line, the indent included
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (word.empty()) continue;
    if (line > 0 && line + 1 + Characters(word) > width) {
      out += '\n';
      line = 0;
    }
    if (line == 0) {
      out += indent;
      line = Characters(indent);
    } else {
      out += ' ';
      ++line;
    }
    out += word;
    line += Characters(word);
  }
  if (line > 0) out += '\n';
  return out;
}

}  // namespace brevanto::cli
