// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up_bench.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace brevanto::bench {

namespace {

constexpr int kStarts = 40;
// The probe writes its line to this descriptor of the child.
constexpr int kProbeFd = 3;
constexpr double kMemoryGoal = 1.10;
constexpr double kTimeGoal = 1.05;
// A start that has not painted by then hangs: a child that never writes, or a descendant
// still holding the pipe's write end, would otherwise keep the read waiting for ever.
constexpr int kStartTimeoutMs = 60000;

struct Program {
  const char* name;
  std::string path;
  std::vector<double> milliseconds;
  std::vector<double> kilobytes;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start of the program: the time to its first paint and its peak resident memory.
bool Start(Program& program, const std::string& probe) {
  int out[2];
  if (pipe(out) != 0) return false;
  std::vector<std::string> variables{"LD_PRELOAD=" + probe,
                                     "BREVANTO_PROBE_FD=" + std::to_string(kProbeFd)};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    if (!variable.starts_with("LD_PRELOAD=") && !variable.starts_with("BREVANTO_PROBE_FD=")) {
      variables.emplace_back(variable);
    }
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The read end first: it may itself be descriptor 3.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_adddup2(&actions, out[1], kProbeFd);
  char* argv[] = {program.path.data(), nullptr};
  pid_t pid = 0;
  const long long spawned_at = MonotonicNanoseconds();
  const int spawned = posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string line;
  std::array<char, 64> buffer{};
  bool timed_out = false;
  const long long deadline = spawned_at + kStartTimeoutMs * 1000000LL;
  for (;;) {
    const long long left_ms = (deadline - MonotonicNanoseconds()) / 1000000LL;
    pollfd ready{out[0], POLLIN, 0};
    const int polled = left_ms > 0 ? poll(&ready, 1, static_cast<int>(left_ms)) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) timed_out = true;
    if (polled <= 0) break;
    const ssize_t n = read(out[0], buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    line.append(buffer.data(), static_cast<std::size_t>(n));
    // The whole line is in; a descendant of the child may hold the write end open yet.
    if (line.find('\n') != std::string::npos) break;
  }
  close(out[0]);
  if (spawned != 0) return false;
  if (timed_out) {
    std::fprintf(stderr, "start-up: %s gave no first paint within %d s; stopped it\n", program.name,
                 kStartTimeoutMs / 1000);
    kill(pid, SIGKILL);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  // "<nanoseconds> <kB>"
  long long painted_at = 0;
  long peak = 0;
  const char* const last = line.data() + line.size();
  const auto [space, error] = std::from_chars(line.data(), last, painted_at);
  if (error != std::errc() || space == last || *space != ' ') return false;
  const auto [end, peak_error] = std::from_chars(space + 1, last, peak);
  if (peak_error != std::errc() || painted_at <= spawned_at || peak <= 0) return false;
  program.milliseconds.push_back(static_cast<double>(painted_at - spawned_at) * 1e-6);
  program.kilobytes.push_back(static_cast<double>(peak));
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

const char* Verdict(double ratio, double goal) {
  return ratio <= goal ? "within" : "above";
}

}  // namespace

bool CompareStartUps() {
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::string probe = (bin.parent_path() / "lib" / "libbrevanto-bench-probe.so").string();
  Program brevanto{"brevanto", (bin / "brevanto").string(), {}, {}};
  Program reference{"reference", (bin / "brevanto-bench-reference").string(), {}, {}};
  // In turns, each pair in the other order from the last: the machine's drift then weighs
  // on both alike.
  for (int i = 0; i < kStarts; ++i) {
    Program& first = i % 2 == 0 ? brevanto : reference;
    Program& second = i % 2 == 0 ? reference : brevanto;
    for (Program* program : {&first, &second}) {
      if (!Start(*program, probe)) {
        std::fprintf(stderr, "start-up: %s did not start and paint (%s, probe %s)\n", program->name,
                     program->path.c_str(), probe.c_str());
        return false;
      }
    }
  }
  const double time_ratio = Median(brevanto.milliseconds) / Median(reference.milliseconds);
  const double memory_ratio = Median(brevanto.kilobytes) / Median(reference.kilobytes);
  std::printf(
      "start-up to the first paint, median of %d each: brevanto %.2f ms, reference %.2f ms\n",
      kStarts, Median(brevanto.milliseconds), Median(reference.milliseconds));
  std::printf("peak resident memory, median: brevanto %.0f kB, reference %.0f kB\n",
              Median(brevanto.kilobytes), Median(reference.kilobytes));
  std::printf("start-up ratio: %.3f (%s the %.2f goal)  memory ratio: %.3f (%s the %.2f goal)\n",
              time_ratio, Verdict(time_ratio, kTimeGoal), kTimeGoal, memory_ratio,
              Verdict(memory_ratio, kMemoryGoal), kMemoryGoal);
  return true;
}

}  // namespace brevanto::bench
