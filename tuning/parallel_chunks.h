// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds 0 … n − 1 cut into contiguous chunks, one a thread. Each chunk writes only its own
// result; the caller combines them in the chunks' order, so the figures are the same at
// any number of threads.
#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace brevanto::tuning {

struct Chunk {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// run(chunk, result) fills the chunk's result; it must touch no shared mutable state.
template <class Result, class Run>
std::vector<Result> RunInChunks(std::size_t n, unsigned threads, const Run& run) {
  const std::size_t count = std::max<std::size_t>(1, std::min<std::size_t>(threads, n));
  std::vector<Result> results(count);
  std::vector<Chunk> chunks(count);
  for (std::size_t c = 0; c < count; ++c) {
    chunks[c] = {(n * c) / count, (n * (c + 1)) / count};
  }
  if (count == 1) {
    run(chunks[0], results[0]);
    return results;
  }
  std::vector<std::thread> workers;
  workers.reserve(count - 1);
  for (std::size_t c = 1; c < count; ++c) {
    workers.emplace_back([&, c] { run(chunks[c], results[c]); });
  }
  run(chunks[0], results[0]);
  for (std::thread& w : workers) w.join();
  return results;
}

}  // namespace brevanto::tuning
