// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/design_input.h"

#include "entry/field_names.h"

namespace brevanto::cli {

using namespace field;

// RL goes into the selected model's own box; the other model's values still go into their
// boxes, which the selected model does not read.
const std::array<BoxOption, 10> kBoxOptions{{
    {"f", kFrequency, kFrequency},
    {"rl", kParallelRl, kSeriesRl},
    {"cl", kParallelCl, kParallelCl},
    {"ls", kParallelLs, kParallelLs},
    {"xl", kSeriesXl, kSeriesXl},
    {"ro", kLoad, kLoad},
    {"lpar", kLpar, kLpar},
    {"rfc", kChoke, kChoke},
    {"l", kInductor, kInductor},
    {"po", kOutputPower, kOutputPower},
}};

std::string_view BoxControl(const BoxOption& option, TransistorModel model) {
  return model == TransistorModel::ParallelModel ? option.parallel_control : option.series_control;
}

}  // namespace brevanto::cli
