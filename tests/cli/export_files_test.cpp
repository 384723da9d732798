// SPDX-License-Identifier: GPL-3.0-or-later
// --spice and --touchstone: written whole, only when the check exists, and an unwritable
// path is status 3 with the reason naming the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "run_program.h"

namespace brevanto::testing {
namespace {

const QStringList kTypical{"--f", "144", "--rl", "5.5", "--cl", "-118"};

std::string Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST(ExportFiles, WrittenWithNothingElseLeftInTheFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString netlist = folder.filePath("rete.cir");
  const QString touchstone = folder.filePath("rete.s2p");
  const ProgramRun run =
      RunCli(kTypical + QStringList{"--json", "--spice", netlist, "--touchstone", touchstone});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(Contents(netlist).find(".subckt brevanto_rete 1 2"), std::string::npos);
  EXPECT_NE(Contents(touchstone).find("\n# MHz S RI R 50\n"), std::string::npos)
      << Contents(touchstone);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"rete.cir", "rete.s2p"}));
}

TEST(ExportFiles, NotWrittenWithoutTheCheck) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString netlist = folder.filePath("rete.cir");
  const ProgramRun run = RunCli(kTypical + QStringList{"--ro", "3", "--spice", netlist});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(QFile::exists(netlist));
}

// Tests run as root, so a missing folder and a folder in the file's place stand for a
// path that cannot be written.
TEST(ExportFiles, UnwritablePathIsStatusThree) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct Case {
    const char* option;
    QString path;
    const char* reason;
  };
  const QString missing_folder = folder.filePath("assente/rete.cir");
  const Case cases[] = {
      {"--spice", missing_folder, "la cartella non esiste"},
      {"--touchstone", folder.path(), "è una cartella"},
  };
  for (const Case& c : cases) {
    for (const QStringList& output : {QStringList{}, QStringList{"--json"}}) {
      const ProgramRun run = RunCli(kTypical + output + QStringList{c.option, c.path});
      SCOPED_TRACE(c.option);
      EXPECT_EQ(run.status, 3);
      EXPECT_EQ(run.err, "brevanto-cli: impossibile scrivere «" + c.path.toStdString() +
                             "»: " + c.reason + "\n");
      EXPECT_FALSE(run.out.empty()) << "the report or the JSON still comes out";
    }
  }
  EXPECT_FALSE(QFile::exists(missing_folder));
}

}  // namespace
}  // namespace brevanto::testing
