// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/matching.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto {

std::optional<Complex> TransistorImpedance(const TransistorParameters& t, double w) {
  if (t.model == TransistorModel::SeriesModel) {
    // The series model is the impedance itself: w, cl and ls play no part in it.
    if (!AllFinite({t.rl, t.xl})) return std::nullopt;
    return Complex{t.rl, t.xl};
  }
  const std::optional<double> xcl = CapacitiveReactance(w, t.cl);
  const Complex zp = xcl ? ParallelImpedance({t.rl, 0}, {0, *xcl}) : Complex{t.rl, 0};
  const double xls = InductiveReactance(w, t.ls);
  const Complex zt{zp.re, zp.im + xls};
  // An absent CL is counted as 0 here, so that it does not fail the check.
  if (!AllFinite({xcl.value_or(0), zp.re, zp.im, xls, zt.im})) return std::nullopt;
  return zt;
}

// An RFC of 0 has no reactance and shorts the collector to ground, so Zc comes out as 0.
std::optional<Complex> CollectorImpedance(Complex zt, double rfc, double w) {
  const double xrfc = InductiveReactance(w, rfc);
  const Complex zc = ParallelImpedance(zt, {0, xrfc});
  if (!AllFinite({xrfc, zc.re, zc.im})) return std::nullopt;
  return zc;
}

std::optional<MatchResult> MatchCapacitors(Complex zc, double l, double ro, double lpar, double w) {
  MatchResult result;
  result.Req = zc.re;
  result.Xeq = zc.im + InductiveReactance(w, l);
  const double req = result.Req;
  const double xeq = result.Xeq;
  // NaN has to stop here: it would compare false in both tests below and slip through as a
  // matchable value.
  if (!AllFinite({req, xeq})) return std::nullopt;
  if (ro <= req) {
    result.no_match = NoMatch::ReqNotBelowRo;
    return result;
  }
  // Past this test 0 ≤ Req < Ro holds, so Ro is positive and the square root below has a valid
  // argument.
  if (req < 0) {
    result.no_match = NoMatch::ReqNegative;
    return result;
  }

  // Ro > Req, so Ro − Req is not 0, even for neighbouring doubles.
  const double ratio = req / (ro - req);
  // Chosen so that Ro in parallel with x2 has the real part Req. With Ro = 50 and Req = 10, ratio
  // is 0.25 and x2 is -25; the parallel pair is then 10 - j20.
  const double x2 = (-ro) * std::sqrt(ratio);
  const double ro2 = ro * ro;
  const double shunt_den = ro2 + (x2 * x2);
  if (shunt_den == 0) return std::nullopt;  // Ro so small that its square vanishes
  // Cancels Xeq and the reactance left by the shunt pair: in the same example x1 = -Xeq + 20,
  // which makes the forward reactance -Xeq.
  const double x1 = (-xeq) - ((x2 * ro2) / shunt_den);
  const double xlpar = InductiveReactance(w, lpar);
  // x1 and x2 are the totals of each branch, so the parasitic inductance is taken off to leave the
  // capacitor's own share.
  const double xc1 = x1 - xlpar;
  const double xc2 = x2 - xlpar;
  if (!AllFinite({ratio, x2, ro2, shunt_den, x1, xlpar, xc1, xc2})) return std::nullopt;

  // A capacitor reactance of 0, or one so small that the capacitance overflows, asks
  // for an infinite capacitor: no real one gives the match.
  const std::optional<double> c1 = CapacitanceFromReactance(w, xc1);
  const std::optional<double> c2 = CapacitanceFromReactance(w, xc2);
  const auto is_capacitance = [](std::optional<double> c) {
    return c && std::isfinite(*c) && *c > 0;
  };
  // C1 is tested first, so it is the one reported when both fail. A positive xc1 gives a negative
  // capacitance, which is kept in failed_capacitance; a missing or infinite one is not.
  if (!is_capacitance(c1) || !is_capacitance(c2)) {
    const bool c1_fails = !is_capacitance(c1);
    const std::optional<double> failed = c1_fails ? c1 : c2;
    result.no_match = c1_fails ? NoMatch::C1NotCapacitance : NoMatch::C2NotCapacitance;
    if (failed && std::isfinite(*failed)) result.failed_capacitance = failed;
    return result;
  }

  // The check: the forward impedance of the network built from these C1 and C2.
  const std::optional<double> xcap2 = CapacitiveReactance(w, *c2);
  const std::optional<double> xcap1 = CapacitiveReactance(w, *c1);
  if (!xcap1 || !xcap2) return std::nullopt;
  // Lpar goes back in series with each capacitor, so R and X should return Req and -Xeq up to
  // rounding.
  const double xb2 = *xcap2 + xlpar;
  const Complex zf = ParallelImpedance({ro, 0}, {0, xb2});
  const double r = zf.re;
  const double x = (zf.im + *xcap1) + xlpar;
  if (!AllFinite({xb2, r, zf.im, x})) return std::nullopt;

  result.matched = true;
  result.C1 = *c1;
  result.C2 = *c2;
  result.R = r;
  result.X = x;
  return result;
}

}  // namespace brevanto
