// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of texts in aligned columns for a terminal, each cell padded to its column's
// widest, widths counted in characters of UTF-8 text.
#include <string>
#include <string_view>
#include <vector>

namespace brevanto::cli {

using TextRow = std::vector<std::string>;

// Every row ends with a line feed and starts with the indent. alignment holds 'l' for each
// column aligned left, from the first; the other columns are aligned right.
std::string AlignedTable(const std::vector<TextRow>& rows, const std::string& indent,
                         std::string_view alignment = {});

// The text broken at blanks into lines of at most width characters (a longer word stands
// alone), each line starting with the indent and ending with a line feed.
std::string WrappedText(std::string_view text, const std::string& indent, std::size_t width = 80);

}  // namespace brevanto::cli
