// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_writer.h"

#include <QBuffer>
#include <QFile>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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
constexpr std::array<KnownReason, 20> kKnownReasons{{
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
    {EXDEV, "Collegamento non valido tra dispositivi"},
    {EMFILE, "Troppi file aperti"},
    {ENFILE, "Troppi file aperti nel sistema"},
    {EPIPE, "Pipe interrotta"},
    {ENOMEM, "Memoria esaurita"},
    {EAGAIN, "Risorsa temporaneamente non disponibile"},
}};

// The named temporary file of the write under way, for RemoveTemporaryFileNow. The program
// writes one file at a time; a signal handler reads the name only while it is complete.
std::array<char, PATH_MAX + 1> temporary_name{};
volatile std::sig_atomic_t temporary_named = 0;

void NameTemporary(const std::string& path) {
  if (path.size() >= temporary_name.size()) return;
  std::memcpy(temporary_name.data(), path.c_str(), path.size() + 1);
  std::atomic_signal_fence(std::memory_order_release);
  temporary_named = 1;
}

// The signals that end a program with the temporary file removed are held back between
// the call that gives the file its name and NameTemporary, so that none comes between.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ending, signal);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
  }
  ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

void ForgetTemporary() {
  temporary_named = 0;
  std::atomic_signal_fence(std::memory_order_release);
}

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

struct PathParts {
  std::string folder;  // "." for a bare name
  std::string name;
};

PathParts SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The name a new file is made under: a symbolic link that leads nowhere is followed to the
// name it gives, as the shell's `>` follows it, so that the link stays and leads to the file.
std::optional<std::string> NameToCreate(std::string path, int& error) {
  for (int links = 0; links < 40; ++links) {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0 || !S_ISLNK(file.st_mode)) return path;
    std::vector<char> target(static_cast<std::size_t>(file.st_size > 0 ? file.st_size : PATH_MAX) +
                             1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
      error = length < 0 ? errno : ENAMETOOLONG;
      return std::nullopt;
    }
    const std::string leads_to(target.data(), static_cast<std::size_t>(length));
    path = leads_to.starts_with('/') ? leads_to : SplitPath(path).folder + "/" + leads_to;
  }
  error = ELOOP;
  return std::nullopt;
}

// A temporary name beside path, never longer than the folder allows a name to be: the
// target's name, cut where it must be, and six random letters.
std::string TemporaryName(const std::string& path) {
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const PathParts parts = SplitPath(path);
  const long most = ::pathconf(parts.folder.c_str(), _PC_NAME_MAX);
  const std::size_t limit = most > 8 ? static_cast<std::size_t>(most) : NAME_MAX;
  std::array<unsigned char, 6> random{};
  if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
    // Without the kernel's random numbers, the clock and the process still tell writers apart.
    const auto seed = static_cast<unsigned long>(::getpid()) * 2654435761ul +
                      static_cast<unsigned long>(std::clock());
    for (std::size_t i = 0; i < random.size(); ++i) {
      random[i] = static_cast<unsigned char>(seed >> (8 * i));
    }
  }
  std::string suffix = ".";
  for (const unsigned char byte : random) suffix += kLetters[byte % kLetters.size()];
  const std::string name = parts.name.substr(0, limit - suffix.size()) + suffix;
  return (path.find('/') == std::string::npos ? std::string() : parts.folder + "/") + name;
}

// The older file's owner, group and extended attributes on the new one, so that root
// replacing another user's file leaves it theirs. A file system without extended
// attributes, or a caller who may not give a file away, keeps what it can.
void KeepOwnership(int descriptor, const std::string& older, const struct stat& old_file) {
  if (::fchown(descriptor, old_file.st_uid, old_file.st_gid) != 0) {
    static_cast<void>(::fchown(descriptor, static_cast<uid_t>(-1), old_file.st_gid));
  }
  const ssize_t size = ::listxattr(older.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::vector<char> names(static_cast<std::size_t>(size));
  const ssize_t listed = ::listxattr(older.c_str(), names.data(), names.size());
  if (listed <= 0) return;
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
    const char* name = names.data() + at;
    at += std::strlen(name) + 1;
    const ssize_t value_size = ::getxattr(older.c_str(), name, nullptr, 0);
    if (value_size < 0) continue;
    std::vector<char> value(static_cast<std::size_t>(value_size) + 1);
    const ssize_t got = ::getxattr(older.c_str(), name, value.data(), value.size());
    if (got < 0) continue;
    static_cast<void>(
        ::fsetxattr(descriptor, name, value.data(), static_cast<std::size_t>(got), 0));
  }
}

// The content into an open file, with its mode (and the older file's owner), made durable.
bool FillFile(int descriptor, std::string_view text, mode_t mode, const std::string& older,
              const struct stat* old_file) {
  if (old_file != nullptr) KeepOwnership(descriptor, older, *old_file);
  return ::fchmod(descriptor, mode) == 0 && WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
}

