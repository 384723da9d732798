// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-layer air-core solenoid of round copper wire, as a builder winds it: the wire's
// diameter d, the former's (inner) diameter Di and the pitch p, centre to centre of
// adjacent turns, all in mm. Close-wound is p = d. The definitions of every coil figure
// are in docs/coil.md.
//
// Does not throw. Every division checks its divisor first; a figure is finite or absent.
namespace brevanto::coil {

struct Geometry {
  double wire = 0;    // d, mm
  double former = 0;  // Di, mm
  double pitch = 0;   // p, mm
};

// The rules an input must keep before any coil figure is worked out.
enum class InputRule {
  kKept,
  kWireNotPositive,     // d ≤ 0
  kFormerNotPositive,   // Di ≤ 0
  kPitchNotPositive,    // p ≤ 0
  kPitchBelowWire,      // p < d: the turns would overlap
  kPitchAboveDiameter,  // p > D = Di + d: the winding is no longer a solenoid
  kQualityNotPositive,  // a Q or a typed Qu ≤ 0
};

// The first rule the geometry breaks, in the order above; kKept when it keeps them all.
// A value that is not a number breaks the rule of its own box; an infinite d or Di is not
// positive, an infinite pitch is wider than D.
InputRule CheckGeometry(const Geometry& g);

// A capacitor's Q or a coil's typed Qu: a finite number > 0.
InputRule CheckQuality(double q);

// Why a target cannot be wound on a geometry; kWound when it can.
enum class CoilReason {
  kWound,
  kRefusedInput,       // the geometry or the typed Qu breaks an InputRule
  kTargetNotPositive,  // L or RFC ≤ 0 (or not a finite number)
  kLessThanOneTurn,    // even one turn gives more than the target
  kOutOfRange,         // more than kMostTurns, or a figure leaves the range of doubles
};

// Where the search for the turns gives up: ten thousand turns are no coil for this stage,
// and the helix integral grows with the turns it covers.
inline constexpr double kMostTurns = 10000;

// D = Di + d, the diameter of the current sheet through the wire's centres, mm.
double MeanDiameter(const Geometry& g);

// l = N·p, the winding's length (each turn owns one pitch), mm. Over the wire it is one
// wire diameter more.
double WindingLength(const Geometry& g, double turns);

// lw = N·√((π·D)² + p²), the wire in the winding without its leads, mm.
double WireLength(const Geometry& g, double turns);

}  // namespace brevanto::coil
