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
#include "filter/filter_design.h"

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

// The spurious-emission limit the chain's harmonics are held to.
enum class SpuriousRule {
  kItu,    // Radio Regulations, Appendix 3
  kUsa,    // 47 CFR 97.307
  kTyped,  // a number of dBc
};

struct SpuriousLimit {
  SpuriousRule rule = SpuriousRule::kItu;
  double dbc = 0;  // kTyped only
};

// The harmonic filter after the match (docs/filter.md): its inputs beyond the band, which
// is the check's own.
struct FilterInput {
  filter::FilterSpec wanted;
  double harmonics_below_db = 0;  // D: the transistor's harmonic currents below its fundamental
  SpuriousLimit limit;
};

// The Q of each part of the network when the losses enter the responses: a coil is
// jX + X/Q, a capacitor branch j(XC + XLpar) + |XC|/Q, at every frequency.
struct ResponseLosses {
  double q_l = 0;
  double q_rfc = 0;
  double q_c1 = 0;
  double q_c2 = 0;
  filter::ElementQualities filter;  // one a filter element
};

// What the responses evaluate beyond the match's own values, set by PrepareNetwork from the
// inputs: the filter as built between the load node and Ro, and the parts' losses.
struct Network {
  std::optional<filter::FilterDesign> filter;  // designed, or why not
  std::optional<filter::Ladder> ladder;        // the filter as built; absent: Ro at the load node
  std::optional<ResponseLosses> losses;        // absent: every response lossless
  // The losses were asked for but a coil has no Q (it cannot be wound): no response.
  bool losses_unavailable = false;
  bool prepared = false;
};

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
  // The harmonic filter after the match, off when absent, and the parts' losses in every
  // response, off by default.
  std::optional<FilterInput> filter;
  bool losses_in_response = false;
  Network network;  // PrepareNetwork fills it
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
