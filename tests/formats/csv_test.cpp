// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing CSV records as RFC 4180 has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "formats/csv.h"

namespace brevanto::formats {
namespace {

using Cells = std::vector<std::vector<std::string>>;

Cells CellsOf(const std::vector<CsvRecord>& records) {
  Cells cells;
  for (const CsvRecord& record : records) cells.push_back(record.cells);
  return cells;
}

struct ReadCase {
  const char* name;
  std::string text;
  Cells cells;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadCsvCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCsvCases, GivesTheRecords) {
  EXPECT_EQ(CellsOf(ReadCsv(GetParam().text)), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCsvCases,
    ::testing::Values(ReadCase{"crlf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                      ReadCase{"lf_and_no_last_line_end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
                      ReadCase{"empty_cells", ",\r\n,x,\r\n", {{"", ""}, {"", "x", ""}}},
                      ReadCase{"quoted_comma_quote_and_line_break",
                               "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n",
                               {{"a,b", "say \"hi\"", "two\r\nlines"}}},
                      ReadCase{"empty_lines_skipped", "a\r\n\r\n\nb\r\n", {{"a"}, {"b"}}},
                      ReadCase{"byte_order_mark", "\xEF\xBB\xBFmodello,f\r\n", {{"modello", "f"}}},
                      ReadCase{"lone_cr_ends_a_record", "a\rb,c\r\r\n", {{"a"}, {"b", "c"}}},
                      ReadCase{"nothing", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCsv, LinesAndUnterminatedQuote) {
  const std::vector<CsvRecord> records = ReadCsv("h\n\"x\ny\"\nz\n\"open,\n");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].line, 2);
  EXPECT_EQ(records[2].line, 4);
  EXPECT_EQ(records[3].line, 5);
  EXPECT_FALSE(records[2].unterminated);
  EXPECT_TRUE(records[3].unterminated);
  EXPECT_EQ(records[3].cells, (std::vector<std::string>{"open,\n"}));
}

// A source that gives its text a few bytes a read, as a pipe may.
ByteSource Trickle(const std::string& text, std::size_t step) {
  return [text, step, at = std::size_t{0}](char* data, std::size_t size) mutable {
    const std::size_t count = std::min({step, size, text.size() - at});
    text.copy(data, count, at);
    at += count;
    return static_cast<std::ptrdiff_t>(count);
  };
}

TEST(CsvReader, SemicolonsOnlyWhereTheFirstLineHasNoComma) {
  struct Case {
    std::string text;
    char separator;
  };
  for (const Case& c : {Case{"f;rl\n1,5;2\n", ';'}, Case{"f,rl;x\n", ','}, Case{"f\rrl;x\n", ','},
                        Case{"\xEF\xBB\xBF"
                             "f;rl\r\n",
                             ';'},
                        Case{"", ','}}) {
    CsvReader reader(TextSource(c.text));
    EXPECT_EQ(reader.SeparatorOfFirstLine(), c.separator) << c.text;
  }
  CsvReader reader(TextSource("f;rl\n1,5;2\n"));
  reader.SetSeparator(reader.SeparatorOfFirstLine());
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Next()->cells, (std::vector<std::string>{"1,5", "2"}));
}

// A record past the limit comes back without its cells, where it began; the next is whole,
// however the reads cut the text (a CR at the end of one read, its LF at the start of the next).
TEST(CsvReader, RecordOverTheLimitIsSkippedToItsEnd) {
  const std::string text = "a,b\r\n" + std::string(100, 'x') + ",\"y\r\nz\"\r\nc,d\r\n";
  for (const std::size_t step : {1u, 2u, 7u, 4096u}) {
    CsvReader reader(Trickle(text, step), 50);
    std::vector<CsvRecord> records;
    while (std::optional<CsvRecord> record = reader.Next()) records.push_back(*record);
    ASSERT_EQ(records.size(), 3u) << step;
    EXPECT_FALSE(records[0].too_long);
    EXPECT_TRUE(records[1].too_long);
    EXPECT_TRUE(records[1].cells.empty());
    EXPECT_EQ(records[2].cells, (std::vector<std::string>{"c", "d"})) << step;
    EXPECT_EQ(records[2].line, 4) << step;
  }
}

// The limit counts a record's bytes without the line end that closes it: a record of
// exactly the limit is read whether a line end follows (LF, CR LF) or the text ends there.
TEST(CsvReader, RecordOfExactlyTheLimitIsRead) {
  const std::string record = "a," + std::string(48, 'x');  // 50 bytes
  for (const std::string& end : {std::string("\n"), std::string("\r\n"), std::string()}) {
    for (const std::string& cell : {record, "\"" + std::string(48, 'y') + "\""}) {
      const std::string at_limit = cell + end;
      CsvReader limited(TextSource(at_limit), 50);
      const std::optional<CsvRecord> read = limited.Next();
      ASSERT_TRUE(read.has_value());
      EXPECT_FALSE(read->too_long) << cell.size() << " bytes, end " << end.size();
      const std::string over_limit = cell + "z" + end;
      CsvReader over(TextSource(over_limit), 50);
      EXPECT_TRUE(over.Next()->too_long) << end.size();
    }
  }
}

// Whether a whole record waits in the buffer, read as the reader reads quotes: a line end
// inside quotes, or a line of nothing, is not a record's end.
TEST(CsvReader, KnowsWhenAWholeRecordIsBuffered) {
  const struct {
    std::string text;
    bool whole;
  } cases[] = {
      {"a,b\n1,2\n3,", true},    // the second record is whole, the third is not
      {"a,b\n1,\"2\n3", false},  // the line end is inside quotes
      {"a,b\n\n\n1,2", false},   // empty lines, then a part of a record
      {"a,b\n1,\"x\"\"\n\"\n", true},
      {"a,b\n1,x\"y\n", true},  // a quote inside a field is a character
  };
  for (const auto& c : cases) {
    // A source that gives the text once and then would wait: it never ends here.
    bool given = false;
    CsvReader reader([&](char* data, std::size_t size) -> std::ptrdiff_t {
      if (given) return -1;
      given = true;
      const std::size_t count = std::min(size, c.text.size());
      std::copy_n(c.text.data(), count, data);
      return static_cast<std::ptrdiff_t>(count);
    });
    ASSERT_TRUE(reader.Next().has_value());
    EXPECT_EQ(reader.HasBufferedRecord(), c.whole) << c.text;
  }
}

// Lines are counted in 64 bits: a batch of more than 2^31 lines numbers them all.
static_assert(std::is_same_v<decltype(CsvRecord::line), std::int64_t>);

TEST(AppendCsvRecord, QuotesOnlyWhereNeededAndReadsBack) {
  const std::vector<std::string> cells{"46.4E+00", "", "a,b", "say \"hi\"", "x\ny", "è"};
  std::string text;
  AppendCsvRecord(text, cells);
  EXPECT_EQ(text, "46.4E+00,,\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",è\r\n");
  EXPECT_EQ(CellsOf(ReadCsv(text)), Cells{cells});
}

}  // namespace
}  // namespace brevanto::formats
