// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/design.h"

#include <cmath>

namespace brevanto::check {

Band DefaultBand(double f) {
  return {(f * 95) / 100, (f * 105) / 100, kDefaultBandPoints};
}

BandFault FaultOf(const Band& band) {
  if (!(std::isfinite(band.from) && std::isfinite(band.to) && band.from > 0 &&
        band.from < band.to)) {
    return BandFault::Edges;
  }
  if (!(band.points >= kMinBandPoints && band.points <= kMaxBandPoints)) return BandFault::Points;
  // The last frequency is from + ((to − from)·(points − 1))/(points − 1): the largest product
  // and the largest frequency, since every step of the formula is monotonic in i.
  const int last = band.points - 1;
  if (!std::isfinite((band.to - band.from) * last) || !std::isfinite(BandFrequency(band, last))) {
    return BandFault::NotFinite;
  }
  // Monotonic rounding keeps the frequencies in order; a band too narrow for its points
  // rounds two neighbours to one double.
  double previous = band.from;
  for (int i = 1; i <= last; ++i) {
    const double f = BandFrequency(band, i);
    if (!(f > previous)) return BandFault::NotIncreasing;
    previous = f;
  }
  return BandFault::None;
}

bool IsValidBand(const Band& band) {
  return FaultOf(band) == BandFault::None;
}

double BandFrequency(const Band& band, int i) {
  return band.from + ((band.to - band.from) * i) / (band.points - 1);
}

}  // namespace brevanto::check
