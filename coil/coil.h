// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A target inductance wound on a geometry: every figure a builder needs, at the design
// frequency. The definitions, and the accuracy a user must be told, are in docs/coil.md.
//
// Does not throw. Every figure is finite or absent; a target that cannot be wound gives its
// reason and no figures.
#include <optional>

#include "coil/geometry.h"
#include "coil/whole_turns.h"

namespace brevanto::coil {

struct CoilFigures {
  double turns = 0;              // N, a real number ≥ 1
  double length = 0;             // mm, l = N·p
  double length_over_wire = 0;   // mm, l + d, as a builder measures it
  double wire = 0;               // mm, without the leads
  std::optional<double> c_self;  // pF
  std::optional<double> srf;     // MHz
  // At or above its self-resonance the coil is capacitive at f: it has no Rac, Qu or Qeff
  // of an inductor, and no loss as one.
  bool above_self_resonance = false;
  std::optional<double> r_dc;             // ohm, the wire's resistance to direct current
  std::optional<double> r_ac;             // ohm at f: computed, or from the typed Qu
  std::optional<double> qu;               // computed, or the typed one
  std::optional<double> q_eff;            // Qu·(1 − (f/SRF)²)
  std::optional<WholeTurns> fewer_turns;  // ⌊N⌋ ≥ 1 whole turns, when N is not whole
  std::optional<WholeTurns> more_turns;   // ⌈N⌉ whole turns
};

struct WoundCoil {
  CoilReason reason = CoilReason::kOutOfRange;
  CoilFigures figures;  // meaningful only when wound
  explicit operator bool() const { return reason == CoilReason::kWound; }
};

// The target (nH) wound on g for use at f (MHz). A typed Qu (measured) replaces the computed
// one, and Rac follows from it.
WoundCoil WindCoil(const Geometry& g, double target_nh, double f_mhz,
                   std::optional<double> typed_qu);

}  // namespace brevanto::coil
