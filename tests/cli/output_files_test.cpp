// SPDX-License-Identifier: GPL-3.0-or-later
// Where an exported file goes: "-" and standard output's own file are standard output,
// standard error's file goes through standard error, a FIFO or a device node is written in
// place, two options never name one file, and a link loop fails with every older file whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace brevanto::testing {
namespace {

// RunIn puts these before a case's own options. Without --json the run prints the text report,
// whose absence several cases check.
const QStringList kTypical{"--f", "144", "--rl", "5.5", "--cl", "-118"};
// Opening words of the three outputs, enough to tell which of them reached a given file.
constexpr const char* kNetlistStart = "* Brevanto: rete di adattamento";
constexpr const char* kTouchstoneStart = "! Brevanto: parametri S";
constexpr const char* kReportStart = "Modello parallelo, f 144 MHz";

// A file that is missing or cannot be opened gives an empty text, so the check on its contents
// fails rather than this function.
std::string FileText(const QString& path) {
  std::ifstream file(path.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// rfind with position 0 tries the very start and nothing further on, so text in front of the
// output makes this false.
bool StartsWith(const std::string& text, const char* start) {
  return text.rfind(start, 0) == 0;
}

// A scratch folder that is the program's working folder; its standard output and error go
// to out.txt and err.txt there.
struct Scratch {
  // Removes the folder and its contents when the Scratch goes out of scope, so reads of the
  // results belong before that.
  QTemporaryDir folder;
  QString Path(const QString& name) const { return folder.filePath(name); }
  std::string Text(const QString& name) const { return FileText(Path(name)); }
  QFileInfo Info(const QString& name) const { return QFileInfo(Path(name)); }
};

struct Outcome {
  // Stays -1 when the program does not start, runs out of time or crashes, a value that no case
  // expects.
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program inside the scratch folder and collects both streams after it has ended.
// Relative names in the arguments therefore land beside out.txt and err.txt.
Outcome RunIn(const Scratch& scratch, const QStringList& arguments) {
  QProcess process;
  process.setWorkingDirectory(scratch.folder.path());
  // A program that tried to read its input would meet the end of file at once instead of waiting.
  process.setStandardInputFile(QProcess::nullDevice());
  // Real files rather than pipes: some cases name out.txt or err.txt as an export target, and the
  // program can recognise its own stream just when that stream is a file in the folder.
  process.setStandardOutputFile(scratch.Path("out.txt"));
  process.setStandardErrorFile(scratch.Path("err.txt"));
  process.start(BREVANTO_CLI, kTypical + arguments);
  Outcome outcome;
  if (!process.waitForStarted(10000) || !process.waitForFinished(30000)) return outcome;
  // exitCode() has a meaning only after a normal exit; a crash is reported as -1.
  outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  outcome.out = scratch.Text("out.txt");
  outcome.err = scratch.Text("err.txt");
  return outcome;
}

// One run: what to set up, what to pass, the status to expect and the checks on what is left in
// the folder.
struct TargetCase {
  const char* name;
  std::function<void(const Scratch&)> prepare;  // files made before the run
  QStringList arguments;                        // relative to the scratch folder
  int status;
  std::function<void(const Scratch&, const Outcome&)> expect;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class ExportTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ExportTargets, WrittenWhereTheyBelong) {
  const TargetCase& c = GetParam();
  Scratch scratch;
  ASSERT_TRUE(scratch.folder.isValid());
  // An ASSERT inside prepare returns from that function alone; the run below still goes ahead.
  c.prepare(scratch);
  const Outcome outcome = RunIn(scratch, c.arguments);
  EXPECT_EQ(outcome.status, c.status) << outcome.err;
  c.expect(scratch, outcome);
}

// Stands in for a setup with nothing to do, since calling an empty std::function throws.
void Nothing(const Scratch&) {}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// program starts.
void WriteOlder(const Scratch& scratch, const QString& name) {
  std::ofstream(scratch.Path(name).toStdString()) << "older\n";
}

// A refused combination of targets is found before any output: nothing on standard output, and the
// usage hint on standard error. The unused first parameter keeps the signature of
// TargetCase::expect.
void ExpectUsageError(const Scratch&, const Outcome& outcome) {
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("(uso: brevanto-cli --help)"), std::string::npos) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportTargets,
    ::testing::Values(
        TargetCase{"dash_is_standard_output",
                   Nothing,
                   {"--spice", "-"},
                   0,
                   [](const Scratch& s, const Outcome& o) {
                     EXPECT_TRUE(StartsWith(o.out, kNetlistStart)) << o.out.substr(0, 80);
                     EXPECT_EQ(o.out.find(kReportStart), std::string::npos);
                     // "-" must be taken as standard output and not as the name of a file to
                     // create.
                     EXPECT_FALSE(s.Info("-").exists());
                   }},
        // `--touchstone out.txt > out.txt`: the data goes through the descriptor, the
        // report is not printed, and out.txt is still the file standard output writes.
        TargetCase{"standard_outputs_own_file",
                   Nothing,
                   {"--touchstone", "out.txt"},
                   0,
                   [](const Scratch&, const Outcome& o) {
                     // o.out is the content of out.txt itself. Had the file been replaced by a new
                     // one or written from two places, the export would not stand alone at its
                     // start.
                     EXPECT_TRUE(StartsWith(o.out, kTouchstoneStart)) << o.out.substr(0, 80);
                     EXPECT_EQ(o.out.find(kReportStart), std::string::npos);
                   }},
        TargetCase{"standard_outputs_own_file_beside_json",
                   Nothing,
                   {"--json", "--touchstone", "out.txt"},
                   2,
                   ExpectUsageError},
        // Standard error's file keeps the netlist and, after it, the other file's reason.
        TargetCase{
            "standard_errors_own_file",
            Nothing,
            {"--spice", "err.txt", "--touchstone", "assente/rete.s2p"},
            3,
            [](const Scratch&, const Outcome& o) {
              // The netlist must come first and the message after it. A second opening of err.txt
              // from position 0 would let one overwrite the other. Status 3 marks the file that
              // could not be written.
              EXPECT_TRUE(StartsWith(o.err, kNetlistStart)) << o.err.substr(0, 80);
              EXPECT_NE(o.err.find("«assente/rete.s2p»: la cartella non esiste"), std::string::npos)
                  << o.err;
            }},
        TargetCase{"two_options_on_standard_output",
                   Nothing,
                   {"--spice", "-", "--touchstone", "-"},
                   2,
                   ExpectUsageError},
        TargetCase{"dash_beside_json", Nothing, {"--json", "--spice", "-"}, 2, ExpectUsageError},
        TargetCase{"same_file_twice",
                   Nothing,
                   {"--spice", "rete", "--touchstone", "rete"},
                   2,
                   [](const Scratch& s, const Outcome& o) {
                     ExpectUsageError(s, o);
                     // The clash is found before writing, so not even the first of the two options
                     // leaves a file.
                     EXPECT_FALSE(s.Info("rete").exists());
                   }},
        TargetCase{"same_new_file_spelled_twice",
                   [](const Scratch& s) { ASSERT_TRUE(QDir(s.folder.path()).mkdir("sotto")); },
                   {"--spice", "rete", "--touchstone", "sotto/../rete"},
                   2,
                   ExpectUsageError},
        TargetCase{"same_file_through_a_link",
                   [](const Scratch& s) {
                     WriteOlder(s, "rete.cir");
                     // The target is relative and is resolved from the link's own folder, so it
                     // leads to the file made just above.
                     ASSERT_EQ(::symlink("rete.cir", s.Path("collegamento").toUtf8()), 0);
                   },
                   {"--spice", "rete.cir", "--touchstone", "collegamento"},
                   2,
                   [](const Scratch& s, const Outcome& o) {
                     ExpectUsageError(s, o);
                     // The older text is intact, so the two names were recognised as one file
                     // before either export began.
                     EXPECT_EQ(s.Text("rete.cir"), "older\n");
                   }},
        TargetCase{"link_loop",
                   [](const Scratch& s) {
                     // Each link leads to the other, so following anello1 reaches no file and the
                     // system gives up with its error for too many links.
                     ASSERT_EQ(::symlink("anello2", s.Path("anello1").toUtf8()), 0);
                     ASSERT_EQ(::symlink("anello1", s.Path("anello2").toUtf8()), 0);
                     WriteOlder(s, "rete.s2p");
                   },
                   {"--touchstone", "rete.s2p", "--spice", "anello1"},
                   3,
                   [](const Scratch& s, const Outcome& o) {
                     EXPECT_NE(o.err.find("«anello1»: Troppi livelli di collegamenti simbolici"),
                               std::string::npos)
                         << o.err;
                     // The failed export must leave the link itself in place, not put a regular
                     // file there.
                     EXPECT_TRUE(s.Info("anello1").isSymLink());
                     // The failure of one export does not hold back the other: rete.s2p had
                     // "older" in it and now has the new data, although the status is 3.
                     EXPECT_TRUE(StartsWith(s.Text("rete.s2p"), kTouchstoneStart));
                   }},
        // A link to a regular file: the file it leads to is written, the link stays.
        TargetCase{"link_to_a_file",
                   [](const Scratch& s) {
                     WriteOlder(s, "rete.cir");
                     ASSERT_EQ(::symlink("rete.cir", s.Path("collegamento").toUtf8()), 0);
                   },
                   {"--spice", "collegamento"},
                   0,
                   [](const Scratch& s, const Outcome&) {
                     // Replacing the link with a new file would leave rete.cir with its older
                     // text; both checks together rule that out.
                     EXPECT_TRUE(s.Info("collegamento").isSymLink());
                     EXPECT_TRUE(StartsWith(s.Text("rete.cir"), kNetlistStart));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO with a reader is written in place: the reader gets the netlist, the FIFO stays.
TEST(SpecialTargets, FifoIsWrittenInPlace) {
  Scratch scratch;
  ASSERT_TRUE(scratch.folder.isValid());
  const QByteArray fifo = scratch.Path("tubo").toUtf8();
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  // The reader is opened before the run because opening a FIFO for writing waits until there is
  // one. O_NONBLOCK lets this open return although no writer exists yet.
  const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The program ends before anything is read, so the netlist has to fit in the pipe's buffer,
  // 65536 bytes by default on Linux. The open reader keeps those bytes after the writer has gone.
  const Outcome outcome = RunIn(scratch, {"--spice", "tubo"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  std::string got(65536, '\0');
  const ssize_t count = ::read(reader, got.data(), got.size());
  ::close(reader);
  // read gives -1 on an error and 0 when nothing was written. Both become an empty text, which
  // fails the check below.
  got.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  EXPECT_TRUE(StartsWith(got, kNetlistStart)) << got.substr(0, 80);
  struct stat node {};
  // lstat looks at the name itself without following a link, so a FIFO replaced by a link would be
  // noticed too.
  ASSERT_EQ(::lstat(fifo.constData(), &node), 0);
  EXPECT_TRUE(S_ISFIFO(node.st_mode));
}

// A character device (the null device's numbers, made in the scratch folder) is opened and
// written, never replaced by a regular file.
TEST(SpecialTargets, CharacterDeviceStaysADevice) {
  Scratch scratch;
  ASSERT_TRUE(scratch.folder.isValid());
  const QByteArray node = scratch.Path("nulla").toUtf8();
  // Making a device node takes a privilege that ordinary users and many containers lack, so the
  // test is skipped there instead of failing.
  if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "no CAP_MKNOD here: " << std::strerror(errno);
  }
  // --json may stand beside an export as long as the export does not go to standard output, which
  // the object needs for itself.
  const Outcome outcome = RunIn(scratch, {"--json", "--touchstone", "nulla"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out.front(), '{');
  struct stat after {};
  ASSERT_EQ(::lstat(node.constData(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
}

}  // namespace
}  // namespace brevanto::testing
