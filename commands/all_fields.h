// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of every field (the names are in entry/field_names.h).
#include <array>
#include <string_view>

#include "entry/field_names.h"

namespace brevanto::field {

// Every field, input boxes first, in the order the scenario driver lists them.
inline constexpr std::array<std::string_view, 19> kAll{
    kParallelRl, kSeriesRl,  kLoad,       kParallelCl,  kSeriesXl, kLpar, kChoke,
    kInductor,   kFrequency, kParallelLs, kOutputPower, kC1,       kC2,   kReq,
    kXeq,        kForwardR,  kForwardX,   kPeakVce,     kPeakIc};

}  // namespace brevanto::field
