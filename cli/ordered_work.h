// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work items run on several threads and handed back in the order they were made: one thread
// makes the items, `workers` threads run them, and the calling thread takes the results in
// order. At most `2 * workers + 2` items are between being made and being taken, so memory
// stays bounded however many there are, and a slow taker holds the maker back.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace brevanto::cli {

template <class Item, class Result>
struct OrderedWork {
  // Gives the next item, or nullopt when there are no more. Runs on its own thread.
  std::function<std::optional<Item>()> make;
  // Runs on the worker threads, several at once: it must touch no shared mutable state.
  std::function<Result(Item&)> run;
  // Takes the results in order, on the calling thread; false stops the work.
  std::function<bool(Result&)> take;
  // Called on the calling thread before it waits for the next result (a chance to flush).
  std::function<void()> before_waiting = [] {};
};

template <class Item, class Result>
void RunInOrder(const OrderedWork<Item, Result>& work, unsigned workers) {
  if (workers == 0) workers = 1;
  const std::size_t capacity = 2 * std::size_t{workers} + 2;
  std::mutex mutex;
  std::condition_variable changed;
  // Slot i % capacity holds item i from being made to being taken.
  std::vector<std::optional<Item>> items(capacity);
  std::vector<std::optional<Result>> results(capacity);
  std::size_t made = 0;     // items made so far
  std::size_t started = 0;  // items a worker has taken up
  std::size_t taken = 0;    // results taken
  bool all_made = false;
  bool stopped = false;

  std::thread maker([&] {
    while (true) {
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopped || made - taken < capacity; });
        if (stopped) break;
      }
      std::optional<Item> item = work.make();
      std::lock_guard lock(mutex);
      if (!item) break;
      items[made % capacity] = std::move(item);
      ++made;
      changed.notify_all();
    }
    std::lock_guard lock(mutex);
    all_made = true;
    changed.notify_all();
  });

  std::vector<std::thread> runners;
  runners.reserve(workers);
  for (unsigned w = 0; w < workers; ++w) {
    runners.emplace_back([&] {
      while (true) {
        std::optional<Item> item;
        std::size_t index = 0;
        {
          std::unique_lock lock(mutex);
          changed.wait(lock, [&] { return stopped || started < made || all_made; });
          if (stopped || started == made) return;
          index = started++;
          item = std::move(items[index % capacity]);
          items[index % capacity].reset();
        }
        Result result = work.run(*item);
        std::lock_guard lock(mutex);
        results[index % capacity] = std::move(result);
        changed.notify_all();
      }
    });
  }

  while (true) {
    std::optional<Result> result;
    {
      std::unique_lock lock(mutex);
      if (!results[taken % capacity] && !(all_made && taken == made)) {
        lock.unlock();
        work.before_waiting();
        lock.lock();
      }
      changed.wait(lock, [&] { return results[taken % capacity] || (all_made && taken == made); });
      if (!results[taken % capacity]) break;
      result = std::move(results[taken % capacity]);
      results[taken % capacity].reset();
    }
    const bool go_on = work.take(*result);
    std::lock_guard lock(mutex);
    ++taken;
    changed.notify_all();
    if (!go_on) {
      stopped = true;
      break;
    }
  }
  maker.join();
  for (std::thread& runner : runners) runner.join();
}

}  // namespace brevanto::cli