// A name for the file of descriptor beside path, under a fresh temporary name: the name
// given, or nothing with errno set.
std::optional<std::string> LinkUnderTemporaryName(int descriptor, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = TemporaryName(path);
    const EndingSignalsHeld held;
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      NameTemporary(temporary);
      return temporary;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Renames the temporary file over path; on failure removes it. errno tells why when false.
bool PutInPlace(const std::string& temporary, const std::string& path) {
  const bool renamed = ::rename(temporary.c_str(), path.c_str()) == 0;
  const int error = errno;
  if (!renamed) ::unlink(temporary.c_str());
  ForgetTemporary();
  errno = error;
  return renamed;
}

// The text into an unnamed file in path's folder, which gets its name only when whole: a
// signal, even SIGKILL, leaves nothing behind while it is written. Nothing when the file
// system cannot make such a file (the caller then writes a temporary file instead).
std::optional<std::optional<std::string>> WriteUnnamed(const std::string& path,
                                                       std::string_view text, mode_t mode,
                                                       const struct stat* old_file) {
  if (::access("/proc/self/fd", X_OK) != 0) return std::nullopt;
  const int descriptor =
      ::open(SplitPath(path).folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (descriptor < 0) return std::nullopt;
  bool done = FillFile(descriptor, text, mode, path, old_file);
  int error = errno;
  if (done && old_file == nullptr) {
    // A new file takes its name at once, unless another has taken it meanwhile.
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      ::close(descriptor);
      return std::optional<std::string>();
    }
    error = errno;
    done = error == EEXIST;
  }
  if (done) {
    const std::optional<std::string> temporary = LinkUnderTemporaryName(descriptor, path);
    done = temporary && PutInPlace(*temporary, path);
    error = errno;
  }
  ::close(descriptor);
  if (done) return std::optional<std::string>();
  return std::optional<std::string>(SystemReason(error));
}

// The text into a temporary file beside path, renamed over it once whole.
std::optional<std::string> WriteThroughTemporary(const std::string& path, std::string_view text,
                                                 mode_t mode, const struct stat* old_file) {
  int descriptor = -1;
  std::string temporary;
  {
    const EndingSignalsHeld held;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
      temporary = TemporaryName(path);
      descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) return SystemReason(errno);
    NameTemporary(temporary);
  }
  bool done = FillFile(descriptor, text, mode, path, old_file);
  int error = errno;
  if (::close(descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done) {
    done = PutInPlace(temporary, path);
    error = errno;
  } else {
    ::unlink(temporary.c_str());
    ForgetTemporary();
  }
  if (done) return std::nullopt;
  return SystemReason(error);
}

std::optional<std::string> ReplaceWhole(const std::string& path, std::string_view text, mode_t mode,
                                        const struct stat* old_file) {
  if (std::optional<std::optional<std::string>> unnamed =
          WriteUnnamed(path, text, mode, old_file)) {
    return *unnamed;
  }
  return WriteThroughTemporary(path, text, mode, old_file);
}

}  // namespace

void RemoveTemporaryFileNow() {
  if (temporary_named == 0) return;
  std::atomic_signal_fence(std::memory_order_acquire);
  ::unlink(temporary_name.data());
  temporary_named = 0;
}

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
  return WriteSystemFileWhole(QFile::encodeName(path).toStdString(), text);
}

std::optional<std::string> WriteSystemFileWhole(const std::string& system_path,
                                                std::string_view text) {
  if (system_path.empty()) return SystemReason(ENOENT);
  struct stat target {};
  if (::stat(system_path.c_str(), &target) != 0) {
    // A new file; a loop of links, or a folder on the way that is missing, is said here.
    if (errno != ENOENT) return SystemReason(errno);
    int error = 0;
    const std::optional<std::string> name = NameToCreate(system_path, error);
    if (!name) return SystemReason(error);
    return ReplaceWhole(*name, text, NewFileMode(), nullptr);
  }
  if (S_ISDIR(target.st_mode)) return SystemReason(EISDIR);
  if (!S_ISREG(target.st_mode)) return WriteInPlace(system_path, text);
  // The file the links lead to is replaced, so the links stay and still lead to it.
  char* real = ::realpath(system_path.c_str(), nullptr);
  if (real == nullptr) return SystemReason(errno);
  const std::string real_name(real);
  std::free(real);
  // Renaming needs only the folder's permission: the file's own says whether it may change.
  if (::faccessat(AT_FDCWD, real_name.c_str(), W_OK, AT_EACCESS) != 0) {
    return SystemReason(errno);
  }
  return ReplaceWhole(real_name, text, static_cast<mode_t>(target.st_mode & 07777u), &target);
}

bool WriteBytes(QIODevice& device, std::string_view text) {
  const auto size = static_cast<qint64>(text.size());
  return device.write(text.data(), size) == size;
}

}  // namespace brevanto::formats
