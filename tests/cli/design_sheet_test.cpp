// SPDX-License-Identifier: GPL-3.0-or-later
// --scheda: the design sheet from a shell with no display at all, its figures found in the
// page's text as a person reading it finds them; not written without the check; a path
// that cannot be written is status 3; a usage error is status 2.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

#include "run_program.h"

namespace brevanto::testing {
namespace {

// Runs the command line program with --scheda in a temporary folder, turns the PDF it wrote back
// into text and looks for words and figures there. kTypical is a complete design to which a test
// adds its own options; RunCli gives back the status and both output streams, and PdfText reads
// the page. The status is checked before the page is read, so a failed run shows its own error
// text beside the missing figures. The later tests cover runs that must leave no sheet, the help
// line and the usage errors.
const QStringList kTypical{"--f", "144", "--rl", "5.5", "--cl", "-118"};
// No display of any kind, and no platform named: the program must choose one itself.
const QStringList kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// The "-" makes pdftotext write to its standard output, which is read once the process has ended.
// A tool that does not start, takes over 20 seconds or fails gives an empty text. A search for an
// expected word then fails as it should, but a check that a word is absent would pass, so such a
// check needs a positive one on the same text beside it.
std::string PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(BREVANTO_PDFTOTEXT, {path, "-"});
  if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) return {};
  return pdftotext.readAllStandardOutput().toStdString();
}

