// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV batch as a stream: the files a spreadsheet saves (CR line ends, ';', a header in
// capitals), cells that are no text, records too long to keep, a closed standard input;
// rows answered as they come, in constant memory, in the input's order on every thread.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "entry/field_messages.h"
#include "entry/field_names.h"
#include "formats/csv.h"
#include "run_program.h"
#include "support/address_sanitizer.h"

extern char** environ;

namespace brevanto::testing {
namespace {

using formats::CsvRecord;
using formats::ReadCsv;

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A cell of an output row, by its column's name in the header row.
std::string Cell(const std::vector<CsvRecord>& rows, std::size_t row, const std::string& column) {
  if (rows.empty()) return "<no output>";
  const std::vector<std::string>& header = rows.front().cells;
  const auto at = std::find(header.begin(), header.end(), column);
  if (at == header.end() || row >= rows.size()) return "<no cell>";
  const auto position = static_cast<std::size_t>(at - header.begin());
  return position < rows[row].cells.size() ? rows[row].cells[position] : "<no cell>";
}

// Text that survives a round trip through UTF-16 unchanged is valid UTF-8.
bool IsValidUtf8(const std::string& text) {
  const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return decoded.toUtf8().toStdString() == text;
}

const std::string kRlComma = std::string(MessagesFor(field::kParallelRl).bad_characters);

struct ExpectedCell {
  std::size_t row;  // of the output, the header being row 0
  std::string column;
  std::string cell;
};

struct BatchCase {
  const char* name;
  std::string input;
  int status;
  std::vector<ExpectedCell> cells;
  friend void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }
};

class BatchRows : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchRows, EachRowItsCells) {
  const BatchCase& c = GetParam();
  const ProgramRun run = RunCli({"--csv", "-"}, c.input);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(IsValidUtf8(run.out));
  const std::vector<CsvRecord> rows = ReadCsv(run.out);
  for (const ExpectedCell& expected : c.cells) {
    EXPECT_EQ(Cell(rows, expected.row, expected.column), expected.cell)
        << "row " << expected.row << ", " << expected.column;
  }
}

const std::string kTooLong = std::string(70 * 1024, '1');

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchRows,
    ::testing::Values(
        BatchCase{"cr_only_line_ends",
                  "f,rl,cl\r144,5.5,-118\r145,5.5,-118\r",
                  0,
                  {{1, "Label31", "46.4E+00"}, {2, "f", "145"}, {2, "Text9", "145"}}},
        BatchCase{
            "header_in_capitals", "F,RL,Cl\r\n144,5.5,-118\r\n", 0, {{1, "Label31", "46.4E+00"}}},
        // As a spreadsheet saves CSV where the comma is the decimal separator.
        BatchCase{"semicolons", "f;rl;cl\n144;5.5;-118\n", 0, {{1, "Label31", "46.4E+00"}}},
        BatchCase{"semicolons_and_a_decimal_comma",
                  "f;rl;cl\n144;5,5;-118\n",
                  1,
                  {{1, "rl", "5,5"}, {1, "messaggio", kRlComma}}},
        BatchCase{"cell_of_no_utf8",
                  "f,rl,cl\n144,5.5\xC3,-118\n144,5.5,-118\n",
                  1,
                  {{1, "rl", ""},
                   {1, "messaggio", "riga 2: la cella della colonna «rl» non è testo UTF-8 valido"},
                   {1, "Label31", ""},
                   {2, "Label31", "46.4E+00"}}},
        BatchCase{
            "cell_with_a_nul",
            std::string("f,rl,CL\n144,5.5,-1\0"
                        "18\n",
                        20),
            1,
            {{1, "cl", ""},
             {1, "messaggio", "riga 2: la cella della colonna «CL» contiene un carattere NUL"}}},
        // The long record is read past, and the batch goes on.
        BatchCase{"record_over_64_kib",
                  "f,rl,cl\n144,5.5," + kTooLong + "\n144,5.5,-118\n",
                  1,
                  {{1, "cl", ""},
                   {1, "f", ""},
                   {1, "messaggio", "riga 2: più lunga di 64 KiB, non letta"},
                   {2, "Label31", "46.4E+00"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A program run with its own standard input (a file, or closed) and its peak memory.
struct Spawned {
  int status = -1;
  std::string out;
  std::string err;
  long peak_kib = 0;  // the child's highest resident set
};

Spawned Spawn(const std::vector<std::string>& arguments, const std::string& input_path,
              const std::string& folder) {
  std::vector<std::string> words{BREVANTO_CLI};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out_path = folder + "/out.csv";
  const std::string err_path = folder + "/err.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input_path.empty()) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Spawned result;
  int status = 0;
  rusage usage{};
  if (spawned != 0 || ::wait4(child, &status, 0, &usage) != child) return result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = FileText(out_path);
  result.err = FileText(err_path);
  result.peak_kib = usage.ru_maxrss;
  return result;
}

// A header that cannot be read: status 3, nothing on standard output, and the column named
// as written, with what cannot be printed shown as an escape.
TEST(BatchHeader, NamesTheColumnAsWritten) {
  struct Case {
    std::string input;
    std::string reason;
  };
  for (const Case& c : {
           Case{"f,r\tl\n144,5.5\n", "colonna sconosciuta «r\\tl»"},
           Case{"f,r\xFFl\n144,5.5\n", "colonna sconosciuta «r\\xFFl»"},
           Case{"f," + std::string(50, '\t') + "\n", "«" +
                                                         [] {
                                                           std::string escapes;
                                                           for (int i = 0; i < 40; ++i)
                                                             escapes += "\\t";
                                                           return escapes;
                                                         }() +
                                                         "…»"},
       }) {
    const ProgramRun run = RunCli({"--csv", "-"}, c.input);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_TRUE(IsValidUtf8(run.err)) << run.err;
  }
}

TEST(BatchHeader, ClosedStandardInputIsSaidSo) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const Spawned run = Spawn({"--csv", "-"}, "", folder.path().toStdString());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "brevanto-cli: impossibile leggere «-»: standard input chiuso\n");
}

// A row typed into a pipe is answered before the pipe is closed.
TEST(BatchStream, AnswersEachRowAsItComes) {
  QProcess process;
  process.start(BREVANTO_CLI, {"--csv", "-"});
  ASSERT_TRUE(process.waitForStarted(10000));
  process.write("f,rl,cl\n144,5.5,-118\n");
  std::string out;
  while (std::count(out.begin(), out.end(), '\n') < 2 && process.waitForReadyRead(20000)) {
    out += process.readAllStandardOutput().toStdString();
  }
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_NE(out.find("46.4E+00"), std::string::npos) << out;
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(20000));
  EXPECT_EQ(process.exitCode(), 0);
}

// A line of 50 MB costs no more memory than a short one.
TEST(BatchStream, LongLineInBoundedMemory) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string input = folder.filePath("lunga.csv").toStdString();
  {
    std::ofstream file(input, std::ios::binary);
    file << "f,rl,cl\n144,5.5,";
    const std::string block(1 << 20, '1');
    for (int i = 0; i < 50; ++i) file << block;
    file << "\n144,5.5,-118\n";
  }
  const Spawned run = Spawn({"--csv", input}, "/dev/null", folder.path().toStdString());
  EXPECT_EQ(run.status, 1) << run.err;
  const std::vector<CsvRecord> rows = ReadCsv(run.out);
  EXPECT_EQ(Cell(rows, 1, "messaggio"), "riga 2: più lunga di 64 KiB, non letta");
  EXPECT_EQ(Cell(rows, 2, "Label31"), "46.4E+00");
  if (!kUnderAddressSanitizer) {
    EXPECT_LT(run.peak_kib, 64 * 1024);
  }
}

