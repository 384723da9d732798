// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/stress.h"

#include <cmath>

#include "calc/complex.h"
#include "calc/floating_point_guard.h"
#include "check/branches.h"
#include "check/network_arithmetic.h"
#include "filter/ladder.h"

namespace brevanto::check {

std::optional<PartStress> Stress(const Design& design) {
  if (!design.po) return std::nullopt;
  const double po = *design.po;
  const double ro = design.ro;
  const double power = (2 * po) * ro;
  if (ro == 0 || !(power >= 0)) return std::nullopt;
  const std::optional<Branches> b = BranchesAt(design, design.f);
  // At the C2–Lpar series resonance the C2 branch is a short: Ro takes no power.
  if (!b || b->shunt == 0 || b->xrfc == 0) return std::nullopt;

  // Worked back from the load, Vo the phase reference.
  const double vo = std::sqrt(power);
  const double io = vo / ro;
  Complex i2{0, -(vo / b->shunt)};  // Vo / j(XC2 + XLpar)
  Complex i1{io + i2.re, i2.im};    // through L and C1
  Complex drop = ComplexMultiply(i1, {0, b->series});
  Complex vc{vo + drop.re, drop.im};
  if (design.network.ladder) {
    // Back from Ro through the filter to the load node, then the same way.
    const std::optional<filter::LadderCurrents> walk =
        filter::WalkBack(*design.network.ladder, design.f, {vo, 0}, ro);
    if (!walk) return std::nullopt;
    const Complex vn = walk->v_in;
    i2 = {vn.im / b->shunt, -(vn.re / b->shunt)};  // Vn / j(XC2 + XLpar)
    i1 = Add(walk->i_in, i2);
    drop = ComplexMultiply(i1, {0, b->series});
    vc = Add(vn, drop);
  }
  const Complex irfc{vc.im / b->xrfc, -(vc.re / b->xrfc)};  // Vc / jXRFC
  const Complex icol = Add(i1, irfc);

  const double i1_abs = Magnitude(i1);
  const double i2_abs = Magnitude(i2);
  const double sqrt2 = std::sqrt(2.0);
  PartStress s;
  s.vc1_peak = i1_abs * std::abs(b->xc1);
  s.vc2_peak = i2_abs * std::abs(b->xc2);
  s.vl_peak = i1_abs * std::abs(b->xl);
  s.il_rms = i1_abs / sqrt2;
  s.ic2_rms = i2_abs / sqrt2;
  s.irfc_rms = Magnitude(irfc) / sqrt2;
  s.vce_peak = Magnitude(vc);
  s.ic_peak = Magnitude(icol);
  if (!AllFinite({vo, io, i2.im, i1.re, vc.re, vc.im, irfc.re, irfc.im, icol.re, icol.im,
                  s.vc1_peak, s.vc2_peak, s.vl_peak, s.il_rms, s.ic2_rms, s.irfc_rms, s.vce_peak,
                  s.ic_peak})) {
    return std::nullopt;
  }
  return s;
}

}  // namespace brevanto::check
