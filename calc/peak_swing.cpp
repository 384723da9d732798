// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/peak_swing.h"

#include <cmath>
#include <optional>

#include "calc/complex.h"
#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto {

namespace {
PeakSwingResult Limit(PeakSwingLimit limit) {
  return {limit, 0, 0};
}
}  // namespace

PeakSwingResult PeakSwing(const PeakSwingInputs& in) {
  if (in.ro == 0) return Limit(PeakSwingLimit::ZeroLoad);
  // Keeps the square root below from a negative argument. A Po of 0 passes and gives zero swing.
  if ((in.po < 0 && in.ro > 0) || (in.po > 0 && in.ro < 0)) {
    return Limit(PeakSwingLimit::OppositeSigns);
  }
  const double w = AngularFactor(in.f);
  // This is 1 - w²·Lpar·C2; the 1e-9 joins the 0.001 for nH and the 1e-6 for pF.
  const double shunt_den = 1 - ((((w * w) * in.lpar) * in.c2) * 1e-9);
  if (shunt_den == 0) return Limit(PeakSwingLimit::ShuntResonance);

  // Peak, not RMS: 10 W into 50 ohm gives √1000, about 31.6 V, and a current of about 0.63 A.
  const double vo = std::sqrt((in.po * in.ro) * 2);
  const double io = vo / in.ro;
  // The numerator is formed from f and π, not from w, as it always has been.
  const double i2 = (((((vo * 2) * kPi) * in.f) * in.c2) * 1e-6) / shunt_den;
  // The load current is in phase with Vo and the C2 branch current is in quadrature; their sum
  // flows through C1 and L.
  const Complex i1{io, i2};

  const double c1_den = (w * in.c1) * 1e-6;
  if (c1_den == 0) return Limit(PeakSwingLimit::NotFinite);
  // C1's own Lpar is in series with L, so the two inductances are added before C1's reactance is
  // subtracted.
  const double xs = InductiveReactance(w, in.l + in.lpar) - (1 / c1_den);
  const Complex vd = ComplexMultiply(i1, {0, xs});
  const Complex vc{vo + vd.re, vd.im};

  const double xrfc = InductiveReactance(w, in.rfc);
  const std::optional<Complex> irfc = ComplexDivide(vc, {0, xrfc});
  // Nothing comes back when the choke's reactance is 0 or its square vanishes.
  if (!irfc) return Limit(PeakSwingLimit::NotFinite);
  // The collector carries the series branch's current plus the choke's.
  const Complex icoll{io + irfc->re, i2 + irfc->im};

  const double vce = std::sqrt((vc.re * vc.re) + (vc.im * vc.im));
  const double ic = std::sqrt((icoll.re * icoll.re) + (icoll.im * icoll.im));
  if (!AllFinite({w, shunt_den, vo, io, i2, xs, vd.re, vd.im, vc.re, vc.im, xrfc, irfc->re,
                  irfc->im, icoll.re, icoll.im, vce, ic})) {
    return Limit(PeakSwingLimit::NotFinite);
  }
  return {PeakSwingLimit::None, vce, ic};
}

}  // namespace brevanto
