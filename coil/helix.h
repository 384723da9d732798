// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inductance of the helix itself: Neumann's integral along the wire's centre line, the
// wire's own section standing in by its geometric mean distance. With a = D/2, b = p/(2π),
// Φ = 2π·N and g = d/2 (at VHF the current flows on the wire's surface, whose GMD is its
// radius), in mm and nH:
//
//   L(N) = 0.2 · ∫₀^Φ (Φ − t)·(a²·cos t + b²) / √(4a²·sin²(t/2) + b²·t² + g²·s(t)) dt,
//
// s(t) = 1 within half a turn and 0 beyond: turns a turn or more apart interact as their
// centre lines do. The integrand peaks where two points of the wire come close: at t = 0
// (width g/a) and one, two… turns on (width m·p/a ≥ m·d/a), and steps at t = π. Each turn is
// cut into quarter turns, the quarters at both ends graded geometrically down to the width of
// the peak there, with eight Gauss–Legendre points on every panel: within 1e-9 of the
// integral for every coil of whole or partial turns the tests hold.
//
// The layout of the points depends on the wire and the former only, so a search over the
// pitch or the turns reuses it. Does not throw; every figure is finite or absent.
#include <optional>
#include <vector>

#include "coil/geometry.h"

namespace brevanto::coil {

// One point of the quadrature within a turn.
struct HelixNode {
  double angle = 0;   // t from the turn's start, rad
  double weight = 0;  // rad
  double cosine = 0;  // a²·cos t, mm²
  double offset = 0;  // 4a²·sin²(t/2), and g² within half a turn in the first turn, mm²
};

// The panels and points of the first turn and of each later one.
struct HelixLayout {
  double radius = 0;       // a, mm
  double first_width = 0;  // the width of the peak at t = 0, rad
  double later_width = 0;  // and one or more turns on, at the closest pitch
  std::vector<HelixNode> first;
  std::vector<HelixNode> later;
  std::vector<double> later_edges;  // the panels of a later turn, from 0 to 2π
};

// The layout for a geometry that keeps its rules (CheckGeometry); nothing when its
// figures leave the range of doubles.
std::optional<HelixLayout> LayoutFor(const Geometry& g);

// L (nH) of M whole turns at a pitch, its slope dL/dp (nH/mm) and its curvature d²L/dp²
// (nH/mm²), for the searches along the pitch; those not asked for are 0.
struct HelixValue {
  double l_nh = 0;
  double slope = 0;
  double curvature = 0;
};
enum class HelixOrder { kValue, kSlope, kCurvature };
std::optional<HelixValue> WholeTurnsInductance(const HelixLayout& layout, int turns, double pitch,
                                               HelixOrder order = HelixOrder::kCurvature);

// L(N) at one pitch for any real N ≥ 1. Each whole turn's share is summed once and kept,
// so a search over N costs about one integral over the turns it reaches.
class HelixAtPitch {
 public:
  HelixAtPitch(const HelixLayout& layout, double pitch);
  // Nothing for N < 1, N above kMostTurns or a figure out of range.
  std::optional<double> Inductance(double turns);

 private:
  bool Extend(int turns);
  std::optional<double> PartialTurn(int whole, double angle, double& t_share) const;

  const HelixLayout& layout_;
  double b_ = 0;
  // Running sums over the whole turns of ∫f and ∫t·f, the integrand without (Φ − t).
  std::vector<double> sum_f_{0};
  std::vector<double> sum_tf_{0};
};

}  // namespace brevanto::coil
