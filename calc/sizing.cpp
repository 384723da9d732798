// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/sizing.h"

#include <optional>

#include "calc/complex.h"
#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto {

namespace {

ChokeAndInductor NotFinite() {
  return {SizingLimit::NotFinite, 0, 0};
}

// An absent reactance (an open branch) leaves the resistance alone.
Complex ResistanceInParallel(double r, std::optional<double> x) {
  return x ? ParallelImpedance({r, 0}, {0, *x}) : Complex{r, 0};
}

// The steps both models share, from Z1 and the choke's reactance on.
ChokeAndInductor Finish(double w, Complex z1, double xrfc, bool earlier_steps_finite) {
  // The choke is included before L is sized, because L's reactance is 8 times Re(Zc), not 8 times
  // the bare transistor resistance.
  const Complex zc = ParallelImpedance(z1, {0, xrfc});
  const std::optional<double> rfc = InductanceFromReactance(w, xrfc);
  const std::optional<double> l = InductanceFromReactance(w, kInductorQ * zc.re);
  // Both conversions give nothing at w = 0. The flag carries the caller's check of intermediate
  // values that are not passed in here.
  if (!rfc || !l || !earlier_steps_finite) return NotFinite();
  if (!AllFinite({w, z1.re, z1.im, zc.re, zc.im, *rfc, *l})) return NotFinite();
  return {SizingLimit::None, *rfc, *l};
}

}  // namespace

ChokeAndInductor SizeChokeAndInductor(TransistorModel model, double f, double rl, double cl_or_xl) {
  const double w = AngularFactor(f);
  if (model == TransistorModel::ParallelModel) {
    const double cl = cl_or_xl;
    const std::optional<double> xcl = CapacitiveReactance(w, cl);
    // With RL = 5.5 ohm the choke needs 38.5 ohm, which at 144 MHz is about 42.6 nH.
    const double xrfc = kChokeReactanceFactor * rl;
    const Complex z1 = ResistanceInParallel(rl, xcl);
    return Finish(w, z1, xrfc, AllFinite({xcl.value_or(0), xrfc}));
  }

  const double xl = cl_or_xl;
  // Must precede the division by rl below.
  if (rl == 0) return {SizingLimit::SeriesResistanceZero, 0, 0};
  double s = (rl * rl) + (xl * xl);
  // rl is not 0 here, but its square can still underflow to 0.
  if (s == 0) s = kZeroDenominatorGuard;
  const double rp = s / rl;
  // The parallel equivalent has Rp = s / RL and Xp = s / XL: 3 + j4 ohm gives s = 25, Rp about
  // 8.33 and Xp = 6.25. An XL of 0 would divide by 0, so it becomes an open branch.
  const std::optional<double> xp = xl == 0 ? std::nullopt : std::optional<double>(s / xl);
  const double xrfc = kChokeReactanceFactor * rp;
  const Complex z1 = ResistanceInParallel(rp, xp);
  return Finish(w, z1, xrfc, AllFinite({s, rp, xp.value_or(0), xrfc}));
}

}  // namespace brevanto
