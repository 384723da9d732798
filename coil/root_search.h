// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of a continuous function inside a bracket where it changes sign, by Brent's
// method: an inverse quadratic or secant step while it lands well inside the bracket and
// shrinks it fast enough, a halving otherwise. A coil's smooth L(N), L(p) and the velocity
// factor's equation need a handful of evaluations where halving needs some fifty.
//
// Does not throw. The result always lies inside the bracket, no step divides by zero, and
// the search stops after kMostRootSteps evaluations at the latest.
#include <cmath>
#include <optional>

namespace brevanto::coil {

inline constexpr int kMostRootSteps = 200;

// The ends of a bracket and the function's values there, of opposite signs (or one zero).
struct Bracket {
  double lo = 0;
  double f_lo = 0;
  double hi = 0;
  double f_hi = 0;
};

// The x in [lo, hi] where f changes sign, to `relative` of x: the bracket left around it is
// at most relative·|x| wide, or holds no double but its ends. `f` returns nothing where the
// function has no value, which ends the search without a result; so does a bracket whose
// ends do not differ in sign.
template <typename F>
std::optional<double> FindRoot(F f, const Bracket& bracket, double relative) {
  if (bracket.f_lo == 0) return bracket.lo;
  if (bracket.f_hi == 0) return bracket.hi;
  if ((bracket.f_lo < 0) == (bracket.f_hi < 0)) return std::nullopt;
  // b is the best estimate, c the other end of the bracket [b, c], a the previous b.
  double a = bracket.lo;
  double fa = bracket.f_lo;
  double b = bracket.hi;
  double fb = bracket.f_hi;
  double c = a;
  double fc = fa;
  double step = b - a;      // the step just taken
  double last_step = step;  // the one before it
  for (int i = 0; i < kMostRootSteps; ++i) {
    // Keep the root between b and c, with b the end nearer to it.
    if ((fb < 0) == (fc < 0)) {
      c = a;
      fc = fa;
      step = b - a;
      last_step = step;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      fa = fb;
      b = c;
      fb = fc;
      c = a;
      fc = fa;
    }
    const double tolerance = (relative * std::fabs(b)) / 2;
    const double half = (c - b) / 2;
    const double middle = b + half;
    if (fb == 0 || std::fabs(half) <= tolerance || !(middle != b && middle != c)) return b;

    // Here fb ≠ 0, fc differs from fb in sign (so is not zero) and |fa| > |fb| for a step.
    bool halve = true;
    if (std::fabs(last_step) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p = 0;
      double q = 0;
      if (a == c) {
        p = (2 * half) * s;  // secant
        q = 1 - s;
      } else {
        const double qa = fa / fc;  // inverse quadratic through a, b, c
        const double r = fb / fc;
        p = s * ((((2 * half) * qa) * (qa - r)) - ((b - a) * (r - 1)));
        q = ((qa - 1) * (r - 1)) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      // Accept the step only if it falls inside the bracket, short of its far end, and is
      // smaller than half the step before last, so the bracket keeps shrinking.
      const double inside = ((3 * half) * q) - std::fabs(tolerance * q);
      const double shrinking = std::fabs(last_step * q);
      if (std::isfinite(p) && std::isfinite(q) && q != 0 && (2 * p) < inside &&
          (2 * p) < shrinking) {
        last_step = step;
        step = p / q;
        halve = false;
      }
    }
    if (halve) {
      step = half;
      last_step = step;
    }
    a = b;
    fa = fb;
    if (std::fabs(step) > tolerance) {
      b = b + step;
    } else {
      b = b + (half > 0 ? tolerance : -tolerance);
    }
    // A step that leaves the open bracket (b, c) is replaced by its middle.
    const bool within = (c > a) ? (b > a && b < c) : (b < a && b > c);
    if (!within) {
      b = middle;
      step = half;
      last_step = step;
    }
    const std::optional<double> at_b = f(b);
    if (!at_b || std::isnan(*at_b)) return std::nullopt;
    fb = *at_b;
  }
  return b;
}

// A function's value and its slope at one point.
struct ValueAndSlope {
  double value = 0;
  double slope = 0;
};

// The same search for a function whose slope comes with its value at no extra cost: a
// Newton step while it lands inside the bracket and shrinks it at least as fast as halving
// would, a halving otherwise. A smooth function takes three to five evaluations where
// Brent's method takes eight. The same guarantees: the result lies inside the bracket, and
// the search stops after kMostRootSteps evaluations at the latest.
template <typename F>
std::optional<double> FindRootWithSlope(F f, const Bracket& bracket, double relative) {
  if (bracket.f_lo == 0) return bracket.lo;
  if (bracket.f_hi == 0) return bracket.hi;
  if ((bracket.f_lo < 0) == (bracket.f_hi < 0)) return std::nullopt;
  // The root lies between `below`, where f < 0, and `above`, where f > 0.
  double below = bracket.f_lo < 0 ? bracket.lo : bracket.hi;
  double above = bracket.f_lo < 0 ? bracket.hi : bracket.lo;
  // Start where the straight line through the ends crosses zero: inside the bracket.
  const double weight = bracket.f_lo / (bracket.f_lo - bracket.f_hi);
  double x = bracket.lo + ((bracket.hi - bracket.lo) * weight);
  if (!((x > bracket.lo && x < bracket.hi) || (x < bracket.lo && x > bracket.hi))) {
    x = bracket.lo + ((bracket.hi - bracket.lo) / 2);
  }
  double step = std::fabs(bracket.hi - bracket.lo);
  double last_step = step;
  for (int i = 0; i < kMostRootSteps; ++i) {
    const std::optional<ValueAndSlope> at_x = f(x);
    if (!at_x || std::isnan(at_x->value)) return std::nullopt;
    if (at_x->value == 0) return x;
    if (at_x->value < 0) {
      below = x;
    } else {
      above = x;
    }
    const double tolerance = (relative * std::fabs(x)) / 2;
    const double middle = below + ((above - below) / 2);
    if (std::fabs(above - below) <= 2 * tolerance || !(middle != below && middle != above)) {
      return x;
    }
    // Newton's step, if it stays inside the bracket and is less than half the step before
    // last, so the bracket keeps shrinking; a halving otherwise.
    const double newton = at_x->slope != 0 ? x - (at_x->value / at_x->slope) : middle;
    const bool inside =
        (below < above) ? (newton > below && newton < above) : (newton < below && newton > above);
    const double newton_step = std::fabs(newton - x);
    const bool take_newton = inside && std::isfinite(newton) && (2 * newton_step) < last_step;
    last_step = step;
    step = take_newton ? newton_step : std::fabs(middle - x);
    x = take_newton ? newton : middle;
    // A Newton step this small lands within the tolerance of the root.
    if (take_newton && step <= tolerance) return x;
  }
  return x;
}

}  // namespace brevanto::coil
