// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/design_input.h"

namespace brevanto::cli {

// Turns the texts of one design into values. Each run of check inputs is laid over its start-up
// texts and read as a whole, which gives either values or one refusal line led by the option or
// column at fault. A refused input's enum value is added to the first option of its run to find
// its row in kOptions, so the enums and the table must keep one order.
bool FillsInput(const OptionRow& row) {
  return row.kind == OptionKind::Box || row.kind == OptionKind::CheckInput;
}

std::string_view BoxControl(const OptionRow& row, TransistorModel model) {
  return model == TransistorModel::ParallelModel ? row.parallel_control : row.series_control;
}

namespace {

constexpr std::size_t OptionOf(BuildInput input) {
  return option::kBuildFirst + static_cast<std::size_t>(input);
}

// The texts of a run of check inputs that starts at option `first`: those given over the
// initial ones.
template <std::size_t N>
std::array<std::string, N> GivenTexts(const DesignInput& input, std::size_t first,
                                      std::array<std::string, N> texts) {
  // N, the size of the initial texts, sets how many options are read, so they must stand together
  // from `first` on. An option given as an empty text still counts as given and replaces the
  // initial one.
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<std::string>& given = input.texts[first + i];
    if (given) texts[i] = *given;
  }
  return texts;
}

}  // namespace

std::string OptionSpelling(const OptionRow& row, bool columns) {
  return columns ? std::string(row.csv_column) : "--" + std::string(row.name);
}

BuildTexts BuildTextsOf(const DesignInput& input) {
  return GivenTexts(input, option::kBuildFirst, InitialBuildTexts());
}

FilterTexts FilterTextsOf(const DesignInput& input) {
  FilterTexts texts = GivenTexts(input, option::kFilterFirst, InitialFilterTexts());
  std::string& order = texts[static_cast<std::size_t>(FilterInputField::kOrder)];
  // Only the exact text "auto" is translated; any other spelling reaches the reader as typed.
  if (order == "auto") order = kAutomaticOrder;
  return texts;
}

BuildOptions ReadBuildOptions(const DesignInput& input, bool columns) {
  BuildReading reading = ReadBuildInputs(BuildTextsOf(input));
  if (!reading.values) {
    const OptionRow& row = kOptions[OptionOf(reading.refused)];
    // The parts are read before the filter, so with both wrong only the part is reported. On a
    // refusal the values are mere defaults: look at the refusal first.
    return {{}, {}, OptionSpelling(row, columns) + ": " + reading.message};
  }
  FilterReading filter = ReadFilterInputs(FilterTextsOf(input));
  if (!filter.values) {
    const OptionRow& row =
        kOptions[option::kFilterFirst + static_cast<std::size_t>(filter.refused)];
    return {{}, {}, OptionSpelling(row, columns) + ": " + filter.message};
  }
  return {*reading.values, *filter.values, std::nullopt};
}

TuningTexts TuningTextsOf(const DesignInput& input) {
  return GivenTexts(input, option::kTuningFirst, InitialTuningTexts());
}

TuningOptions ReadTuningOptions(const DesignInput& input, bool columns) {
  TuningReading reading = ReadTuningInputs(TuningTextsOf(input));
  if (reading.values) return {*reading.values, std::nullopt};
  const OptionRow& row = kOptions[option::kTuningFirst + static_cast<std::size_t>(reading.refused)];
  return {{}, OptionSpelling(row, columns) + ": " + reading.message};
}

std::optional<std::array<std::string_view, 2>> UnpairedOptions(const DesignInput& input) {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    const OptionRow& row = kOptions[i];
    if (row.goes_with.empty()) continue;
    // The dereference relies on the static_assert in option_table.cpp that partners name each
    // other.
    const OptionRow& partner = *FindOption(row.goes_with);
    const std::size_t j = IndexOf(partner);
    // With j > i a pair is tested once, from its earlier row, which also puts the names in table
    // order. Presence counts, not content: an empty --rfc beside --l 5 is a whole pair.
    if (j > i && input.texts[i].has_value() != input.texts[j].has_value()) {
      return std::array<std::string_view, 2>{row.name, partner.name};
    }
  }
  return std::nullopt;
}

}  // namespace brevanto::cli
