// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How brevanto-cli meets the system's signals and limits, so that each ends in one line
// of its own and a status instead of a silent abort or a file left behind:
// - SIGPIPE and SIGXFSZ are ignored: a write then fails with EPIPE or EFBIG and says so
//   (standard output still ends by SIGPIPE, see cli/standard_streams.h);
// - TERM, INT and HUP remove the temporary file of a write under way, then end the program
//   as the signal would have;
// - malloc's arenas and the threads' stacks are bounded, so the batch's memory is bounded
//   at any thread count and under a limit of address space;
// - too small a stack is refused at start;
// - Qt's messages are dropped, but a fatal one ends the program with one line, status 3,
//   and what standard output already holds written out.
#include <optional>
#include <string>

#include "cli/standard_streams.h"

namespace brevanto::cli {

// The stack the program asks for: the sheet's fonts and PDF, its deepest calls, need about
// 128 KiB; four times that leaves room for other fonts and libraries.
inline constexpr std::size_t kStackNeeded = 512 * 1024;
// Each thread of the batch, which runs the check on one row at a time.
inline constexpr std::size_t kThreadStack = 1024 * 1024;

// Raises a soft stack limit below the need, where the hard one allows; else says so on
// standard error and gives false. First in main, before any large object is on the stack.
bool EnsureStack();

// Sets up the signals, the memory and Qt's messages; out is standard output's buffer.
void GuardProcess(DescriptorBuffer& out);

// The line a stack limit gets (in bytes, RLIM_INFINITY for none), or nothing when it is
// enough; exposed for its test.
std::optional<std::string> StackLimitProblem(unsigned long long soft_limit);

// While one lives, what others write to standard error (Fontconfig's warnings) goes
// nowhere; the program's own fatal line still reaches the real standard error.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace brevanto::cli
