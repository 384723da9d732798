// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tuning_figures.h"

namespace brevanto {

// These words are read by machines from the JSON, so they stay apart from the Italian ones of
// RangeSourceCell. None and a value outside the enumeration both give "none".
std::string_view RangeSourceKey(tuning::RangeSource source) {
  switch (source) {
    case tuning::RangeSource::Computed: return "computed";
    case tuning::RangeSource::Typed: return "typed";
    case tuning::RangeSource::None: break;
  }
  return "none";
}

std::string_view RangeSourceCell(tuning::RangeSource source) {
  switch (source) {
    case tuning::RangeSource::Computed: return "calcolato";
    case tuning::RangeSource::Typed: return "indicato";
    case tuning::RangeSource::None: break;
  }
  return "nessuno";
}

// Whatever is not Uniform reads as "normal", including a distribution added later.
std::string_view DistributionKey(tuning::Distribution distribution) {
  return distribution == tuning::Distribution::Uniform ? "uniform" : "normal";
}

}  // namespace brevanto
