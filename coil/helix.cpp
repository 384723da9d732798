// SPDX-License-Identifier: GPL-3.0-or-later
#include "coil/helix.h"

#include <array>
#include <cmath>

#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto::coil {

namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kQuarterTurn = kPi / 2;

// μ0/4π = 0.1 nH/mm, twice over for the two halves of the double integral.
constexpr double kNanohenriesPerMm = 0.2;

// Gauss–Legendre, eight points on [−1, 1]: the positive nodes and their weights.
constexpr std::array<double, 4> kNodes = {0.1834346424956498, 0.5255324099163290,
                                          0.7966664774136267, 0.9602898564975363};
constexpr std::array<double, 4> kWeights = {0.3626837833783620, 0.3137066458778873,
                                            0.2223810344533745, 0.1012285362903763};

// The edges of one turn's panels: quarter turns, the first graded from its start and the
// last toward its end, doubling from the width of the peak there.
std::vector<double> TurnEdges(double start_width, double end_width) {
  std::vector<double> edges{0};
  for (double e = start_width; e < kQuarterTurn; e = 2 * e) edges.push_back(e);
  edges.push_back(kQuarterTurn);
  edges.push_back(kPi);
  edges.push_back(3 * kQuarterTurn);
  std::vector<double> toward_end;
  for (double e = end_width; e < kQuarterTurn; e = 2 * e) toward_end.push_back(kTwoPi - e);
  for (auto it = toward_end.rbegin(); it != toward_end.rend(); ++it) edges.push_back(*it);
  edges.push_back(kTwoPi);
  return edges;
}

// The integrand's parts that do not depend on the pitch, at angle t of a turn. One sine
// gives both: cos t = 1 − 2·sin²(t/2), exact to a unit of a² where it is added to b².
HelixNode NodeAt(double t, double weight, double a2, double g2) {
  const double half_sine = std::sin(t / 2);
  const double half_sine2 = half_sine * half_sine;
  const double offset = (4 * a2) * half_sine2;
  const double cosine = 1 - (2 * half_sine2);
  return {t, weight, a2 * cosine, t < kPi ? offset + g2 : offset};
}

// Eight points on [lo, hi].
template <typename Visit>
void PanelPoints(double lo, double hi, Visit visit) {
  const double half = (hi - lo) / 2;
  const double middle = lo + half;
  for (std::size_t k = 0; k < kNodes.size(); ++k) {
    const double step = half * kNodes[k];
    const double weight = half * kWeights[k];
    visit(middle - step, weight);
    visit(middle + step, weight);
  }
}

std::vector<HelixNode> TurnNodes(const std::vector<double>& edges, double a2, double g2) {
  std::vector<HelixNode> nodes;
  nodes.reserve((edges.size() - 1) * 2 * kNodes.size());
  for (std::size_t j = 0; j + 1 < edges.size(); ++j) {
    PanelPoints(edges[j], edges[j + 1],
                [&](double t, double w) { nodes.push_back(NodeAt(t, w, a2, g2)); });
  }
  return nodes;
}

// The integrand without (Φ − t) at absolute angle t: (a²·cos t + b²)/√(offset + b²·t²).
std::optional<double> Integrand(const HelixNode& node, double t, double b2) {
  const double q = node.offset + (b2 * (t * t));
  if (!(q > 0)) return std::nullopt;
  return (node.cosine + b2) / std::sqrt(q);
}

}  // namespace

std::optional<HelixLayout> LayoutFor(const Geometry& g) {
  if (CheckGeometry(g) != InputRule::kKept) return std::nullopt;
  const double a = MeanDiameter(g) / 2;
  const double radius_of_wire = g.wire / 2;
  if (!(std::isfinite(a) && a > 0)) return std::nullopt;
  HelixLayout layout;
  layout.radius = a;
  layout.first_width = radius_of_wire / a;
  layout.later_width = g.wire / a;
  // A peak narrower than the smallest double cannot be graded down to.
  if (!(layout.first_width > 0 && layout.later_width > 0)) return std::nullopt;
  const double a2 = a * a;
  const double g2 = radius_of_wire * radius_of_wire;
  if (!std::isfinite(4 * a2)) return std::nullopt;
  layout.first = TurnNodes(TurnEdges(layout.first_width, layout.later_width), a2, g2);
  layout.later_edges = TurnEdges(layout.later_width, layout.later_width);
  layout.later = TurnNodes(layout.later_edges, a2, 0);
  return layout;
}

