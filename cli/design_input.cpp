// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/design_input.h"

namespace brevanto::cli {

bool FillsInput(const OptionRow& row) {
  return row.kind == OptionKind::Box || row.kind == OptionKind::CheckInput;
}

std::string_view BoxControl(const OptionRow& row, TransistorModel model) {
  return model == TransistorModel::ParallelModel ? row.parallel_control : row.series_control;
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
