// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_io.h"

#include <array>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/file_writer.h"

namespace brevanto::formats {

namespace {

// Writes an output file whole and offers an input file as a byte source that another thread can
// end. The InputFile constructor opens the descriptor and an event descriptor beside it; Source
// waits on both, and StopReading signals the second. Opening failures are stored, so Error has to
// be checked before Source is used.
std::string Impossible(std::string_view shown, std::string_view reason) {
  return "impossibile " + std::string(reason) + " " + std::string(shown);
}

// Why a file cannot be opened for reading: ENOENT is the file itself here, not a folder.
std::string ReadProblem(int error) {
  return error == ENOENT ? "il file non esiste" : SystemReason(error);
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view shown,
                                          std::string_view text) {
  if (std::optional<std::string> reason = WriteSystemFileWhole(path, text)) {
    return Impossible(shown, "scrivere") + ": " + *reason;
  }
  return std::nullopt;
}

InputFile::InputFile(const std::string& path, std::string_view shown, bool standard_input_closed)
    : shown_(shown) {
  if (path == "-") {
    if (standard_input_closed) {
      error_ = Impossible(shown_, "leggere") + ": standard input chiuso";
      return;
    }
    descriptor_ = 0;
  } else {
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) {
      error_ = Impossible(shown_, "leggere") + ": " + ReadProblem(errno);
      return;
    }
    // Opening a folder for reading succeeds on Linux, so it is refused here and not at the first
    // read.
    struct stat file {};
    if (::fstat(descriptor_, &file) == 0 && S_ISDIR(file.st_mode)) {
      error_ = Impossible(shown_, "leggere") + ": " + SystemReason(EISDIR);
      return;
    }
  }
  // Nothing reads this counter back, so once signalled it stays readable and the stop is
  // permanent.
  stop_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop_ < 0) error_ = Impossible(shown_, "leggere") + ": " + SystemReason(errno);
}

InputFile::~InputFile() {
  // Standard input, descriptor 0, is left open.
  if (descriptor_ > 0) ::close(descriptor_);
  if (stop_ >= 0) ::close(stop_);
}

ByteSource InputFile::Source() const {
  // The source copies the descriptor numbers, not their ownership: the InputFile must outlive it.
  const int descriptor = descriptor_;
  const int stop = stop_;
  return [descriptor, stop](char* data, std::size_t size) -> std::ptrdiff_t {
    while (true) {
      // Wait for bytes or for the stop, whichever comes first; a file is always ready.
      std::array<pollfd, 2> ready{{{descriptor, POLLIN, 0}, {stop, POLLIN, 0}}};
      if (::poll(ready.data(), ready.size(), -1) < 0) {
        if (errno == EINTR) continue;
        return -1;
      }
      // Checked before reading, so a stop wins even over bytes already waiting; the reader sees an
      // ordinary end, not an error.
      if (ready[1].revents != 0) return 0;
      const ssize_t count = ::read(descriptor, data, size);
      if (count >= 0) return count;
      // EAGAIN: a descriptor left non-blocking by another program; poll again.
      if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    }
  };
}

void InputFile::StopReading() const {
  const std::uint64_t one = 1;
  // An event descriptor takes writes of eight bytes, hence the 64-bit value.
  if (stop_ >= 0) static_cast<void>(::write(stop_, &one, sizeof(one)));
}

std::string InputFile::Named(std::string_view reason) const {
  return Impossible(shown_, "leggere") + ": " + std::string(reason);
}

}  // namespace brevanto::formats
