// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_writer.h"

#include <QBuffer>
#include <QFile>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevanto::formats {

namespace {

struct KnownReason {
  int error;
  std::string_view reason;
};

// The system's reasons a person meets when saving. A missing folder, a file where the path
// needs a folder and a folder in the file's place are said plainly, as a person would name
// them.
constexpr std::array<KnownReason, 14> kKnownReasons{{
    {ENOENT, "la cartella non esiste"},
    {ENOTDIR, "una parte del percorso è un file, non una cartella"},
    {EISDIR, "è una cartella"},
    {EACCES, "Permesso negato"},
    {EPERM, "Operazione non permessa"},
    {EROFS, "File system in sola lettura"},
    {ENOSPC, "Spazio esaurito sul dispositivo"},
    {EDQUOT, "Quota del disco superata"},
    {ENAMETOOLONG, "Nome del file troppo lungo"},
    {EIO, "Errore di input/output"},
    {ELOOP, "Troppi livelli di collegamenti simbolici"},
    {EFBIG, "File troppo grande"},
    {ENXIO, "Dispositivo o indirizzo inesistente"},
    {ETXTBSY, "File di testo occupato"},
}};

// Every byte, over short writes and interrupted calls; errno tells why when false.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A device or FIFO takes the bytes as they come: there is nothing to replace.
std::optional<std::string> WriteInPlace(const std::string& path, std::string_view text) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return SystemReason(errno);
  const bool written = WriteAll(descriptor, text);
  const int error = errno;
  if (::close(descriptor) != 0 && written) return SystemReason(errno);
  if (!written) return SystemReason(error);
  return std::nullopt;
}

// The permissions a new file gets: everyone's read and write, less the process's mask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666u & ~static_cast<unsigned>(mask));
}

// The text into a temporary file beside path, renamed over it once whole.
std::optional<std::string> ReplaceWhole(const std::string& path, std::string_view text,
                                        mode_t mode) {
  std::string temporary = path + ".XXXXXX";
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return SystemReason(errno);
  bool done =
      ::fchmod(descriptor, mode) == 0 && WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
  int error = errno;
  if (::close(descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (done) return std::nullopt;
  ::unlink(temporary.c_str());
  return SystemReason(error);
}

}  // namespace

std::string SystemReason(int error) {
  for (const KnownReason& known : kKnownReasons) {
    if (known.error == error) return std::string(known.reason);
  }
  return "errore di sistema (" + std::string(std::strerror(error)) + ")";
}

std::optional<std::string> WriteFileWhole(const QString& path,
                                          const std::function<bool(QIODevice&)>& fill) {
  QBuffer content;
  content.open(QIODevice::WriteOnly);
  if (!fill(content)) return std::string(kContentNotMade);
  const QByteArray& bytes = content.data();
  return WriteFileWhole(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<std::string> WriteFileWhole(const QString& path, std::string_view text) {
  const std::string name = QFile::encodeName(path).toStdString();
  if (name.empty()) return SystemReason(ENOENT);
  struct stat target {};
  if (::stat(name.c_str(), &target) != 0) {
    // A new file; a loop of links, or a folder on the way that is missing, is said here.
    if (errno != ENOENT) return SystemReason(errno);
    return ReplaceWhole(name, text, NewFileMode());
  }
  if (S_ISDIR(target.st_mode)) return SystemReason(EISDIR);
  if (!S_ISREG(target.st_mode)) return WriteInPlace(name, text);
  // The file the links lead to is replaced, so the links stay and still lead to it.
  char* real = ::realpath(name.c_str(), nullptr);
  if (real == nullptr) return SystemReason(errno);
  const std::string real_name(real);
  std::free(real);
  return ReplaceWhole(real_name, text, static_cast<mode_t>(target.st_mode & 07777u));
}

bool WriteBytes(QIODevice& device, std::string_view text) {
  const auto size = static_cast<qint64>(text.size());
  return device.write(text.data(), size) == size;
}

}  // namespace brevanto::formats
