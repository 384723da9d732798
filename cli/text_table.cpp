#include "cli/text_table.h"

#include <algorithm>

namespace brevanto::cli {

namespace {

// UTF-8 continuation bytes do not start a character.
std::size_t Characters(const std::string& text) {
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
    out += indent;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += "  ";
      const std::size_t padding = widths[i] - Characters(row[i]);
      const bool left = i < alignment.size() && alignment[i] == 'l';
      if (!left) out.append(padding, ' ');
      out += row[i];
      // No blanks at the end of a line.
      if (left && i + 1 < row.size()) out.append(padding, ' ');
    }
    out += '\n';
  }
  return out;
}

}  // namespace brevanto::cli
