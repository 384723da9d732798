// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output and standard error as a shell hands them over: full, closed, or a pipe
// whose reader has gone. A lost write is status 3 with its line, a gone reader ends the
// program by SIGPIPE, and a closed descriptor is never taken by a file the program writes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brevanto::testing {
namespace {

enum class Target { File, Full, Closed, PipeWithoutReader };

struct Outcome {
  int status = -1;  // the exit status, or 128 + the signal, as a shell shows it
  std::string out;  // what reached standard output, when it was a file
  std::string err;
};

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs brevanto-cli with standard input on /dev/null and descriptors 1 and 2 as told.
Outcome RunWith(const std::vector<std::string>& arguments, Target out, Target err,
                const std::string& folder) {
  const std::string out_path = folder + "/out.txt";
  const std::string err_path = folder + "/err.txt";
  std::vector<std::string> words{BREVANTO_CLI};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int broken[2] = {-1, -1};
  if (out == Target::PipeWithoutReader || err == Target::PipeWithoutReader) {
    if (::pipe(broken) != 0) return {};
    ::close(broken[0]);
  }
  // Only calls that are safe between fork and exec in the child.
  const auto place = [&](int descriptor, Target target, const char* path) {
    int opened = -1;
    switch (target) {
      case Target::Closed: ::close(descriptor); return;
      case Target::File: opened = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600); break;
      case Target::Full: opened = ::open("/dev/full", O_WRONLY); break;
      case Target::PipeWithoutReader: opened = ::dup(broken[1]); break;
    }
    ::dup2(opened, descriptor);
    ::close(opened);
  };
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    const int input = ::open("/dev/null", O_RDONLY);
    ::dup2(input, 0);
    ::close(input);
    place(1, out, out_path.c_str());
    place(2, err, err_path.c_str());
    if (broken[1] >= 0) ::close(broken[1]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (broken[1] >= 0) ::close(broken[1]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return {};
  Outcome outcome;
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (out == Target::File) outcome.out = FileText(out_path);
  if (err == Target::File) outcome.err = FileText(err_path);
  return outcome;
}

const std::vector<std::string> kTypical{"--f", "144", "--rl", "5.5", "--cl", "-118", "--po", "10"};

std::vector<std::string> Typical(std::vector<std::string> more) {
  more.insert(more.begin(), kTypical.begin(), kTypical.end());
  return more;
}

struct StreamCase {
  const char* name;
  std::vector<std::string> arguments;  // "BATCH" stands for the path of a small CSV file
  Target out;
  Target err;
  int status;
  std::string err_has;  // the start of standard error's last line, or "" for nothing at all
  friend void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }
};

class LostWrites : public ::testing::TestWithParam<StreamCase> {};

TEST_P(LostWrites, StatusAndTheLineOnStandardError) {
  const StreamCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string batch = folder.filePath("progetti.csv").toStdString();
  std::ofstream(batch) << "f,rl,cl,po\n144,5.5,-118,10\n145,5.5,-118,10\n";
  std::vector<std::string> arguments = c.arguments;
  for (std::string& argument : arguments) {
    if (argument == "BATCH") argument = batch;
  }
  const Outcome outcome = RunWith(arguments, c.out, c.err, folder.path().toStdString());
  EXPECT_EQ(outcome.status, c.status) << outcome.err;
  if (c.err != Target::File) return;
  if (c.err_has.empty()) {
    EXPECT_EQ(outcome.err, "");
    return;
  }
  // The lost output's line comes last, after any message of the window.
  const std::size_t line = outcome.err.rfind('\n', outcome.err.size() - 2);
  const std::string last = outcome.err.substr(line == std::string::npos ? 0 : line + 1);
  EXPECT_EQ(last.rfind(c.err_has, 0), 0u) << outcome.err;
  EXPECT_EQ(last.back(), '\n');
}

const std::string kLost = "brevanto-cli: impossibile scrivere su standard output: ";

INSTANTIATE_TEST_SUITE_P(
    Cases, LostWrites,
    ::testing::Values(StreamCase{"report_to_a_full_device", kTypical, Target::Full, Target::File, 3,
                                 kLost + "Spazio esaurito sul dispositivo"},
                      StreamCase{"json_to_a_full_device", Typical({"--json"}), Target::Full,
                                 Target::File, 3, kLost + "Spazio esaurito sul dispositivo"},
                      StreamCase{"batch_to_a_full_device",
                                 {"--csv", "BATCH"},
                                 Target::Full,
                                 Target::File,
                                 3,
                                 kLost + "Spazio esaurito sul dispositivo"},
                      StreamCase{"standard_output_closed", kTypical, Target::Closed, Target::File,
                                 3, kLost + "descrittore chiuso"},
                      // The window's message still comes out, then the lost output: 3 wins over 1.
                      StreamCase{"closed_and_a_window_message", Typical({"--ro", "3"}),
                                 Target::Closed, Target::File, 3, kLost + "descrittore chiuso"},
                      StreamCase{"message_to_a_full_standard_error",
                                 {"--f", "", "--rl", "5.5"},
                                 Target::File,
                                 Target::Full,
                                 3,
                                 ""},
                      StreamCase{"usage_error_with_standard_error_closed",
                                 {"--frequenza", "144"},
                                 Target::File,
                                 Target::Closed,
                                 3,
                                 ""},
                      // As any filter under `| head`: ended by SIGPIPE, quietly.
                      StreamCase{"reader_gone", kTypical, Target::PipeWithoutReader, Target::File,
                                 128 + SIGPIPE, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With standard output closed, the file the program writes must not become descriptor 1 and
// take the report: it holds exactly what it holds in an ordinary run.
TEST(ClosedStandardOutput, FilesWrittenStayWhole) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string expected_path = folder.filePath("attesa.cir").toStdString();
  const std::string path = folder.filePath("rete.cir").toStdString();
  const std::string where = folder.path().toStdString();
  ASSERT_EQ(RunWith(Typical({"--spice", expected_path}), Target::File, Target::File, where).status,
            0);
  const Outcome outcome = RunWith(Typical({"--spice", path}), Target::Closed, Target::File, where);
  EXPECT_EQ(outcome.status, 3) << outcome.err;
  const std::string expected = FileText(expected_path);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(FileText(path), expected);
}

}  // namespace
}  // namespace brevanto::testing
