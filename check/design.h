// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check: the network exactly as the window shows it, analysed over a band.
// A Design holds numbers only, read from the texts the user sees (three-digit RFC, L,
// C1, C2), so the check shows what building those values gives, rounding included.
// The definitions of every figure are in docs/check.md.
//
// Does not throw. Every division checks its divisor first, and every figure is finite or
// absent (std::optional): a point where the network cannot be evaluated is absent and
// the rest of a sweep still comes out.
#include <optional>

#include "calc/matching.h"
#include "coil/geometry.h"

namespace brevanto::check {

// A coil as it is wound, and its unloaded Q when the builder has measured it (it then
// replaces the computed one).
struct CoilInput {
  coil::Geometry geometry;   // mm
  std::optional<double> qu;  // typed, > 0
};

// 1 mm wire on a 6 mm former at a 2 mm pitch for L; 0.5 mm close-wound on 4 mm for the RFC;
// air or piston trimmers for C1 and C2.
inline constexpr coil::Geometry kDefaultLGeometry{1.0, 6, 2.0};
inline constexpr coil::Geometry kDefaultRfcGeometry{0.5, 4, 0.5};
inline constexpr double kDefaultCapacitorQ = 1000;

struct Design {
  TransistorParameters transistor;  // model, RL, CL, Ls or XL as typed
  double f = 0;                     // MHz, the design frequency
  double ro = 0;                    // ohm
  double lpar = 0;                  // nH, in series with C1 and with C2
  double rfc = 0;                   // nH
  double l = 0;                     // nH
  double c1 = 0;                    // pF
  double c2 = 0;                    // pF
  std::optional<double> po;         // W, for the part stress
  // How L and RFC are wound, and the capacitors' Q, for the coils and the losses.
  CoilInput l_coil{kDefaultLGeometry, std::nullopt};
  CoilInput rfc_coil{kDefaultRfcGeometry, std::nullopt};
  double q_c1 = kDefaultCapacitorQ;
  double q_c2 = kDefaultCapacitorQ;
};

// N frequencies from `from` to `to` (MHz), both ends included.
struct Band {
  double from = 0;
  double to = 0;
  int points = 0;
};

inline constexpr int kMinBandPoints = 2;
inline constexpr int kMaxBandPoints = 10001;
inline constexpr int kDefaultBandPoints = 21;

// f ± 5 %: from (f·95)/100 to (f·105)/100 in 21 points.
Band DefaultBand(double f);

// Why a band is not valid, tested in this order.
enum class BandFault {
  None,
  Edges,          // not 0 < from < to with both finite
  Points,         // not 2 ≤ points ≤ 10001
  NotFinite,      // a frequency of the band, or the product that makes it, overflows
  NotIncreasing,  // two neighbouring frequencies are the same double
};

BandFault FaultOf(const Band& band);

// FaultOf(band) is BandFault::None: the frequencies are finite and strictly increase.
bool IsValidBand(const Band& band);

// The i-th frequency: from + ((to − from)·i)/(points − 1).
double BandFrequency(const Band& band, int i);

}  // namespace brevanto::check
