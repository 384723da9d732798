#include "cli/band_text.h"

#include <array>
#include <cmath>

#include "entry/number_text.h"

namespace brevanto::cli {

namespace {

std::optional<double> ReadPart(std::string_view text) {
  if (text.empty() || !CheckNumberText(text)) return std::nullopt;
  return ReadNumber(text);
}

}  // namespace

std::optional<check::Band> ReadBand(std::string_view text) {
  std::array<std::optional<double>, 3> parts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t colon = text.find(':');
    const bool last = i + 1 == parts.size();
    if (last != (colon == std::string_view::npos)) return std::nullopt;
    parts[i] = ReadPart(text.substr(0, colon));
    if (!parts[i]) return std::nullopt;
    if (!last) text.remove_prefix(colon + 1);
  }
  const double points = *parts[2];
  if (points != std::floor(points) || points < check::kMinBandPoints ||
      points > check::kMaxBandPoints) {
    return std::nullopt;
  }
  const check::Band band{*parts[0], *parts[1], static_cast<int>(points)};
  // The last frequency is from + (to − from)·(points − 1)/(points − 1): its product must
  // not overflow, or the sweep's frequencies would not be finite.
  if (!check::IsValidBand(band) || !std::isfinite((band.to - band.from) * (band.points - 1))) {
    return std::nullopt;
  }
  return band;
}

}  // namespace brevanto::cli
