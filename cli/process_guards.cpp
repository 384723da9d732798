// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/process_guards.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QtGlobal>

#include "cli/batch.h"
#include "formats/file_writer.h"

namespace brevanto::cli {

namespace {

// The program's standard error while QuietStandardError holds descriptor 2.
volatile std::sig_atomic_t error_descriptor = 2;
DescriptorBuffer* standard_output = nullptr;

void EndBySignal(int signal) {
  formats::RemoveTemporaryFileNow();
  struct sigaction usual {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  ::sigaction(signal, &usual, nullptr);
  // Blocked while this handler runs: it ends the program as soon as the handler returns.
  ::raise(signal);
}

void SetUpSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  for (const int ending : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction before {};
    // A signal the caller chose to ignore (nohup) stays ignored.
    if (::sigaction(ending, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    struct sigaction handled {};
    handled.sa_handler = EndBySignal;
    sigemptyset(&handled.sa_mask);
    ::sigaction(ending, &handled, nullptr);
  }
}

// Each of malloc's arenas takes 64 MiB of address space (128 MiB while it is being made)
// and keeps some memory of its own; by default there are up to eight a processor. The
// batch's threads get one each, so that they rarely wait for each other, up to
// kMostArenas, past which they share. Under a limit of address space there are only as
// many as fit: an arena that cannot be made sends every allocation of its thread to mmap,
// a hundred times slower.
constexpr std::size_t kMostArenas = 16;
constexpr unsigned long long kArenaSpace = 128ull * 1024 * 1024;

std::size_t ArenasThatFit() {
  rlimit space{};
  if (::getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY) return kMostArenas;
  // The address space the program already holds (its libraries, Qt's among them).
  unsigned long long pages = 0;
  const int statm = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (statm >= 0) {
    std::array<char, 64> text{};
    const ssize_t count = ::read(statm, text.data(), text.size());
    if (count > 0) std::from_chars(text.data(), text.data() + count, pages);
    ::close(statm);
  }
  const unsigned long long used = pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
  const unsigned long long limit = space.rlim_cur;
  const unsigned long long spare = limit > used ? limit - used : 0;
  return std::clamp<std::size_t>(static_cast<std::size_t>(spare / (2 * kArenaSpace)), 1,
                                 kMostArenas);
}

void BoundMemory() {
  // The main thread's, the reading thread's and one for each thread of rows.
  const std::size_t wanted = std::size_t{BatchThreads()} + 2;
  ::mallopt(M_ARENA_MAX, static_cast<int>(std::min(wanted, ArenasThatFit())));
  pthread_attr_t threads;
  if (::pthread_attr_init(&threads) != 0) return;
  if (::pthread_attr_setstacksize(&threads, kThreadStack) == 0) {
    ::pthread_setattr_default_np(&threads);
  }
  ::pthread_attr_destroy(&threads);
}

void WriteError(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(error_descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Standard error carries the program's own lines only: Qt's warnings (a missing
// XDG_RUNTIME_DIR, a font not found) would break that. A fatal error is the exception:
// Qt would abort after it, so it is said, and the program ends with status 3.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return;
  if (standard_output != nullptr) standard_output->pubsync();
  const std::string text = message.section('\n', 0, 0).toStdString();
  WriteError("brevanto-cli: errore di Qt: " + text + "\n");
  _exit(3);
}

}  // namespace

std::optional<std::string> StackLimitProblem(unsigned long long soft_limit) {
  if (soft_limit == RLIM_INFINITY || soft_limit >= kStackNeeded) return std::nullopt;
  return "stack di " + std::to_string(soft_limit / 1024) + " KiB, ne servono almeno " +
         std::to_string(kStackNeeded / 1024) + " KiB (ulimit -s)";
}

bool EnsureStack() {
  rlimit stack{};
  if (::getrlimit(RLIMIT_STACK, &stack) != 0 || !StackLimitProblem(stack.rlim_cur)) return true;
  // The main thread's stack grows up to the limit in force when it grows.
  if (stack.rlim_max == RLIM_INFINITY || stack.rlim_max >= kStackNeeded) {
    stack.rlim_cur = kStackNeeded;
    if (::setrlimit(RLIMIT_STACK, &stack) == 0) return true;
  }
  WriteError("brevanto-cli: " + *StackLimitProblem(stack.rlim_cur) + "\n");
  return false;
}

void GuardProcess(DescriptorBuffer& out) {
  standard_output = &out;
  qInstallMessageHandler(OnQtMessage);
  SetUpSignals();
  BoundMemory();
}

QuietStandardError::QuietStandardError() {
  const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (quiet < 0) return;
  saved_ = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
  if (saved_ >= 0 && ::dup2(quiet, 2) == 2) {
    error_descriptor = saved_;
  } else if (saved_ >= 0) {
    ::close(saved_);
    saved_ = -1;
  }
  ::close(quiet);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  ::dup2(saved_, 2);
  error_descriptor = 2;
  ::close(saved_);
}

}  // namespace brevanto::cli