namespace {

// L, and its derivatives along the pitch up to `Order`, of M whole turns.
template <int Order>
std::optional<HelixValue> WholeTurnsUpTo(const HelixLayout& layout, int turns, double pitch) {
  if (!(turns >= 1 && turns <= kMostTurns && std::isfinite(pitch) && pitch > 0)) {
    return std::nullopt;
  }
  const double b = pitch / kTwoPi;
  const double b2 = b * b;
  const double phi = kTwoPi * turns;
  double sum = 0;
  double slope_sum = 0;      // d/db of the same integral
  double curvature_sum = 0;  // d²/db²
  for (int m = 0; m < turns; ++m) {
    const std::vector<HelixNode>& nodes = m == 0 ? layout.first : layout.later;
    const double start = kTwoPi * m;
    for (const HelixNode& node : nodes) {
      const double t = start + node.angle;
      const double t2 = t * t;
      const double q = node.offset + (b2 * t2);
      if (!(q > 0)) return std::nullopt;
      const double r = 1 / std::sqrt(q);
      const double numerator = node.cosine + b2;
      const double lever = (phi - t) * node.weight;
      sum = sum + (lever * (numerator * r));
      if constexpr (Order >= 1) {
        // With N = a²cos t + b², r = 1/√q and u = t²·r²:
        // d/db (N·r) = b·r·(2 − N·u), d²/db² (N·r) = r·(2 − N·u − b²·u·(4 − 3·N·u)).
        const double u = t2 * (r * r);
        const double nu = numerator * u;
        slope_sum = slope_sum + (lever * ((b * r) * (2 - nu)));
        if constexpr (Order >= 2) {
          const double bend = (2 - nu) - ((b2 * u) * (4 - (3 * nu)));
          curvature_sum = curvature_sum + (lever * (r * bend));
        }
      }
    }
  }
  // db/dp = 1/(2π)
  const double l_nh = kNanohenriesPerMm * sum;
  const double slope = (kNanohenriesPerMm * slope_sum) / kTwoPi;
  const double curvature = ((kNanohenriesPerMm * curvature_sum) / kTwoPi) / kTwoPi;
  if (!(std::isfinite(l_nh) && std::isfinite(slope) && std::isfinite(curvature))) {
    return std::nullopt;
  }
  return HelixValue{l_nh, slope, curvature};
}

}  // namespace

std::optional<HelixValue> WholeTurnsInductance(const HelixLayout& layout, int turns, double pitch,
                                               HelixOrder order) {
  switch (order) {
    case HelixOrder::kValue: return WholeTurnsUpTo<0>(layout, turns, pitch);
    case HelixOrder::kSlope: return WholeTurnsUpTo<1>(layout, turns, pitch);
    case HelixOrder::kCurvature: break;
  }
  return WholeTurnsUpTo<2>(layout, turns, pitch);
}

HelixAtPitch::HelixAtPitch(const HelixLayout& layout, double pitch)
    : layout_(layout), b_(pitch / kTwoPi) {}

bool HelixAtPitch::Extend(int turns) {
  const double b2 = b_ * b_;
  while (static_cast<int>(sum_f_.size()) - 1 < turns) {
    const int m = static_cast<int>(sum_f_.size()) - 1;
    const std::vector<HelixNode>& nodes = m == 0 ? layout_.first : layout_.later;
    const double start = kTwoPi * m;
    double f_share = 0;
    double tf_share = 0;
    for (const HelixNode& node : nodes) {
      const double t = start + node.angle;
      const std::optional<double> f = Integrand(node, t, b2);
      if (!f) return false;
      const double weighted = node.weight * *f;
      f_share = f_share + weighted;
      tf_share = tf_share + (t * weighted);
    }
    sum_f_.push_back(sum_f_.back() + f_share);
    sum_tf_.push_back(sum_tf_.back() + tf_share);
  }
  return true;
}

// ∫f and ∫t·f over the first `angle` of the turn after `whole` whole turns: the later
// turn's panels up to that angle, the one it cuts integrated afresh up to it.
std::optional<double> HelixAtPitch::PartialTurn(int whole, double angle, double& t_share) const {
  const double b2 = b_ * b_;
  const double a2 = layout_.radius * layout_.radius;
  const double start = kTwoPi * whole;
  const std::vector<double>& edges = layout_.later_edges;
  const std::size_t per_panel = 2 * kNodes.size();
  double f_share = 0;
  t_share = 0;
  bool failed = false;
  const auto add = [&](const HelixNode& node) {
    const double t = start + node.angle;
    const std::optional<double> f = Integrand(node, t, b2);
    if (!f) {
      failed = true;
      return;
    }
    const double weighted = node.weight * *f;
    f_share = f_share + weighted;
    t_share = t_share + (t * weighted);
  };
  for (std::size_t j = 0; j + 1 < edges.size() && edges[j] < angle; ++j) {
    if (edges[j + 1] <= angle) {
      for (std::size_t k = 0; k < per_panel; ++k) add(layout_.later[(j * per_panel) + k]);
    } else {
      PanelPoints(edges[j], angle, [&](double t, double w) { add(NodeAt(t, w, a2, 0)); });
    }
  }
  if (failed) return std::nullopt;
  return f_share;
}

std::optional<double> HelixAtPitch::Inductance(double turns) {
  if (!(turns >= 1 && turns <= kMostTurns)) return std::nullopt;
  const double whole_turns = std::floor(turns);
  const int whole = static_cast<int>(whole_turns);
  if (!Extend(whole)) return std::nullopt;
  const double phi = kTwoPi * turns;
  double f_integral = sum_f_[static_cast<std::size_t>(whole)];
  double tf_integral = sum_tf_[static_cast<std::size_t>(whole)];
  const double fraction = turns - whole_turns;
  if (fraction > 0) {
    double tf_share = 0;
    const std::optional<double> f_share = PartialTurn(whole, kTwoPi * fraction, tf_share);
    if (!f_share) return std::nullopt;
    f_integral = f_integral + *f_share;
    tf_integral = tf_integral + tf_share;
  }
  // ∫(Φ − t)·f = Φ·∫f − ∫t·f
  const double l_nh = kNanohenriesPerMm * ((phi * f_integral) - tf_integral);
  if (!std::isfinite(l_nh)) return std::nullopt;
  return l_nh;
}

}  // namespace brevanto::coil
