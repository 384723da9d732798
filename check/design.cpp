// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/design.h"

#include <cmath>

namespace brevanto::check {

Band DefaultBand(double f) {
  return {(f * 95) / 100, (f * 105) / 100, kDefaultBandPoints};
}

bool IsValidBand(const Band& band) {
  if (!(std::isfinite(band.from) && std::isfinite(band.to) && band.from > 0 &&
        band.from < band.to && band.points >= kMinBandPoints && band.points <= kMaxBandPoints)) {
    return false;
  }
  // The last frequency is from + ((to − from)·(points − 1))/(points − 1): that product must
  // not overflow, or the sweep's frequencies would not be finite.
  return std::isfinite((band.to - band.from) * (band.points - 1));
}

double BandFrequency(const Band& band, int i) {
  return band.from + ((band.to - band.from) * i) / (band.points - 1);
}

}  // namespace brevanto::check
