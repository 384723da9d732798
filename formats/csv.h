// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as RFC 4180 has it: fields separated by commas, records by CRLF, a field in double
// quotes when it holds a comma, a quote or a line break, a quote inside written twice.
// Reading also takes a bare LF as a record's end, and skips a UTF-8 byte order mark.
#include <string>
#include <string_view>
#include <vector>

namespace brevanto::formats {

struct CsvRecord {
  std::vector<std::string> cells;
  int line = 0;               // where the record starts, counted from 1
  bool unterminated = false;  // a quoted field that the text ends inside
};

// Every record, empty lines left out.
std::vector<CsvRecord> ReadCsv(std::string_view text);

// One record, with its CRLF.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells);

}  // namespace brevanto::formats
