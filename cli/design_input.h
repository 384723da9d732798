// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One design as a person would type it into the window: the model and, for each box
// option, the text typed or nothing (the box keeps its start-up text). The command-line
// options and a row of a CSV batch both fill one.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/transistor_model.h"

namespace brevanto::cli {

struct BoxOption {
  std::string_view name;              // the option without "--", and the CSV column
  std::string_view parallel_control;  // the box it fills in the parallel model
  std::string_view series_control;    // ... and in the series model
};

// In the order of the CSV columns after `modello`.
extern const std::array<BoxOption, 10> kBoxOptions;

// Positions in kBoxOptions and in DesignInput::texts.
namespace box {
enum Index : std::size_t { kF, kRl, kCl, kLs, kXl, kRo, kLpar, kRfc, kL, kPo };
}  // namespace box

struct DesignInput {
  TransistorModel model = TransistorModel::ParallelModel;
  std::array<std::optional<std::string>, kBoxOptions.size()> texts;

  // Given --rfc and --l, their texts are used as typed and sizing is skipped.
  bool SizesChokeAndInductor() const { return !texts[box::kRfc] && !texts[box::kL]; }
  bool ComputesPeakSwing() const { return texts[box::kPo].has_value(); }
};

// The control a box option fills in the input's model.
std::string_view BoxControl(const BoxOption& option, TransistorModel model);

}  // namespace brevanto::cli
