// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/figures.h"

namespace brevanto {

// One style is chosen from all the sweep's frequencies together, so every row prints alike.
FrequencyStyle SweepStyle(const check::CheckReport& report) {
  std::vector<double> mhz;
  mhz.reserve(report.sweep.size());
  for (const check::MatchPoint& point : report.sweep) mhz.push_back(point.f);
  return FrequencyStyleOf(mhz);
}

std::string Placed(std::string_view pattern, std::string_view where) {
  constexpr std::string_view kPlace = "{}";
  std::string text;
  std::size_t from = 0;
  // The search resumes in the pattern, so inserted text is not searched again. "{}ª armonica
  // ({}f)" with "2" gives "2ª armonica (2f)".
  for (std::size_t at = pattern.find(kPlace); at != std::string_view::npos;
       at = pattern.find(kPlace, from)) {
    text.append(pattern.substr(from, at - from)).append(where);
    from = at + kPlace.size();
  }
  return text.append(pattern.substr(from));
}

}  // namespace brevanto