// The second page winds the coils as the options say.
TEST(DesignSheet, SecondPageBuildsThePartsAsGiven) {
  // The folder and the sheet in it are deleted when this object goes out of scope, so the page
  // must be read before the test returns. It also lets the tests share a file name without meeting
  // each other's sheets.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("scheda.pdf");
  const ProgramRun run = RunCli(
      kTypical + QStringList{"--po", "10", "--passo-l", "3", "--q-c1", "500", "--scheda", path}, {},
      "it_IT.UTF-8", kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = PdfText(path);
  // "passo 3" and "Q di C1 500" repeat options of this run. No option sets the Q of C2, so its
  // 1000 is the program's own value, printed beside the given one.
  for (const char* expected :
       {"Realizzazione dei componenti", "passo 3", "2,54", "Q di C1 500, Q di C2 1000",
        "Perdite a Po = 10 W", "Precisione dell'induttanza"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

// With the filter on, a third page holds the filter and the chain; off, there are two.
TEST(DesignSheet, ThirdPageForTheFilter) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("scheda.pdf");
  // Both runs share these options and the path, so --filtro is the only difference between them,
  // and the second sheet has to replace the first.
  const QStringList filter{"--po", "10", "--banda", "144:146:21", "--scheda", path};
  ProgramRun run =
      RunCli(kTypical + filter + QStringList{"--filtro"}, {}, "it_IT.UTF-8", kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string text = PdfText(path);
  // pdftotext ends each page with a form feed, so counting them counts the pages, the last one
  // included.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3) << text;
  // The run gives neither the number of elements nor the cut-off, so both figures here are what
  // the program chose for this design and band.
  EXPECT_NE(text.find("Filtro passa-basso, con il filtro a 7 elementi, fc 166,35 MHz"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Verdetto: entro il limite"), std::string::npos) << text;
  run = RunCli(kTypical + filter, {}, "it_IT.UTF-8", kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  text = PdfText(path);
  // A count of exactly 2 also proves that the text was read and that the three-page sheet of the
  // first run is gone; without it the absence checked next would prove nothing.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  EXPECT_EQ(text.find("Filtro passa-basso"), std::string::npos);
}

TEST(DesignSheet, WrittenWithoutADisplay) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("scheda.pdf");
  const ProgramRun run =
      RunCli(kTypical + QStringList{"--po", "10", "--banda", "140:148:5", "--scheda", path}, {},
             "it_IT.UTF-8", kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Sollecitazioni dei componenti"), std::string::npos)
      << "the report still comes out";
  const std::string text = PdfText(path);
  // Under it_IT the figures have a decimal comma, and negative ones the true minus sign, not the
  // hyphen typed in "-118". They are rounded for reading: for this same design the CSV batch gives
  // 55.3052 dB of return loss at f and a peak of 56.2692 V, which stand here as 55,31 and 56,3.
  for (const char* expected : {"Brevanto: scheda di progetto",
                               "modello del transistor: parallelo",
                               "144 MHz",
                               "5,5",
                               "−118",
                               "42,6",
                               "31,7",
                               "46,4",
                               "57,2",
                               "−31,3",
                               "10,5",
                               "2,21",
                               "4,090 + j2,402",
                               "55,31",
                               "56,3",
                               "44,0",
                               "67,8",
                               "1,67",
                               "0,192",
                               "41,68",
                               "30,70",
                               "Sollecitazioni dei componenti a Po = 10 W",
                               "da 140,0 a 148,0 MHz, 5 punti"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // The window's result pattern, with its point or comma, shows nowhere.
  for (const char* old : {"E+0", "E-0", "42.6"}) {
    EXPECT_EQ(text.find(old), std::string::npos) << old << "\n" << text;
  }
}

// One environment for the program: set holds NAME=value texts, unset holds bare names of variables
// to remove. GoogleTest finds PrintTo by its argument's type and prints the case's name in a
// failure instead of its raw bytes.
struct PlatformCase {
  const char* name;
  QStringList set;
  QStringList unset;
  friend void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }
};

class SheetPlatform : public ::testing::TestWithParam<PlatformCase> {};

// Whatever platform the environment names, the sheet is drawn offscreen with its texts, and
// nothing of Qt's own reaches standard error, not even under --json.
TEST_P(SheetPlatform, DrawsOffscreenAndSaysNothingOfItsOwn) {
  const PlatformCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("scheda.pdf");
  // The sheet and the JSON are asked for together because they go to different places: the JSON
  // alone must fill standard output, and standard error must stay empty.
  const ProgramRun run =
      RunCli(kTypical + QStringList{"--json", "--scheda", path}, {}, "C.UTF-8", c.unset, c.set);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("\"fields\""), std::string::npos) << run.out;
  EXPECT_NE(PdfText(path).find("Brevanto: scheda di progetto"), std::string::npos);
}

// Qt usually warns on standard error when XDG_RUNTIME_DIR is missing, which the first case would
// expose. The second names xcb with no display to open, so a program that obeyed it could not
// start. The third names a platform and leaves the other variables as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetPlatform,
    ::testing::Values(
        PlatformCase{"no_runtime_folder", {}, kNoDisplay + QStringList{"XDG_RUNTIME_DIR"}},
        PlatformCase{
            "xcb_without_a_display", {"QT_QPA_PLATFORM=xcb"}, {"DISPLAY", "WAYLAND_DISPLAY"}},
        PlatformCase{"minimal", {"QT_QPA_PLATFORM=minimal"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The series model takes --xl where the typical design has --cl, so the options are written out in
// full. Under C.UTF-8 the figures keep the decimal point, as in "49.5".
TEST(DesignSheet, SeriesModelNote) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("serie.pdf");
  const ProgramRun run = RunCli(
      {"--serie", "--f", "144", "--rl", "2.99", "--xl", "2.74", "--po", "10", "--scheda", path}, {},
      "C.UTF-8", kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = PdfText(path);
  for (const char* expected : {"modello del transistor: serie", "49.5", "29.98",
                               "Modello serie: alle frequenze diverse da f"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

// From a shell there is no button to press: the sheet names the option that gives Po.
TEST(DesignSheet, WithoutPoNamesTheOption) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("scheda.pdf");
  const ProgramRun run =
      RunCli(kTypical + QStringList{"--scheda", path}, {}, "C.UTF-8", kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string text = PdfText(path);
  // pdftotext breaks the text where the page breaks its lines, so the phrase may be split between
  // two of them. With blanks for line ends it is found wherever the wrap falls.
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_NE(text.find("con l'opzione --po"), std::string::npos) << text;
  EXPECT_EQ(text.find("Calcola Vce e Ic"), std::string::npos) << text;
}

TEST(DesignSheet, NotWrittenWithoutTheCheck) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("scheda.pdf");
  // With --ro 3 the design has no match, so there is no check to draw; the run ends with status 1
  // and must not leave even an empty file.
  const ProgramRun run = RunCli(kTypical + QStringList{"--ro", "3", "--scheda", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(QFile::exists(path));
}

TEST(DesignSheet, UnwritablePathIsStatusThree) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The folder "assente" is never made, so the program would have to create it to succeed; it must
  // report it missing instead.
  const QString path = folder.filePath("assente/scheda.pdf");
  const ProgramRun run =
      RunCli(kTypical + QStringList{"--scheda", path}, {}, "C.UTF-8", kNoDisplay);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("brevanto-cli: impossibile scrivere «" + path.toStdString() +
                         "»: la cartella non esiste\n"),
            std::string::npos)
      << run.err;
}

TEST(DesignSheet, InTheHelp) {
  // The blanks on both sides pin the option's own entry, with its FILE argument, and not a mention
  // of --scheda inside a sentence.
  EXPECT_NE(RunCli({"--help"}).out.find("  --scheda FILE "), std::string::npos);
}

// Two ways of giving no file name are told apart: "--scheda=" has an empty name, while a final
// "--scheda" has no argument after it. The whole of standard error is compared, so a second line
// or a changed hint fails.
TEST(DesignSheet, UsageErrors) {
  struct Case {
    QStringList arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"--csv", "-", "--scheda", "s.pdf"}, "--csv si usa da solo, o con --banda"},
      {kTypical + QStringList{"--scheda="}, "manca il nome di un file"},
      {kTypical + QStringList{"--scheda"}, "manca il testo dopo «--scheda»"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunCli(c.arguments);
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string("brevanto-cli: ") + c.error + " (uso: brevanto-cli --help)\n");
  }
}

}  // namespace
}  // namespace brevanto::testing
