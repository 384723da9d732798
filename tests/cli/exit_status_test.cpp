// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses and what goes to standard error with each.
#include <gtest/gtest.h>

#include <string>

#include "commands/command_messages.h"
#include "entry/field_messages.h"
#include "entry/field_names.h"
#include "run_program.h"

namespace brevanto::testing {
namespace {

// Runs the command line program once for each row of a table and compares its exit status, its
// standard error and whether it printed a result. Status 0 is a finished run, 1 a run that met a
// message about the design, 2 a command line that cannot be understood. Rows are built from
// kTypical, a design that works by itself, so the options added to it decide the outcome. The
// bounds of --banda and the texts of the help and the version have tests of their own after the
// table.
const QStringList kTypical{"--f", "144", "--rl", "5.5", "--cl", "-118"};

// The additions go last, and some rows rely on it: a second "--f" is then a repeat of the one in
// kTypical, and a final "--po" has no text after it.
QStringList Typical(const QStringList& more) {
  return kTypical + more;
}

// The shared messages carry no line end, and the program adds one when it prints them, so an exact
// comparison needs it here.
std::string Line(std::string_view text) {
  return std::string(text) + "\n";
}

struct StatusCase {
  const char* name;
  QStringList arguments;
  // Also chooses how err is compared: 2 asks for its start only, other values for the exact text.
  int status;
  // Standard error: exactly this text, or for a usage error the start of its one line.
  std::string err;
  // Checked both ways: false demands some output, as for a design with no match, whose report is
  // still printed.
  bool out_empty;
  friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, StatusAndStandardError) {
  const StatusCase& c = GetParam();
  const ProgramRun run = RunCli(c.arguments);
  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.status == 2) {
    // A usage error goes on after the part a row gives, at least with the hint about --help, so
    // only the start is compared. Searching backwards from position 0 can match nowhere else.
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    // The first line end must be the last character, which allows one line and no more. On an
    // empty text npos equals size() - 1 and this would hold, but the check above fails there,
    // since the expected start is never empty.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  } else {
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(run.out.empty(), c.out_empty) << run.out;
}

const std::string kUsage = "brevanto-cli: ";

// Where an argument stands decides how it is read. In "--ls -rl" the option still waits for its
// text, so "-rl" becomes that text and is refused as a number, with status 1. In "--ro=75 -lpar"
// the text has already come with the equals sign, so "-lpar" is read as an option and is a usage
// error. Quoted arguments are cut at 40 characters: "--" and 60 x come out as "--", 38 x and an
// ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitStatus,
    ::testing::Values(
        StatusCase{"done", Typical({"--po", "10"}), 0, "", false},
        StatusCase{
            "done_negative_text_with_equals", {"--f=144", "--rl=5.5", "--cl=-118"}, 0, "", false},
        StatusCase{"rfc_and_l_typed", Typical({"--rfc", "42.6", "--l", "31.7"}), 0, "", false},
        // The window's own message, exactly, and nothing on standard output: no result yet.
        StatusCase{"empty_frequency",
                   {"--f=", "--rl", "5.5"},
                   1,
                   Line(MessagesFor(field::kFrequency).missing),
                   true},
        StatusCase{"empty_frequency_as_separate_text",
                   {"--f", "", "--rl", "5.5"},
                   1,
                   Line(MessagesFor(field::kFrequency).missing),
                   true},
        // A text that is not one number is refused, not read as its first number.
        StatusCase{"frequency_not_one_number",
                   {"--f", "14-4", "--rl", "5.5", "--cl", "-118"},
                   1,
                   Line(MessagesFor(field::kFrequency).bad_characters),
                   true},
        StatusCase{"no_match", Typical({"--ro", "3"}), 1, Line(message::kNoMatch), false},
        StatusCase{"empty_po", Typical({"--po", ""}), 1,
                   Line(MessagesFor(field::kOutputPower).missing), false},
        StatusCase{"opposite_signs", Typical({"--po", "-10"}), 1, Line(message::kOppositeSigns),
                   false},
        StatusCase{"json_message_not_on_stderr", Typical({"--ro", "3", "--json"}), 1, "", false},
        StatusCase{"help", {"--help"}, 0, "", false},
        StatusCase{"version", {"--version"}, 0, "", false},
        StatusCase{"unknown_option",
                   {"--frequenza", "144"},
                   2,
                   kUsage + "opzione sconosciuta «--frequenza»",
                   true},
        StatusCase{"repeated_box", Typical({"--f", "145"}), 2, kUsage + "opzione ripetuta «--f»",
                   true},
        StatusCase{"repeated_flag", Typical({"--json", "--json"}), 2,
                   kUsage + "opzione ripetuta «--json»", true},
        StatusCase{"stray_argument", Typical({"144"}), 2, kUsage + "argomento in più «144»", true},
        StatusCase{"missing_text", Typical({"--po"}), 2, kUsage + "manca il testo dopo «--po»",
                   true},
        StatusCase{"flag_with_value", Typical({"--serie=1"}), 2, kUsage + "l'opzione", true},
        StatusCase{"rfc_without_l", Typical({"--rfc", "42.6"}), 2, kUsage + "--rfc e --l", true},
        StatusCase{"l_without_rfc", Typical({"--l", "31.7"}), 2, kUsage + "--rfc e --l", true},
        StatusCase{"csv_with_design_option", {"--csv", "-", "--serie"}, 2, kUsage + "--csv", true},
        StatusCase{"csv_with_json", {"--csv", "-", "--json"}, 2, kUsage + "--csv", true},
        StatusCase{"empty_file_name", Typical({"--spice="}), 2, kUsage + "manca il nome", true},
        // Long options take two dashes; "-h" and "-v" keep their short spellings.
        StatusCase{"one_dash_option",
                   {"-f", "144", "--rl", "5.5", "--cl", "-118"},
                   2,
                   kUsage + "opzione «-f» con un solo trattino: si scrive «--f»",
                   true},
        StatusCase{"one_dash_option_with_equals", Typical({"-po=10"}), 2,
                   kUsage + "opzione «-po» con un solo trattino: si scrive «--po»", true},
        StatusCase{"one_dash_after_a_flag", Typical({"--json", "-rl", "5.5"}), 2,
                   kUsage + "opzione «-rl» con un solo trattino", true},
        StatusCase{"one_dash_value_after_equals", Typical({"--ro=75", "-lpar", "4"}), 2,
                   kUsage + "opzione «-lpar» con un solo trattino", true},
        StatusCase{"one_dash_text_as_a_value", Typical({"--ls", "-rl"}), 1,
                   Line(MessagesFor(field::kParallelLs).bad_characters), false},
        StatusCase{"three_dashes", Typical({"---po", "10"}), 2,
                   kUsage + "opzione sconosciuta «---po»", true},
        StatusCase{"lone_dash_is_a_value", Typical({"-"}), 2, kUsage + "argomento in più «-»",
                   true},
        StatusCase{"long_unknown_option_cut",
                   {"--" + QString(60, 'x')},
                   2,
                   kUsage + "opzione sconosciuta «--" + std::string(38, 'x') + "…»",
                   true},
        StatusCase{"long_stray_argument_cut", Typical({QString(45, QChar(0x00e8))}), 2,
                   kUsage + "argomento in più «" +
                       [] {
                         // The cut counts characters, not bytes: 45 letters go in and 40 come out,
                         // which are 80 bytes in UTF-8. A cut at 40 bytes would keep only 20 of
                         // them.
                         std::string cut;
                         for (int i = 0; i < 40; ++i) cut += "è";
                         return cut;
                       }() +
                       "…»",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every --banda that is not DA:A:PUNTI with 0 < DA < A and 2 ≤ PUNTI ≤ 10001, an integer.
TEST(BadBand, IsAUsageError) {
  // Each text breaks one rule: too few or too many parts, ends reversed or equal, a start that is
  // not above zero, a count just outside its limits or not whole, a part that is no number or is
  // empty. 1e400 is written as a number but is too large for a double, and "140,5" has a comma
  // where a point is needed.
  for (const char* band :
       {"140:148", "140:148:5:1", "148:140:5", "140:140:5", "0:148:5", "-1:148:5", "140:148:1",
        "140:148:10002", "140:148:2.5", "a:148:5", "140::5", "140:1e400:5", "140,5:148:5", ""}) {
    const ProgramRun run = RunCli(Typical({"--banda", band}));
    EXPECT_EQ(run.status, 2) << band;
    EXPECT_EQ(run.err.rfind(kUsage + "banda «" + band + "» non valida", 0), 0u) << run.err;
  }
  // The accepted side of the same limits: 2 and 10001 points pass where 1 and 10002 fail. Numbers
  // may be written with an exponent, and 5.0 passes as a count because its value is whole.
  for (const char* band : {"140:148:2", "140:148:10001", "1.4e2:148:5.0", "140:148:5"}) {
    EXPECT_EQ(RunCli(Typical({"--banda", band})).status, 0) << band;
  }
}

TEST(HelpAndVersion, PrintOnStandardOutput) {
  // The version is compared whole, in both spellings, since it is a single line; of the help only
  // the start and the option names are fixed, so its wording can change freely.
  const std::string version = std::string("brevanto-cli ") + BREVANTO_VERSION + "\n";
  EXPECT_EQ(RunCli({"--version"}).out, version);
  EXPECT_EQ(RunCli({"-v"}).out, version);
  const std::string help = RunCli({"-h"}).out;
  EXPECT_EQ(help.rfind("Uso: brevanto-cli", 0), 0u) << help;
  for (const char* option : {"--serie", "--banda", "--json", "--spice", "--touchstone", "--csv"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace brevanto::testing