// Rows are written as they are run, so memory does not grow with their number: 120,000
// rows kept whole would take over 100 MB.
TEST(BatchStream, ManyRowsInBoundedMemory) {
  if (kUnderAddressSanitizer) GTEST_SKIP() << "the resident set is the sanitizer's";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string input = folder.filePath("molte.csv").toStdString();
  constexpr int kRows = 120000;
  {
    std::ofstream file(input, std::ios::binary);
    file << "modello,f,rl,cl,xl,po\n";
    for (int i = 0; i < kRows; ++i) {
      file << (i % 2 == 0 ? "parallelo,144,5.5,-118,,10\n" : "serie,144,2.99,,2.74,\n");
    }
  }
  const Spawned run = Spawn({"--csv", input}, "/dev/null", folder.path().toStdString());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), kRows + 1);
  EXPECT_LT(run.peak_kib, 64 * 1024);
}

// At the cap of 64 threads the batch keeps as few rows in flight as on 16, and malloc's
// arenas are bounded: before, 64 threads took 70 MB or more.
TEST(BatchStream, SixtyFourThreadsInBoundedMemory) {
  if (kUnderAddressSanitizer) GTEST_SKIP() << "the resident set is the sanitizer's";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string input = folder.filePath("molte.csv").toStdString();
  constexpr int kRows = 40000;
  {
    std::ofstream file(input, std::ios::binary);
    file << "modello,f,rl,cl,xl,po\n";
    for (int i = 0; i < kRows; ++i) {
      file << (i % 2 == 0 ? "parallelo,144,5.5,-118,,10\n" : "serie,144,2.99,,2.74,\n");
    }
  }
  ASSERT_EQ(::setenv("BREVANTO_THREADS", "64", 1), 0);
  const Spawned run = Spawn({"--csv", input}, "/dev/null", folder.path().toStdString());
  ::unsetenv("BREVANTO_THREADS");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), kRows + 1);
  EXPECT_LT(run.peak_kib, 48 * 1024);
}

// Rows that run on many threads come out in the input's order, each the same as on one.
TEST(BatchStream, ThreadsKeepTheOrderAndTheFigures) {
  std::string input = "modello,f,rl,cl,xl,po\n";
  for (int i = 0; i < 4000; ++i) {
    const std::string f = std::to_string(100 + i / 10) + "." + std::to_string(i % 10);
    input += i % 2 == 0 ? "parallelo," + f + ",5.5,-118,," + (i % 4 == 0 ? "10" : "") + "\n"
                        : "serie," + f + ",2.99,,2.74," + (i % 4 == 1 ? "10" : "") + "\n";
  }
  const ProgramRun one = RunCli({"--csv", "-"}, input, "C.UTF-8", {}, {"BREVANTO_THREADS=1"});
  const ProgramRun many = RunCli({"--csv", "-"}, input, "C.UTF-8", {}, {"BREVANTO_THREADS=7"});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(many.status, 0) << many.err;
  const std::vector<CsvRecord> rows = ReadCsv(many.out);
  ASSERT_EQ(rows.size(), 4001u);
  for (int i = 0; i < 4000; i += 397) {
    const std::string f = std::to_string(100 + i / 10) + "." + std::to_string(i % 10);
    EXPECT_EQ(Cell(rows, static_cast<std::size_t>(i) + 1, "Text9"), f) << i;
  }
  EXPECT_TRUE(many.out == one.out);
}

}  // namespace
}  // namespace brevanto::testing
