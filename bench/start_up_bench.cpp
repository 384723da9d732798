// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up_bench.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "start_up_child.h"

extern char** environ;

namespace brevanto::bench {

namespace {

constexpr int kStarts = 20;

struct Starts {
  std::vector<double> seconds;
  std::vector<double> kilobytes;
};

Starts form_starts;
Starts reference_starts;
std::string program;

// Runs one child and reads its line; false when it failed.
bool StartChild(const std::string& window, double& seconds, double& kilobytes) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string flag = std::string(kChildFlag) + window;
  char* args[] = {program.data(), const_cast<char*>(flag.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string line;
  char buffer[128];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) line.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || status != 0) return false;
  long long nanoseconds = 0;
  long peak = 0;
  if (std::sscanf(line.c_str(), "%lld %ld", &nanoseconds, &peak) != 2) return false;
  seconds = double(nanoseconds) * 1e-9;
  kilobytes = double(peak);
  return true;
}

struct Window {
  std::string flag;  // the child's window: "form" or "reference"
  Starts* starts;
};

// Each iteration starts both windows, in turns, and times its own: the machine's drift
// then weighs on the two alike, and both pools of starts interleave.
void BM_StartUp(benchmark::State& state, Window timed, Window other) {
  bool timed_first = true;
  for (auto _ : state) {
    double seconds = 0, kilobytes = 0, other_seconds = 0, other_kilobytes = 0;
    const bool ok = timed_first ? StartChild(timed.flag, seconds, kilobytes) &&
                                      StartChild(other.flag, other_seconds, other_kilobytes)
                                : StartChild(other.flag, other_seconds, other_kilobytes) &&
                                      StartChild(timed.flag, seconds, kilobytes);
    if (!ok) {
      state.SkipWithError("the child process failed");
      return;
    }
    timed_first = !timed_first;
    state.SetIterationTime(seconds);
    timed.starts->seconds.push_back(seconds);
    timed.starts->kilobytes.push_back(kilobytes);
    other.starts->seconds.push_back(other_seconds);
    other.starts->kilobytes.push_back(other_kilobytes);
  }
  state.counters["peak_rss_kB"] = timed.starts->kilobytes.back();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

void RegisterStartUpBenchmarks(const char* argv0) {
  program = argv0;
#ifdef BREVANTO_BENCH_FORM1
  const Window form{"form", &form_starts};
  const Window reference{"reference", &reference_starts};
  for (const auto& [name, timed, other] : {std::tuple{"StartUp/Form1", form, reference},
                                           std::tuple{"StartUp/Reference", reference, form}}) {
    benchmark::RegisterBenchmark(name, BM_StartUp, timed, other)
        ->UseManualTime()
        ->Iterations(kStarts)
        ->Unit(benchmark::kMillisecond);
  }
#endif
}

void PrintStartUpSummary() {
  const double form_ms = Median(form_starts.seconds) * 1e3;
  const double reference_ms = Median(reference_starts.seconds) * 1e3;
  const double form_kb = Median(form_starts.kilobytes);
  const double reference_kb = Median(reference_starts.kilobytes);
  if (form_ms == 0 || reference_ms == 0 || reference_kb == 0) return;
  std::printf("start-up, median of %zu each: Form1 %.2f ms, reference %.2f ms\n",
              form_starts.seconds.size(), form_ms, reference_ms);
  std::printf("peak resident memory, median: Form1 %.0f kB, reference %.0f kB\n", form_kb,
              reference_kb);
  std::printf("start-up ratio: %.3f  memory ratio: %.3f\n", form_ms / reference_ms,
              form_kb / reference_kb);
}

}  // namespace brevanto::bench
