// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_table.h"

namespace brevanto::cli {

namespace {

// Proves at compile time that the positions in option::Index, the rows of kOptions and the three
// lists of inputs agree, then finds rows by name and positions by row. Other code indexes the
// table by these constants and by offsets within a run, so a row moved in one place alone would
// tie a text to the wrong option; the static_asserts stop the build instead.
constexpr bool IndicesMatchNames() {
  using namespace option;
  // Each of the three runs is listed by its first option alone, hence the counts taken off and the
  // 3 added. An index left out of the list leaves an empty pair at the end, whose empty name fails
  // the comparison.
  constexpr std::array<std::pair<Index, std::string_view>,
                       kCount - kBuildInputCount - kFilterInputCount - kTuningInputCount + 3>
      kNames{{
          {kSeries, "serie"},
          {kF, "f"},
          {kRl, "rl"},
          {kCl, "cl"},
          {kLs, "ls"},
          {kXl, "xl"},
          {kRo, "ro"},
          {kLpar, "lpar"},
          {kRfc, "rfc"},
          {kL, "l"},
          {kPo, "po"},
          {kBuildFirst, "filo-l"},
          {kFilterFirst, "filtro"},
          {kBand, "banda"},
          {kJson, "json"},
          {kSpice, "spice"},
          {kTouchstone, "touchstone"},
          {kSheet, "scheda"},
          {kCsv, "csv"},
          {kHelp, "help"},
          {kVersion, "version"},
          {kTuningFirst, "scarto-rl"},
          {kTuning, "taratura"},
      }};
  for (const auto& [index, name] : kNames) {
    if (kOptions[index].name != name) return false;
  }
  return true;
}
static_assert(IndicesMatchNames(), "option::Index and kOptions are in different orders");

constexpr bool BuildInputsInOneRun() {
  for (std::size_t i = 0; i < kBuildInputCount; ++i) {
    const OptionRow& row = kOptions[option::kBuildFirst + i];
    // Comparing the column with the input's key checks the order within the run as well as its
    // length.
    if (row.kind != OptionKind::CheckInput || row.csv_column != kBuildInputs[i].key) return false;
  }
  return true;
}
static_assert(BuildInputsInOneRun(), "the options of the parts as built stand together");

constexpr bool FilterInputsInOneRun() {
  for (std::size_t i = 0; i < kFilterInputCount; ++i) {
    const OptionRow& row = kOptions[option::kFilterFirst + i];
    if (row.kind != OptionKind::CheckInput || row.csv_column != kFilterInputs[i].key) return false;
  }
  return true;
}
static_assert(FilterInputsInOneRun(), "the options of the harmonic filter stand together");

constexpr bool TuningInputsInOneRun() {
  for (std::size_t i = 0; i < kTuningInputCount; ++i) {
    const OptionRow& row = kOptions[option::kTuningFirst + i];
    if (row.kind != OptionKind::CheckInput || row.csv_column != kTuningInputs[i].key) return false;
  }
  return true;
}
static_assert(TuningInputsInOneRun(), "the options of the tuning stand together");

// A pair of options that go together names each other.
constexpr bool PartnersNameEachOther() {
  for (const OptionRow& row : kOptions) {
    if (row.goes_with.empty()) continue;
    // Stays false when no row has the partner's name, so a misspelt partner stops the build too.
    bool found = false;
    for (const OptionRow& partner : kOptions) {
      if (partner.name == row.goes_with) found = partner.goes_with == row.name;
    }
    if (!found) return false;
  }
  return true;
}
static_assert(PartnersNameEachOther(), "an option goes with one that does not go with it");

}  // namespace

const OptionRow* FindOption(std::string_view name) {
  for (const OptionRow& row : kOptions) {
    if (row.name == name) return &row;
    // A short name counts only for a one-letter argument; '\0' marks a row without one. The first
    // row that matches either way wins.
    if (name.size() == 1 && row.short_name != '\0' && name[0] == row.short_name) return &row;
  }
  return nullptr;
}

std::size_t IndexOf(const OptionRow& row) {
  // The subtraction holds only for a row inside kOptions, such as one from FindOption, not for a
  // copy.
  return static_cast<std::size_t>(&row - kOptions.data());
}

}  // namespace brevanto::cli
