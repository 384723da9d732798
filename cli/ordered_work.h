// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work items run on several threads and handed back in the order they were made: one thread
// makes the items, `workers` threads run them, and the calling thread takes the results in
// order. At most `2 * workers + 2` items are between being made and being taken, so memory
// stays bounded however many there are, and a slow taker holds the maker back.
//
// Where the system gives fewer threads than asked (a limit of processes), the work goes on
// with those it could start, and on the calling thread alone when it gets none. An exception
// on any thread (out of memory) stops the work and is thrown again on the calling thread.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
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
  // Called when the work stops before make has given its last item, so that a make that
  // waits for input gives nullopt soon.
  std::function<void()> stop = [] {};
};

// Everything on the calling thread, one item at a time.
template <class Item, class Result>
void RunOneByOne(const OrderedWork<Item, Result>& work) {
  while (true) {
    work.before_waiting();
    std::optional<Item> item = work.make();
    if (!item) return;
    Result result = work.run(*item);
    if (!work.take(result)) {
      work.stop();
      return;
    }
  }
}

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

  std::exception_ptr failure;  // the first exception of a thread
  const auto fail = [&] {
    std::lock_guard lock(mutex);
    if (!failure) failure = std::current_exception();
    stopped = true;
    changed.notify_all();
  };

  const auto make = [&] {
    try {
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
    } catch (...) {
      fail();
    }
    std::lock_guard lock(mutex);
    all_made = true;
    changed.notify_all();
  };

  const auto run = [&] {
    try {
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
    } catch (...) {
      fail();
    }
  };

  std::vector<std::thread> runners;
  runners.reserve(workers);
  try {
    for (unsigned w = 0; w < workers; ++w) runners.emplace_back(run);
  } catch (const std::system_error&) {
    // Fewer threads than asked: those that started do the work.
  }
  std::thread maker;
  try {
    if (!runners.empty()) maker = std::thread(make);
  } catch (const std::system_error&) {
  }
  if (!maker.joinable()) {
    {
      std::lock_guard lock(mutex);
      stopped = true;
      changed.notify_all();
    }
    for (std::thread& runner : runners) runner.join();
    RunOneByOne(work);
    return;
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
      changed.wait(lock, [&] {
        return failure || results[taken % capacity] || (all_made && taken == made);
      });
      if (failure || !results[taken % capacity]) break;
      result = std::move(results[taken % capacity]);
      results[taken % capacity].reset();
    }
    bool go_on = false;
    try {
      go_on = work.take(*result);
    } catch (...) {
      fail();
    }
    std::lock_guard lock(mutex);
    ++taken;
    changed.notify_all();
    if (!go_on) {
      stopped = true;
      break;
    }
  }
  bool stop_making = false;
  {
    std::lock_guard lock(mutex);
    stop_making = stopped && !all_made;
  }
  if (stop_making) work.stop();
  maker.join();
  for (std::thread& runner : runners) runner.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace brevanto::cli
