// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_io.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/file_writer.h"

#include <QFile>

namespace brevanto::formats {

namespace {

std::string Impossible(const std::string& path, std::string_view reason) {
  return "impossibile " + std::string(reason) + " «" + path + "»";
}

// Why a file cannot be opened for reading: ENOENT is the file itself here, not a folder.
std::string ReadProblem(int error) {
  return error == ENOENT ? "il file non esiste" : SystemReason(error);
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view text) {
  if (std::optional<std::string> reason = WriteFileWhole(QString::fromStdString(path), text)) {
    return Impossible(path, "scrivere") + ": " + *reason;
  }
  return std::nullopt;
}

InputFile::InputFile(const std::string& path, bool standard_input_closed) : path_(path) {
  if (path == "-") {
    if (standard_input_closed) {
      error_ = Impossible(path, "leggere") + ": standard input chiuso";
    } else {
      descriptor_ = 0;
    }
    return;
  }
  const std::string name = QFile::encodeName(QString::fromStdString(path)).toStdString();
  descriptor_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) {
    error_ = Impossible(path, "leggere") + ": " + ReadProblem(errno);
    return;
  }
  struct stat file {};
  if (::fstat(descriptor_, &file) == 0 && S_ISDIR(file.st_mode)) {
    error_ = Impossible(path, "leggere") + ": " + SystemReason(EISDIR);
  }
}

InputFile::~InputFile() {
  if (descriptor_ > 0) ::close(descriptor_);
}

ByteSource InputFile::Source() const {
  const int descriptor = descriptor_;
  return [descriptor](char* data, std::size_t size) -> std::ptrdiff_t {
    while (true) {
      const ssize_t count = ::read(descriptor, data, size);
      if (count >= 0 || errno == EINTR) {
        if (count >= 0) return count;
        continue;
      }
      if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
      // A descriptor left non-blocking by another program: wait until it has more.
      pollfd ready{descriptor, POLLIN, 0};
      if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return -1;
    }
  };
}

std::string InputFile::Named(std::string_view reason) const {
  return Impossible(path_, "leggere") + ": " + std::string(reason);
}

}  // namespace brevanto::formats
