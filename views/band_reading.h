// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band of the check as a person types it: "Da" and "A" in MHz read like every
// number of the window (a point as decimal separator), "Punti" a whole number. A band is
// taken only when it is valid as a whole (0 < Da < A, 2 ≤ Punti ≤ 10001, frequencies that
// are finite and strictly increase); otherwise one Italian line says what is wrong.
#include <optional>
#include <string>
#include <string_view>

#include "check/design.h"

namespace brevanto {

// The box a refused band is refused for; kAll when the band as a whole is.
enum class BandBox { kNone, kFrom, kTo, kPoints, kAll };

struct BandReading {
  std::optional<check::Band> band;
  std::string_view message;  // set when band is not
  BandBox refused = BandBox::kNone;
};

BandReading ReadBand(std::string_view from, std::string_view to, std::string_view points);

// A band edge as a box shows it: at most six significant digits, with a point.
std::string BandEdgeText(double mhz);

}  // namespace brevanto
