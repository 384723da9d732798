// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV batch: one design a row, read by a header that names the columns as the
// options (`modello`, then f, rl, cl, ls, xl, ro, lpar, rfc, l, po, in any order, in any
// case, and any of them left out); an empty cell is the option not given. The separator is
// ',', or ';' where the header line has ';' and no ','. Each row gives one output row: the
// input columns, the 19 field texts by control name, `messaggio`, and the check's figures
// at the band's ends and at f. A row that cannot be run (wrong number of cells, a bad
// `modello`, rfc without l, a cell that is no valid UTF-8 or holds a NUL, a record longer
// than kRecordLimit) still gets its row, with the reason.
//
// The rows stream: they are read, run on several threads and written as they come, in
// the input's order, in memory bounded by kRecordLimit and the number of threads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "check/design.h"
#include "formats/csv.h"

namespace brevanto::cli {

inline constexpr std::size_t kRecordLimit = 64 * 1024;

struct BatchOutcome {
  bool any_message = false;  // some row has a message
  // The header cannot be read (nothing was written), or the input failed part way (the
  // rows before it were written).
  std::optional<std::string> error;
};

// band: for every row; without it each row's default band around its f. threads: how many
// rows run at once (at least one; fewer when the system gives fewer). stop_input: called
// once out has failed, so that the input is read no further.
BatchOutcome RunBatch(
    formats::ByteSource input, std::ostream& out, const std::optional<check::Band>& band,
    unsigned threads, const std::function<void()>& stop_input = [] {});

// The threads a batch uses: BREVANTO_THREADS when it holds a whole number from 1 up, else
// one for each processor the program may run on; never more than kMostThreads.
inline constexpr unsigned kMostThreads = 64;
unsigned BatchThreads();

// "riga N: ", how a row's message starts; the line counts from 1 in 64 bits.
std::string RowPlace(std::int64_t line);

}  // namespace brevanto::cli
