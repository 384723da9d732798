// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV batch: one design a row, read by a header that names the columns as the
// options (`modello`, then f, rl, cl, ls, xl, ro, lpar, rfc, l, po, in any order and any
// of them left out); an empty cell is the option not given. Each row gives one output
// row: the input columns, the 19 field texts by control name, `messaggio`, and the
// check's figures at the band's ends and at f. A row that cannot be run (wrong number
// of cells, a bad `modello`, rfc without l) still gets its row, with the reason.
#include <optional>
#include <string>
#include <string_view>

#include "check/design.h"

namespace brevanto::cli {

struct BatchOutput {
  std::string csv;                   // the header and a row for each design
  bool any_message = false;          // some row has a message
  std::optional<std::string> error;  // the header cannot be read: nothing else is set
};

// band: for every row; without it each row's default band around its f.
BatchOutput RunBatch(std::string_view csv_text, const std::optional<check::Band>& band);

}  // namespace brevanto::cli
