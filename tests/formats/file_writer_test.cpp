// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer: a file is written whole or not at all, and a failure says why in
// the words the user reads.
#include "formats/file_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace brevanto::formats {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QFile old(Target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older");
  }
  QString Target() const { return folder_.filePath("rete.cir"); }
  // Nothing but the target in the folder: no temporary file is left behind.
  void ExpectOnlyTarget() const {
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"rete.cir"});
  }
  QTemporaryDir folder_;
};

TEST_F(FileWriterTest, WritesTheWholeTextOverAnOlderFile) {
  EXPECT_EQ(WriteFileWhole(Target(), std::string_view("* netlist\n")), std::nullopt);
  EXPECT_EQ(Contents(Target()), "* netlist\n");
  ExpectOnlyTarget();
}

// The temporary file is made private; the file that replaces the older one keeps its mode,
// and a new file gets the usual one (0666 less the umask).
TEST_F(FileWriterTest, KeepsTheOlderFilesPermissions) {
  ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), 0640), 0);
  ASSERT_EQ(WriteFileWhole(Target(), std::string_view("* netlist\n")), std::nullopt);
  struct stat written {};
  ASSERT_EQ(::stat(QFile::encodeName(Target()).constData(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777u, 0640u);

  const QString fresh = folder_.filePath("nuova.s2p");
  const mode_t mask = ::umask(022);
  ASSERT_EQ(WriteFileWhole(fresh, std::string_view("x")), std::nullopt);
  ::umask(mask);
  ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777u, 0644u);
}

TEST_F(FileWriterTest, ContentThatCannotBeMadeLeavesTheOlderFile) {
  const auto half_then_fail = [](QIODevice& device) {
    WriteBytes(device, "half");
    return false;
  };
  EXPECT_EQ(WriteFileWhole(Target(), half_then_fail), std::string(kContentNotMade));
  EXPECT_EQ(Contents(Target()), "older");
  ExpectOnlyTarget();
}

TEST_F(FileWriterTest, SaysWhyAPathCannotBeWritten) {
  // Tests run as root: a missing folder, a file where the path needs a folder, a folder in
  // the file's place and sysfs (which refuses new files even to root) stand for a path that
  // cannot be written.
  const struct {
    QString path;
    const char* reason;
  } cases[] = {
      {folder_.filePath("assente/rete.cir"), "la cartella non esiste"},
      {Target() + QStringLiteral("/rete.cir"),
       "una parte del percorso è un file, non una cartella"},
      {Target() + QStringLiteral("/sotto/rete.cir"),
       "una parte del percorso è un file, non una cartella"},
      {folder_.path(), "è una cartella"},
      {QStringLiteral("/sys/brevanto.cir"), "Permesso negato"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(WriteFileWhole(c.path, std::string_view("text")),
              std::optional<std::string>(c.reason));
  }
  EXPECT_EQ(Contents(Target()), "older");
}

// The older file's extended attributes stay on the file that replaces it, where the file
// system keeps them.
TEST_F(FileWriterTest, KeepsTheOlderFilesExtendedAttributes) {
  const std::string name = QFile::encodeName(Target()).toStdString();
  if (::setxattr(name.c_str(), "user.brevanto", "tenuto", 6, 0) != 0) {
    GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
  }
  ASSERT_EQ(WriteFileWhole(Target(), std::string_view("* netlist\n")), std::nullopt);
  std::array<char, 16> value{};
  EXPECT_EQ(::getxattr(name.c_str(), "user.brevanto", value.data(), value.size()), 6);
  EXPECT_EQ(std::string(value.data()), "tenuto");
  ExpectOnlyTarget();
}

// Where nothing is being written, the signal handlers' call removes nothing.
TEST_F(FileWriterTest, NoTemporaryFileToRemoveBetweenWrites) {
  ASSERT_EQ(WriteFileWhole(Target(), std::string_view("* netlist\n")), std::nullopt);
  RemoveTemporaryFileNow();
  EXPECT_EQ(Contents(Target()), "* netlist\n");
}

// Every reason a person may meet is said in Italian, not in the system's English.
TEST(SystemReason, SaysTheReasonsInItalian) {
  const struct {
    int error;
    const char* reason;
  } cases[] = {
      {EXDEV, "Collegamento non valido tra dispositivi"},
      {EMFILE, "Troppi file aperti"},
      {EPIPE, "Pipe interrotta"},
      {EFBIG, "File troppo grande"},
      {ENOMEM, "Memoria esaurita"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemReason(c.error), c.reason) << c.error;
}

}  // namespace
}  // namespace brevanto::formats
