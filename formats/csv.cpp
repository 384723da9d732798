// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/csv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brevanto::formats {

namespace {

// Cuts CSV records out of a byte source through one fixed buffer, and writes records back as text.
// The unread bytes lie between begin_ and end_: Next consumes them one at a time and calls Fill
// when none are left. Quote and line-end state decides where a cell or record stops.
// SeparatorOfFirstLine must run before the first Next to see the first line, and the caller passes
// its answer to SetSeparator.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBufferSize = 64 * 1024;

// A lone opening quote at the end of the text also leaves one empty cell; its unterminated flag
// keeps it from being skipped.
bool IsEmptyLine(const CsvRecord& record) {
  return record.cells.size() == 1 && record.cells.front().empty() && !record.unterminated &&
         !record.too_long;
}

}  // namespace

CsvReader::CsvReader(ByteSource source, std::size_t record_limit)
    : source_(std::move(source)), record_limit_(record_limit), buffer_(kBufferSize) {}

bool CsvReader::Fill() {
  // The end and a failure are both final: the source is not called again.
  if (ended_) return false;
  // Next calls with nothing unread, so this move matters to the look-ahead of
  // SeparatorOfFirstLine, which must keep its bytes.
  if (begin_ > 0) {
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    end_ -= begin_;
    begin_ = 0;
  }
  // A full buffer must not reach the source: a request for 0 bytes would return 0 and be taken for
  // the end.
  if (end_ == buffer_.size()) return true;
  while (true) {
    const std::ptrdiff_t count = source_(buffer_.data() + end_, buffer_.size() - end_);
    if (count > 0) {
      end_ += static_cast<std::size_t>(count);
      break;
    }
    if (count < 0 && errno == EINTR) continue;
    // error_ must not stay 0 here, since Next and Error tell a failure from the end by it.
    if (count < 0) error_ = errno != 0 ? errno : EIO;
    ended_ = true;
    return false;
  }
  // A byte order mark comes in the first read: no writer splits three bytes.
  if (at_start_) {
    at_start_ = false;
    if (std::string_view(buffer_.data() + begin_, end_ - begin_).starts_with(kByteOrderMark)) {
      begin_ += kByteOrderMark.size();
    }
  }
  return true;
}

// "a;b" gives ';', while "a;b,c" and "a" give ','.
char CsvReader::SeparatorOfFirstLine() {
  const auto line_end = [this] {
    const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
    const auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
    return std::find_if(first, last, [](char c) { return c == '\n' || c == '\r'; });
  };
  // The line end is searched afresh each round because Fill may move the bytes and change both
  // bounds.
  while (line_end() == buffer_.begin() + static_cast<std::ptrdiff_t>(end_) &&
         end_ - begin_ < buffer_.size() && Fill()) {
  }
  const std::string_view line(buffer_.data() + begin_,
                              static_cast<std::size_t>(line_end() - buffer_.begin()) - begin_);
  const bool semicolons = line.find(';') != std::string_view::npos;
  return semicolons && line.find(',') == std::string_view::npos ? ';' : ',';
}

std::optional<CsvRecord> CsvReader::Next() {
  while (true) {
    CsvRecord record;
    record.line = line_;
    std::string cell;
    std::size_t length = 0;
    bool any_byte = false;
    bool quoted = false;         // inside a quoted field
    bool was_quoted = false;     // the field began with a quote
    bool closing_quote = false;  // a quote inside a quoted field: its end, or half of ""
    bool done = false;
    while (!done) {
      if (begin_ == end_ && !Fill()) break;
      const char c = buffer_[begin_++];
      // The flag outlives the call: in "a\r\nb" the CR completes the first record, and the next
      // call drops the LF here, before it can count as a byte of the new record. Inside quotes the
      // LF is kept in the cell.
      if (after_cr_) {
        after_cr_ = false;
        if (c == '\n') {
          if (quoted && !closing_quote && !record.too_long) cell += c;
          continue;
        }
      }
      any_byte = true;
      // Decided before the limit is checked, so the closing line end is not counted: with a limit
      // of 3, "abc\n" passes and "abcd\n" is too long.
      const bool record_end = (c == '\n' || c == '\r') && (!quoted || closing_quote);
      if (!record_end && !record.too_long && ++length > record_limit_) {
        record.too_long = true;
        record.cells.clear();
        cell = std::string();
      }
      // The byte after a quote settles its meaning: another quote adds one quote to the cell,
      // anything else closes the field and is handled below as an ordinary byte.
      if (closing_quote) {
        closing_quote = false;
        if (c == '"') {
          if (!record.too_long) cell += '"';
          continue;
        }
        quoted = false;
      }
      if (quoted) {
        if (c == '"') {
          closing_quote = true;
          continue;
        }
        if (c == '\n' || c == '\r') {
          // Breaks inside quotes count too, so that the next record's line number stays right.
          ++line_;
          after_cr_ = c == '\r';
        }
        if (!record.too_long) cell += c;
      } else if (c == '"' && cell.empty() && !was_quoted) {
        quoted = was_quoted = true;
      } else if (c == separator_) {
        if (!record.too_long) record.cells.push_back(std::move(cell));
        cell.clear();
        was_quoted = false;
      } else if (c == '\n' || c == '\r') {
        ++line_;
        after_cr_ = c == '\r';
        done = true;
      } else if (!record.too_long) {
        cell += c;
      }
    }
    // A failed read discards the partial record, whereas a last record without a line end is still
    // returned.
    if (error_ != 0 || !any_byte) return std::nullopt;
    record.unterminated = quoted && !closing_quote;
    if (!record.too_long) record.cells.push_back(std::move(cell));
    if (!IsEmptyLine(record)) return record;
  }
}

// Expects to be called between records, and has to follow the quote rules of Next; a change to one
// belongs in both.
bool CsvReader::HasBufferedRecord() const {
  // The reader's own reading of quotes, without keeping the cells.
  bool quoted = false;
  bool closing_quote = false;
  bool cell_start = true;
  bool any_byte = false;  // a line of nothing is no record: Next goes past it
  std::size_t at = begin_;
  if (after_cr_ && at < end_ && buffer_[at] == '\n') ++at;
  for (; at < end_; ++at) {
    const char c = buffer_[at];
    if (closing_quote) {
      closing_quote = false;
      if (c == '"') continue;
      quoted = false;
    }
    if (quoted) {
      closing_quote = c == '"';
      continue;
    }
    if (c == '\n' || c == '\r') {
      if (any_byte) return true;
      cell_start = true;
      continue;
    }
    any_byte = true;
    quoted = c == '"' && cell_start;
    cell_start = c == separator_;
  }
  return ended_;
}

// Holds only a view: the text must outlive the source.
ByteSource TextSource(std::string_view text) {
  return [text](char* data, std::size_t size) mutable -> std::ptrdiff_t {
    const std::size_t count = std::min(size, text.size());
    if (count > 0) std::memcpy(data, text.data(), count);
    text.remove_prefix(count);
    return static_cast<std::ptrdiff_t>(count);
  };
}

std::vector<CsvRecord> ReadCsv(std::string_view text) {
  CsvReader reader(TextSource(text));
  std::vector<CsvRecord> records;
  while (std::optional<CsvRecord> record = reader.Next()) records.push_back(std::move(*record));
  return records;
}

void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& cell = cells[i];
    // ';' is not quoted, as the separator written is always the comma.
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
