// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "formats/file_writer.h"

namespace brevanto::cli {

namespace {

// A pipe whose reader has gone: end as the default SIGPIPE would have, even when the
// parent left the signal ignored or blocked.
[[noreturn]] void EndByBrokenPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipe_signal, nullptr);
  std::raise(SIGPIPE);
  _exit(128 + SIGPIPE);
}

}  // namespace

DescriptorBuffer::DescriptorBuffer(int descriptor, bool closed)
    : descriptor_(descriptor), closed_(closed) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!Flush()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() {
  return Flush() ? 0 : -1;
}

bool DescriptorBuffer::Flush() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (error_ != 0) return false;
  if (size == 0) return true;
  if (closed_) {
    error_ = EBADF;
    return false;
  }
  return WriteAll(buffer_.data(), size);
}

bool DescriptorBuffer::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor_, data, size);
    if (written > 0) {
      data += written;
      size -= static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor left non-blocking by another program: wait until it takes more.
      pollfd ready{descriptor_, POLLOUT, 0};
      if (::poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
    }
    if (written < 0 && errno == EPIPE) EndByBrokenPipe();
    error_ = written < 0 ? errno : EIO;
    return false;
  }
  return true;
}

std::array<bool, 3> ReserveStandardDescriptors() {
  std::array<bool, 3> closed{};
  for (int descriptor = 0; descriptor < 3; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    closed[static_cast<std::size_t>(descriptor)] = true;
    // The lowest free number is this one, since those below it are open by now.
    const int reserved = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
    if (reserved != descriptor && reserved >= 0) ::close(reserved);
  }
  return closed;
}

// The file writer's words for the same errno, so a full disk reads the same everywhere. A
// descriptor open only for reading also refuses with EBADF, but is no closed one.
std::string DescriptorBuffer::Reason() const {
  if (closed_) return "descrittore chiuso";
  if (error_ == EBADF) {
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) return "descrittore aperto in sola lettura";
    return "descrittore chiuso";
  }
  return formats::SystemReason(error_);
}

int FinishStandardStreams(int status, DescriptorBuffer& out, DescriptorBuffer& err,
                          std::ostream& err_stream) {
  out.pubsync();
  if (out.Error() != 0) {
    err_stream << "brevanto-cli: impossibile scrivere su standard output: " << out.Reason() << "\n";
    status = 3;
  }
  err.pubsync();
  if (err.Error() != 0) status = 3;
  return status;
}

}  // namespace brevanto::cli
