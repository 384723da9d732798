// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One design as a person would type it into the window: the model and, for each option
// that fills an input, the text typed or nothing (the box keeps its start-up text). The
// command-line options and a row of a CSV batch both fill one.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/transistor_model.h"
#include "cli/option_table.h"
#include "tuning/tuning_inputs.h"
#include "views/build_inputs.h"
#include "views/tuning_inputs.h"

namespace brevanto::cli {

struct DesignInput {
  TransistorModel model = TransistorModel::ParallelModel;
  // By position in kOptions; only the Box and CheckInput rows are ever set.
  std::array<std::optional<std::string>, kOptions.size()> texts;
  // --taratura, or a batch row's `taratura` 1: the tuning's figures too, on this many threads.
  bool tuning = false;
  unsigned tuning_threads = 1;

  // Given --rfc and --l, their texts are used as typed and sizing is skipped.
  bool SizesChokeAndInductor() const { return !texts[option::kRfc] && !texts[option::kL]; }
  bool ComputesPeakSwing() const { return texts[option::kPo].has_value(); }
};

// True for an option whose text a DesignInput keeps.
bool FillsInput(const OptionRow& row);

// The control a box option fills in the input's model.
std::string_view BoxControl(const OptionRow& row, TransistorModel model);

// The texts of the parts as built: the options given, the initial texts for the others.
BuildTexts BuildTextsOf(const DesignInput& input);

// The same for the harmonic filter; the two switches, given as options without a value, hold
// "1". The order's "auto" is the box's "automatico".
FilterTexts FilterTextsOf(const DesignInput& input);

// The parts as built, or the line that refuses one, led by the option that gave it
// ("--passo-l" or, with columns, "passo_l").
struct BuildOptions {
  BuildValues values;
  FilterValues filter;  // the harmonic filter and the losses switch
  std::optional<std::string> refusal;
};
BuildOptions ReadBuildOptions(const DesignInput& input, bool columns);

// "--passo-l" or, with columns, "passo_l".
std::string OptionSpelling(const OptionRow& row, bool columns);

// The texts of the tuning's inputs: the options given, the initial texts for the others.
TuningTexts TuningTextsOf(const DesignInput& input);

// The tuning's inputs, or the line that refuses one, led by its option or column.
struct TuningOptions {
  tuning::TuningInputs values;
  std::optional<std::string> refusal;
};
TuningOptions ReadTuningOptions(const DesignInput& input, bool columns);

// Two options that go together (--rfc and --l), one of them given without the other: their
// names in the table's order. Nothing when every such pair is given whole or not at all.
std::optional<std::array<std::string_view, 2>> UnpairedOptions(const DesignInput& input);

}  // namespace brevanto::cli
