// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/design_input.h"

namespace brevanto::cli {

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

}  // namespace

BuildTexts BuildTextsOf(const DesignInput& input) {
  BuildTexts texts = InitialBuildTexts();
  for (std::size_t i = 0; i < kBuildInputCount; ++i) {
    const std::optional<std::string>& given = input.texts[option::kBuildFirst + i];
    if (given) texts[i] = *given;
  }
  return texts;
}

FilterTexts FilterTextsOf(const DesignInput& input) {
  FilterTexts texts = InitialFilterTexts();
  for (std::size_t i = 0; i < kFilterInputCount; ++i) {
    const std::optional<std::string>& given = input.texts[option::kFilterFirst + i];
    if (given) texts[i] = *given;
  }
  std::string& order = texts[static_cast<std::size_t>(FilterInputField::kOrder)];
  if (order == "auto") order = kAutomaticOrder;
  return texts;
}

BuildOptions ReadBuildOptions(const DesignInput& input, bool columns) {
  const auto named = [columns](const OptionRow& row) {
    return columns ? std::string(row.csv_column) : "--" + std::string(row.name);
  };
  BuildReading reading = ReadBuildInputs(BuildTextsOf(input));
  if (!reading.values) {
    return {{}, {}, named(kOptions[OptionOf(reading.refused)]) + ": " + reading.message};
  }
  FilterReading filter = ReadFilterInputs(FilterTextsOf(input));
  if (!filter.values) {
    const OptionRow& row =
        kOptions[option::kFilterFirst + static_cast<std::size_t>(filter.refused)];
    return {{}, {}, named(row) + ": " + filter.message};
  }
  return {*reading.values, *filter.values, std::nullopt};
}

std::optional<std::array<std::string_view, 2>> UnpairedOptions(const DesignInput& input) {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    const OptionRow& row = kOptions[i];
    if (row.goes_with.empty()) continue;
    const OptionRow& partner = *FindOption(row.goes_with);
    const std::size_t j = IndexOf(partner);
    if (j > i && input.texts[i].has_value() != input.texts[j].has_value()) {
      return std::array<std::string_view, 2>{row.name, partner.name};
    }
  }
  return std::nullopt;
}

}  // namespace brevanto::cli
