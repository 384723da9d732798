// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing CSV records as RFC 4180 has them.
#include <gtest/gtest.h>

#include <string>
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

TEST(AppendCsvRecord, QuotesOnlyWhereNeededAndReadsBack) {
  const std::vector<std::string> cells{"46.4E+00", "", "a,b", "say \"hi\"", "x\ny", "è"};
  std::string text;
  AppendCsvRecord(text, cells);
  EXPECT_EQ(text, "46.4E+00,,\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",è\r\n");
  EXPECT_EQ(CellsOf(ReadCsv(text)), Cells{cells});
}

}  // namespace
}  // namespace brevanto::formats
