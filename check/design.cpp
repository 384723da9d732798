#include "check/design.h"

#include <cmath>

namespace brevanto::check {

Band DefaultBand(double f) {
  return {(f * 95) / 100, (f * 105) / 100, kDefaultBandPoints};
}

bool IsValidBand(const Band& band) {
  return std::isfinite(band.from) && std::isfinite(band.to) && band.from > 0 &&
         band.from < band.to && band.points >= kMinBandPoints && band.points <= kMaxBandPoints;
}

double BandFrequency(const Band& band, int i) {
  return band.from + ((band.to - band.from) * i) / (band.points - 1);
}

}  // namespace brevanto::check
