// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's limits on the library: its lines counted past 2^31, its threads capped
// whatever BREVANTO_THREADS says, work that goes on with the threads it gets and a failure
// on a thread brought back to the caller; and the arguments kept as their bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "cli/argument_bytes.h"
#include "cli/batch.h"
#include "cli/ordered_work.h"

namespace brevanto::cli {
namespace {

// Feeding 2^31 lines would take minutes: the message is made from a 64-bit count, and the
// reader counts in that type (tests/formats/csv_test.cpp).
TEST(BatchLimits, RowPlacePastTwoToTheThirtyFirst) {
  EXPECT_EQ(RowPlace(2147483652), "riga 2147483652: ");
  EXPECT_EQ(RowPlace(1), "riga 1: ");
}

TEST(BatchLimits, ThreadsCappedForAnyNumberAsked) {
  const struct {
    const char* asked;
    unsigned threads;
  } cases[] = {
      {"1", 1},
      {"64", 64},
      {"65", kMostThreads},
      {"4294967296", kMostThreads},
      {"99999999999999999999999999", kMostThreads},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(::setenv("BREVANTO_THREADS", c.asked, 1), 0);
    EXPECT_EQ(BatchThreads(), c.threads) << c.asked;
  }
  ::unsetenv("BREVANTO_THREADS");
}

OrderedWork<int, int> Counting(int items, std::vector<int>& taken) {
  OrderedWork<int, int> work;
  auto next = std::make_shared<int>(0);
  work.make = [next, items]() -> std::optional<int> {
    if (*next == items) return std::nullopt;
    return (*next)++;
  };
  work.run = [](int& item) { return item * 2; };
  work.take = [&taken](int& result) {
    taken.push_back(result);
    return true;
  };
  return work;
}

// Out of memory on a worker: the work stops and the caller gets the exception, to end
// the program with one line instead of the runtime's abort.
TEST(BatchLimits, FailureOnAThreadComesBackToTheCaller) {
  std::vector<int> taken;
  OrderedWork<int, int> work = Counting(1000, taken);
  work.run = [](int& item) -> int {
    if (item == 500) throw std::bad_alloc();
    return item;
  };
  EXPECT_THROW(RunInOrder(work, 4), std::bad_alloc);
  EXPECT_LT(taken.size(), 1000u);
}

TEST(BatchLimits, ResultsInOrderOnAnyNumberOfThreads) {
  for (const unsigned threads : {1u, 3u, 64u}) {
    std::vector<int> taken;
    RunInOrder(Counting(500, taken), threads);
    ASSERT_EQ(taken.size(), 500u) << threads;
    for (int i = 0; i < 500; ++i) ASSERT_EQ(taken[static_cast<std::size_t>(i)], 2 * i);
  }
}

// The bytes of an argument come back as they were, valid UTF-8 or not; the text of a box
// is valid UTF-8 whatever its bytes.
TEST(ArgumentBytes, KeepsEveryByte) {
  const std::string cases[] = {"rete.cir",    "caf\xC3\xA9",          "caf\xE9.cir",
                               "\xFF\xFE",    "\xF0\x9F\x92\x80\xE9", "a\xC3",
                               "\xED\xA0\x80"};
  for (const std::string& bytes : cases) {
    EXPECT_EQ(ArgumentBytes(ArgumentText(bytes)), bytes);
  }
  EXPECT_EQ(ArgumentUtf8(ArgumentText("caf\xE9")), "caf\xEF\xBF\xBD");
  EXPECT_NE(ArgumentText("\xE9"), ArgumentText("\xE8"));
}

}  // namespace
}  // namespace brevanto::cli
