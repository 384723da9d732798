// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv.h"

namespace brevanto::formats {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsEmptyLine(const CsvRecord& record) {
  return record.cells.size() == 1 && record.cells.front().empty() && !record.unterminated;
}

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<CsvRecord> records;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    CsvRecord record;
    record.line = line;
    std::string cell;
    bool quoted = false;      // inside a quoted field
    bool was_quoted = false;  // the field began with a quote
    bool record_done = false;
    while (i < text.size() && !record_done) {
      const char c = text[i++];
      if (quoted) {
        if (c == '"' && i < text.size() && text[i] == '"') {
          cell += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          if (c == '\n') ++line;
          cell += c;
        }
      } else if (c == '"' && cell.empty() && !was_quoted) {
        quoted = was_quoted = true;
      } else if (c == ',') {
        record.cells.push_back(std::move(cell));
        cell.clear();
        was_quoted = false;
      } else if (c == '\n' || (c == '\r' && i < text.size() && text[i] == '\n')) {
        if (c == '\r') ++i;
        ++line;
        record_done = true;
      } else {
        cell += c;
      }
    }
    record.unterminated = quoted;
    record.cells.push_back(std::move(cell));
    if (!IsEmptyLine(record)) records.push_back(std::move(record));
  }
  return records;
}

void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& cell = cells[i];
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
      out += cell;
      continue;
    }
    out += '"';
    for (const char c : cell) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  out += "\r\n";
}

}  // namespace brevanto::formats
