// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-batch-bench: the CSV batch as a shell runs it, brevanto-cli reading a file and
// writing to /dev/null, on one thread and on all; rows per second and peak memory. The
// rows are a fixed mix of both models, with and without Po.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Two CSV files go to a scratch folder, the command line program runs once on each, one run after
// the other, and the elapsed times become rows per second. The first run is held to one thread
// through an environment variable, and the second has that variable removed. The runs differ in
// length, so only their rates are compared, not their times. Both files are deleted before the
// results are judged, and a failed run ends the program with status 1 and no figures.
extern char** environ;

namespace {

constexpr int kOneThreadRows = 50000;
constexpr int kAllThreadsRows = 300000;

// Four designs in turn, at frequencies that step through the band so no two rows are alike.
void WriteRows(const std::string& path, int rows) {
  std::ofstream file(path, std::ios::binary);
  file << "modello,f,rl,cl,xl,po\n";
  for (int i = 0; i < rows; ++i) {
    // Row 13 gets 145.3: 140 + 13 % 8 before the point and 13 % 10 after it.
    const std::string f = std::to_string(140 + i % 8) + "." + std::to_string(i % 10);
    // Each row keeps all six columns. A parallel row leaves xl empty, a series row leaves cl
    // empty, and the odd rows leave po empty.
    switch (i % 4) {
      case 0: file << "parallelo," << f << ",5.5,-118,,10\n"; break;
      case 1: file << "parallelo," << f << ",5.5,-118,,\n"; break;
      case 2: file << "serie," << f << ",2.99,,2.74,10\n"; break;
      default: file << "serie," << f << ",2.99,,2.74,\n"; break;
    }
  }
}

struct Measured {
  bool ok = false;
  double seconds = 0;
  long peak_kib = 0;
};

// A null thread count leaves the choice to the child. The result keeps ok false if the spawn or
// the wait fails, or if the child ends by a signal or a non-zero status.
Measured RunBatch(const std::string& input, const char* threads) {
  std::vector<std::string> words{BREVANTO_CLI, "--csv", input};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // An inherited setting is dropped, or it would limit the run on all threads and stand twice in
    // the run on one.
    if (std::string(*variable).rfind("BREVANTO_THREADS=", 0) != 0)
      variables.emplace_back(*variable);
  }
  if (threads != nullptr) variables.push_back(std::string("BREVANTO_THREADS=") + threads);
  // The pointers lead into the strings of the other vector, so they are taken only once it is
  // full: a later push_back could move the strings.
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The clock covers the child's whole life, from its spawning to its end, so process start-up
  // counts in the rate.
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  Measured measured;
  int status = 0;
  rusage usage{};
  if (spawned != 0 || ::wait4(child, &status, 0, &usage) != child) return measured;
  measured.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  measured.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Linux gives this peak in KiB, for the awaited child; main divides it by 1024.
  measured.peak_kib = usage.ru_maxrss;
  return measured;
}

// Counts the processors this process may run on, not those of the machine, so a run pinned to two
// reports 2. It falls back to 1 when the mask can't be read.
unsigned Processors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return 1;
  return static_cast<unsigned>(CPU_COUNT(&allowed));
}

}  // namespace

int main() {
  char folder[] = "/tmp/brevanto-batch-bench.XXXXXX";
  // The X's are replaced in place, which is why the folder name is a writable array.
  if (::mkdtemp(folder) == nullptr) return 1;
  const std::string small = std::string(folder) + "/one_thread.csv";
  const std::string large = std::string(folder) + "/all_threads.csv";
  WriteRows(small, kOneThreadRows);
  WriteRows(large, kAllThreadsRows);
  const Measured one = RunBatch(small, "1");
  const Measured all = RunBatch(large, nullptr);
  std::remove(small.c_str());
  std::remove(large.c_str());
  ::rmdir(folder);
  if (!one.ok || !all.ok || one.seconds <= 0 || all.seconds <= 0) {
    std::fprintf(stderr, "brevanto-batch-bench: brevanto-cli --csv did not end with status 0\n");
    return 1;
  }
  const unsigned processors = Processors();
  const double one_rate = kOneThreadRows / one.seconds;
  const double all_rate = kAllThreadsRows / all.seconds;
  std::printf("CSV batch, brevanto-cli --csv FILE > /dev/null, %u processors\n", processors);
  std::printf("  one thread   %7d rows  %6.2f s  %8.0f rows/s  peak %6.1f MB\n", kOneThreadRows,
              one.seconds, one_rate, static_cast<double>(one.peak_kib) / 1024.0);
  std::printf("  all threads  %7d rows  %6.2f s  %8.0f rows/s  peak %6.1f MB\n", kAllThreadsRows,
              all.seconds, all_rate, static_cast<double>(all.peak_kib) / 1024.0);
  // With 8 processors the figure to compare with is 4.80. It is printed only, and the exit status
  // does not depend on it.
  std::printf("  all / one = %.2f (0.6 x processors = %.2f)\n", all_rate / one_rate,
              0.6 * processors);
  return 0;
}
