// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-cli under faults, each run by a shell in a scratch folder of its own: a name
// that is no UTF-8, a link that leads nowhere, a file protected from writing, a signal or a
// size limit in the middle of a write, a reader that goes away, a limit of processes, of
// open files or of stack, an input that is standard output's file. Whatever happens, no
// other file is overwritten, no temporary file is left, and the end is one line of the
// program's own with its status.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "support/address_sanitizer.h"

namespace brevanto::testing {
namespace {

// What a case needs beside a shell, or it is skipped.
enum class Needs {
  kNothing,
  kNobody,      // root, to run the program as the unprivileged user nobody (setpriv)
  kRoot,        // root, to own files of another user
  kStrace,      // strace, to hold a system call while a signal is sent
  kNoSanitizer  // a limit of address space or of stack
};

struct FaultCase {
  const char* name;
  const char* setup;    // shell lines before the run, in the scratch folder
  const char* command;  // the run: $CLI is the program, $D a design; its status is the case's
  int status;
  // A text the one line on standard error holds; "" for no line at all.
  const char* error;
  // Shell lines after the run, true when the folder is as it must be. out.txt and err.txt
  // hold the run's standard output and error.
  const char* expect;
  Needs needs = Needs::kNothing;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

const FaultCase kCases[] = {
    // A path is bytes: é in Latin-1 is no UTF-8, and its file is neither U+FFFD's nor missing.
    {"NameNotUtf8IsItsOwnFile", "printf 'PRECIOUS\\n' > \"$(printf 'caf\\xef\\xbf\\xbd.cir')\"",
     "\"$CLI\" $D --spice \"$(printf 'caf\\xe9.cir')\"", 0, "",
     "[ \"$(cat \"$(printf 'caf\\xef\\xbf\\xbd.cir')\")\" = PRECIOUS ] && "
     "grep -q Brevanto \"$(printf 'caf\\xe9.cir')\"",
     Needs::kNothing},
    {"NameNotUtf8InTheCLocale", "", "LC_ALL=C \"$CLI\" $D --spice \"$(printf 'r\\xe9te.cir')\"", 0,
     "", "grep -q Brevanto \"$(printf 'r\\xe9te.cir')\"", Needs::kNothing},
    {"TwoNamesNotUtf8AreTwoFiles", "",
     "\"$CLI\" $D --spice \"$(printf '\\xe9')\" --touchstone \"$(printf '\\xe8')\"", 0, "",
     "grep -q Brevanto \"$(printf '\\xe9')\" && grep -q Brevanto \"$(printf '\\xe8')\"",
     Needs::kNothing},
    {"BatchNameNotUtf8IsRead", "printf 'f,rl,cl\\n144,5.5,-118\\n' > \"$(printf 'r\\xe9.csv')\"",
     "\"$CLI\" --csv \"$(printf 'r\\xe9.csv')\"", 0, "", "[ \"$(wc -l < out.txt)\" = 2 ]",
     Needs::kNothing},
    {"NameNotUtf8InAMessageIsEscaped", "", "\"$CLI\" $D --spice \"$(printf 'manca\\xe9/x.cir')\"",
     3, "impossibile scrivere «manca\\xE9/x.cir»: la cartella non esiste", "true", Needs::kNothing},

    // A link that leads nowhere is kept; the file it names is made, as `>` makes it.
    {"DanglingLinkKeptAndItsFileMade", "ln -s altrove.cir rete.cir", "\"$CLI\" $D --spice rete.cir",
     0, "", "[ -L rete.cir ] && grep -q Brevanto altrove.cir", Needs::kNothing},
    {"DanglingLinkIntoAMissingFolder", "ln -s manca/rete.cir rete.cir",
     "\"$CLI\" $D --spice rete.cir", 3, "la cartella non esiste",
     "[ -L rete.cir ] && [ ! -e manca ]", Needs::kNothing},

    // A file the caller may not write stays, though the folder may be written.
    {"WriteProtectedFileRefused", "chmod 0777 . && echo older > rete.cir && chmod 0444 rete.cir",
     "setpriv --reuid=nobody --regid=nogroup --clear-groups \"$CLI\" $D --spice rete.cir", 3,
     "impossibile scrivere «rete.cir»: Permesso negato", "[ \"$(cat rete.cir)\" = older ]",
     Needs::kNobody},
    {"RootKeepsTheOwnerOfAFileItReplaces", "echo older > rete.cir && chown nobody:nogroup rete.cir",
     "\"$CLI\" $D --spice rete.cir", 0, "",
     "grep -q Brevanto rete.cir && [ \"$(stat -c %U:%G rete.cir)\" = nobody:nogroup ]",
     Needs::kRoot},

    // A size limit fails the write (it does not kill the program), and leaves nothing.
    {"FileSizeLimit", "", "ulimit -f 16; exec \"$CLI\" $D --scheda scheda.pdf", 3,
     "impossibile scrivere «scheda.pdf»: File troppo grande", "[ ! -e scheda.pdf ] && true",
     Needs::kNothing},
    // A signal while the file is made durable (fsync held for a second) or named beside the
    // older one (linkat held): the temporary file goes, the older one stays, and the signal
    // ends the run.
    {"TermDuringTheWrite", "echo older > rete.cir",
     "set -m; strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=1000000 "
     "bash -c 'echo $$ > pid; exec \"$CLI\" $D --spice rete.cir' & "
     "until [ -s pid ]; do sleep 0.05; done; sleep 0.4; kill -TERM $(cat pid); { wait $!; } "
     "2>/dev/null",
     128 + 15, "", "[ \"$(cat rete.cir)\" = older ] && [ \"$(ls -A | wc -l)\" = 4 ]",
     Needs::kStrace},
    {"InterruptWhileTheFileIsNamed", "echo older > rete.cir",
     "set -m; strace -f -qq -o /dev/null -e trace=linkat -e inject=linkat:delay_enter=1000000 "
     "bash -c 'echo $$ > pid; exec \"$CLI\" $D --spice rete.cir' & "
     "until [ -s pid ]; do sleep 0.05; done; sleep 0.4; kill -INT $(cat pid); { wait $!; } "
     "2>/dev/null",
     128 + 2, "", "[ \"$(cat rete.cir)\" = older ] && [ \"$(ls -A | wc -l)\" = 4 ]",
     Needs::kStrace},
    {"HangupDuringANewFile", "",
     "set -m; strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=1000000 "
     "bash -c 'echo $$ > pid; exec \"$CLI\" $D --touchstone rete.s2p' & "
     "until [ -s pid ]; do sleep 0.05; done; sleep 0.4; kill -HUP $(cat pid); { wait $!; } "
     "2>/dev/null",
     128 + 1, "", "[ \"$(ls -A | wc -l)\" = 3 ]", Needs::kStrace},

    // Fewer processes than threads: the batch goes on with those it can start. (The leak
    // checker needs a thread of its own at the end, so it is left out here.)
    {"FewerThreadsThanAsked",
     "chmod 0777 . && printf 'f,rl,cl\\n144,5.5,-118\\n150,5.5,-118\\n' > righe.csv",
     "BREVANTO_THREADS=15 ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 setpriv "
     "--reuid=nobody --regid=nogroup --clear-groups "
     "prlimit --nproc=1 \"$CLI\" --csv righe.csv",
     0, "", "[ \"$(wc -l < out.txt)\" = 3 ]", Needs::kNobody},
    // Little address space: no slower than twice the usual, or status 3.
    {"LittleAddressSpaceKeepsTheSpeed",
     "printf 'modello,f,rl,cl,xl,po\\n' > righe.csv; for i in $(seq 500); do "
     "printf 'parallelo,14%d,5.5,-118,,10\\nserie,14%d,2.99,,2.74,\\n' $((i % 8)) $((i % 8)) "
     ">> righe.csv; done",
     "s=$(date +%s%N); BREVANTO_THREADS=1 \"$CLI\" --csv righe.csv > usual.csv; m=$(date +%s%N); "
     "bash -c 'ulimit -v 200000; BREVANTO_THREADS=1 exec \"$CLI\" --csv righe.csv'; e=$(date "
     "+%s%N); "
     "[ $((e - m)) -le $((2 * (m - s) + 200000000)) ] || echo \"slow: $((e - m)) ns\" >&2",
     0, "", "cmp -s out.txt usual.csv", Needs::kNoSanitizer},

    // Qt's fatal error (no descriptor left for its event loop) is one line; the report stays.
    {"QtFatalErrorIsOneLine", "",
     "for fd in $(ls /proc/$$/fd); do [ $fd -gt 2 ] && eval \"exec $fd>&-\"; done; "
     "ulimit -n 4; exec \"$CLI\" $D --scheda scheda.pdf",
     3, "brevanto-cli: errore di Qt: ",
     "grep -q 'Modello parallelo' out.txt && [ ! -e scheda.pdf ]", Needs::kNoSanitizer},
    // A FIFO whose reader goes before the page is written.
    {"FifoReaderGone", "mkfifo tubo",
     "(exec 3<tubo; sleep 0.3) & \"$CLI\" $D --scheda tubo; s=$?; wait; exit $s", 3,
     "impossibile scrivere «tubo»: Pipe interrotta", "true", Needs::kNothing},
    {"InputIsStandardOutputsFile", "printf 'f,rl,cl\\n144,5.5,-118\\n' > righe.csv",
     "ulimit -f 1024; \"$CLI\" --csv righe.csv >> righe.csv", 2,
     "«righe.csv» è anche il file dello standard output",
     "[ \"$(cat righe.csv)\" = \"$(printf 'f,rl,cl\\n144,5.5,-118')\" ]", Needs::kNothing},
    {"UsageErrorWithStandardOutputClosed", "", "\"$CLI\" --bogus >&-", 2,
     "opzione sconosciuta «--bogus»", "true", Needs::kNothing},

    // A record of 65,536 bytes is within the limit, before a line end as at the end: it is
    // read (and its Cl, padded with blanks, refused as the window refuses it).
    {"RecordOfTheLimitBeforeALineEnd",
     "printf 'f,rl,cl\\n144,5.5,-118%65524s\\n150,5.5,-118\\n' '' > righe.csv",
     "\"$CLI\" --csv righe.csv", 1, "",
     "! grep -q 'più lunga' out.txt && grep -q 'capacità di uscita' out.txt", Needs::kNothing},
    {"RecordOverTheLimitAtTheEnd", "printf 'f,rl,cl\\n144,5.5,-118%65525s' '' > righe.csv",
     "\"$CLI\" --csv righe.csv", 1, "", "grep -q 'riga 2: più lunga di 64 KiB' out.txt",
     Needs::kNothing},
    // A finished row is written while the next one is still coming.
    {"FinishedRowNotHeldBack", "",
     "s=$(date +%s%N); ( printf 'f,rl,cl\\n144,5.5,-118\\n14'; sleep 2; printf '4,5.5,-118\\n' ) "
     "| BREVANTO_THREADS=2 \"$CLI\" --csv - | { read -r h; read -r r; e=$(date +%s%N); "
     "cat > /dev/null; [ $((e - s)) -lt 1500000000 ] || echo \"late: $((e - s)) ns\" >&2; }",
     0, "", "true", Needs::kNothing},
    // Once standard output has failed, the input is not waited for.
    {"FailedOutputStopsReading", "",
     "( printf 'f,rl,cl\\n144,5.5,-118\\n'; sleep 3 ) | { s=$(date +%s%N); "
     "\"$CLI\" --csv - > /dev/full; t=$?; e=$(date +%s%N); "
     "[ $((e - s)) -lt 1500000000 ] || echo \"waited: $((e - s)) ns\" >&2; exit $t; }",
     3, "impossibile scrivere su standard output: Spazio esaurito sul dispositivo", "true",
     Needs::kNothing},

    // A name of 255 bytes, the longest a folder takes, is written.
    {"NameOfTheLongestLength", "", "\"$CLI\" $D --spice \"$(printf 'a%.0s' $(seq 251)).cir\"", 0,
     "", "grep -q Brevanto \"$(printf 'a%.0s' $(seq 251)).cir\"", Needs::kNothing},
    {"NewlineInAPathIsEscaped", "", "\"$CLI\" $D --spice \"$(printf 'manca\\nqui/rete.cir')\"", 3,
     "impossibile scrivere «manca\\nqui/rete.cir»: la cartella non esiste", "true",
     Needs::kNothing},
    {"LongPathCutInTheMessage", "", "\"$CLI\" $D --spice manca/$(printf 'b%.0s' $(seq 60)).cir", 3,
     "impossibile scrivere «manca/bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb…»: la cartella non esiste",
     "true", Needs::kNothing},
    {"ReadOnlyStandardOutput", "echo x > sola.txt", "\"$CLI\" $D 1< sola.txt", 3,
     "impossibile scrivere su standard output: descrittore aperto in sola lettura", "true",
     Needs::kNothing},
    {"FontconfigSaysNothing", "", "FONTCONFIG_FILE=/dev/null \"$CLI\" $D --scheda scheda.pdf", 0,
     "", "[ -s scheda.pdf ]", Needs::kNothing},

    // Too small a stack is said at start; a soft limit is raised where the hard one allows.
    // (The environment stays out: its strings are on the stack too.)
    {"StackOf16KiB", "", "exec env -i prlimit --stack=16384 \"$CLI\" $D", 3,
     "brevanto-cli: stack di 16 KiB, ne servono almeno 512 KiB (ulimit -s)", "true",
     Needs::kNoSanitizer},
    {"StackOf32KiB", "", "exec env -i prlimit --stack=32768 \"$CLI\" --csv -", 3, "stack di 32 KiB",
     "true", Needs::kNoSanitizer},
    {"SheetOnAStackOf64KiB", "",
     "exec env -i prlimit --stack=65536 \"$CLI\" $D --scheda scheda.pdf", 3, "stack di 64 KiB",
     "[ ! -e scheda.pdf ]", Needs::kNoSanitizer},
    {"SoftStackLimitRaised", "",
     "exec env -i prlimit --stack=16384: \"$CLI\" $D --scheda scheda.pdf", 0, "",
     "[ -s scheda.pdf ]", Needs::kNoSanitizer},
};

std::string FileText(const QString& path) {
  std::ifstream file(path.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Shell {
  int status = -1;
  std::string out;
};

// A shell's lines in folder, with the program and the design in its environment.
Shell RunShell(const QString& folder, const std::string& lines, bool to_files = false) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C.UTF-8");
  environment.insert("CLI", BREVANTO_CLI);
  environment.insert("D", "--f 144 --rl 5.5 --cl -118 --po 10");
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  process.setStandardInputFile(QProcess::nullDevice());
  if (to_files) {
    process.setStandardOutputFile(QDir(folder).filePath("out.txt"));
    process.setStandardErrorFile(QDir(folder).filePath("err.txt"));
  } else {
    process.setProcessChannelMode(QProcess::MergedChannels);
  }
  process.start("bash", {"-c", QString::fromStdString(lines)});
  Shell shell;
  if (!process.waitForStarted(10000)) return shell;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return shell;
  }
  shell.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  if (!to_files) shell.out = process.readAll().toStdString();
  return shell;
}

// Why a case cannot run here, or nothing.
std::optional<std::string> Unmet(Needs needs, const QString& folder) {
  const bool root = ::geteuid() == 0;
  switch (needs) {
    case Needs::kNothing: return std::nullopt;
    case Needs::kRoot:
      if (!root) return "needs root";
      return std::nullopt;
    case Needs::kNobody:
      if (!root) return "needs root, to run as nobody";
      if (RunShell(folder,
                   "setpriv --reuid=nobody --regid=nogroup --clear-groups "
                   "test -x \"$CLI\"")
              .status != 0) {
        return "nobody cannot run the program here";
      }
      return std::nullopt;
    case Needs::kStrace:
      if (RunShell(folder, "strace -qq -o /dev/null true").status != 0) return "no strace";
      return std::nullopt;
    case Needs::kNoSanitizer:
      if (kUnderAddressSanitizer) return "measures the sanitizer's memory and stack";
      return std::nullopt;
  }
  return std::nullopt;
}

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, EndsInOneLineAndLeavesNoOtherFileChanged) {
  const FaultCase& c = GetParam();
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString folder = scratch.path();
  if (const std::optional<std::string> why = Unmet(c.needs, folder)) GTEST_SKIP() << *why;
  const Shell setup = RunShell(folder, std::string("set -e; ") + c.setup);
  ASSERT_EQ(setup.status, 0) << setup.out;

  const Shell run = RunShell(folder, c.command, true);
  const std::string err = FileText(QDir(folder).filePath("err.txt"));
  EXPECT_EQ(run.status, c.status) << err;
  if (std::string_view(c.error).empty()) {
    EXPECT_EQ(err, "");
  } else {
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.starts_with("brevanto-cli: ")) << err;
  }
  const Shell expect = RunShell(folder, c.expect);
  EXPECT_EQ(expect.status, 0) << "not as expected after the run: " << c.expect << "\n"
                              << expect.out << RunShell(folder, "ls -la").out;
  // Nothing but the files each case names: no temporary file of any write.
  EXPECT_EQ(RunShell(folder, "ls -A | grep -E '\\.[A-Za-z0-9]{6}$'").out, "");
}

INSTANTIATE_TEST_SUITE_P(CliFaults, Faults, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace brevanto::testing
