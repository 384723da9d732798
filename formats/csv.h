// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV as RFC 4180 has it: fields separated by commas, records by CRLF, a field in double
// quotes when it holds a comma, a quote or a line break, a quote inside written twice.
// Reading also takes a bare LF or a bare CR as a record's end (spreadsheets of old Macs
// wrote CR alone), skips a UTF-8 byte order mark, and may take ';' as the separator, as
// spreadsheets save CSV in locales whose decimal separator is the comma.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanto::formats {

struct CsvRecord {
  std::vector<std::string> cells;
  std::int64_t line = 0;      // where the record starts, counted from 1
  bool unterminated = false;  // a quoted field that the text ends inside
  bool too_long = false;      // longer than the reader's limit: its cells are dropped
};

// Where a reader takes its bytes: at most size bytes into data; the count, 0 at the end,
// or -1 with errno set.
using ByteSource = std::function<std::ptrdiff_t(char* data, std::size_t size)>;

// Records one at a time from a source, in memory bounded by the record limit: a record
// longer than the limit (its bytes, without the line end that closes it) is read to its
// end and comes back too_long, without its cells.
class CsvReader {
 public:
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  explicit CsvReader(ByteSource source, std::size_t record_limit = kNoLimit);

  // ',' unless the first line holds ';' and no ','. Reads ahead to the first line's end
  // (or as far as one buffer), takes nothing off it.
  char SeparatorOfFirstLine();
  void SetSeparator(char separator) { separator_ = separator; }

  // The next record, empty lines left out; nullopt at the end or after a failed read.
  std::optional<CsvRecord> Next();

  // Whether the bytes already read hold a whole record (or the input has ended), so that
  // Next gives one without waiting for more input.
  bool HasBufferedRecord() const;

  // The errno of a failed read, or 0.
  int Error() const { return error_; }

 private:
  bool Fill();  // false at the end or on an error

  ByteSource source_;
  std::size_t record_limit_;
  char separator_ = ',';
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_start_ = true;   // the byte order mark is not looked for yet
  bool ended_ = false;     // the source said it has no more
  bool after_cr_ = false;  // the last line end was a CR: an LF right after it belongs to it
  std::int64_t line_ = 1;
  int error_ = 0;
};

// A source that gives text, for a reader over a text already in memory.
ByteSource TextSource(std::string_view text);

// Every record of a text, empty lines left out.
std::vector<CsvRecord> ReadCsv(std::string_view text);

// One record, with its CRLF.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells);

}  // namespace brevanto::formats
