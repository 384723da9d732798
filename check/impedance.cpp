// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/impedance.h"

#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "check/branches.h"
#include "check/network.h"
#include "check/network_arithmetic.h"

namespace brevanto::check {

namespace {

// The transistor as a current source: zp is the impedance across the source, zt the
// one the collector sees (zp plus Ls in the parallel model; the same in the series one).
struct Source {
  Complex zp;
  Complex zt;
};

std::optional<Source> SourceAt(const Design& design, double f) {
  if (!(f > 0)) return std::nullopt;
  const TransistorParameters& t = design.transistor;
  if (t.model == TransistorModel::SeriesModel) {
    if (!(design.f > 0)) return std::nullopt;
    // The data sheet gives XL at f only: a fixed inductance when XL ≥ 0, a fixed
    // capacitance when XL < 0.
    const double x = t.xl >= 0 ? (t.xl * f) / design.f : (t.xl * design.f) / f;
    const Complex zt{t.rl, x};
    if (!IsFinite(zt)) return std::nullopt;
    return Source{zt, zt};
  }
  const double w = AngularFactor(f);
  Complex zp{t.rl, 0};
  if (t.cl != 0) {  // CL = 0 is an open branch
    const std::optional<double> xcl = CapacitiveReactance(w, t.cl);
    if (!xcl) return std::nullopt;
    const std::optional<Complex> p = Parallel({t.rl, 0}, {0, *xcl});
    if (!p) return std::nullopt;
    zp = *p;
  }
  const double xls = InductiveReactance(w, t.ls);
  const Complex zt{zp.re, zp.im + xls};
  if (!IsFinite(zp) || !IsFinite(zt)) return std::nullopt;
  return Source{zp, zt};
}

// Ro ∥ j(XC2 + XLpar), the load node's impedance to ground; with the filter, its input
// impedance in place of Ro, and with the losses, C2's loss resistance in its branch.
std::optional<Complex> LoadNodeImpedance(const Design& design, const Branches& b, double f,
                                         const MatchResistances& r) {
  if (!design.network.ladder) return Parallel({design.ro, 0}, {r.c2, b.shunt});
  const std::optional<Complex> zf = TerminationAt(design, f);
  if (!zf) return std::nullopt;
  return Parallel(*zf, {r.c2, b.shunt});
}

// The node's impedance plus L and the C1 branch.
Complex SeriesPath(Complex znode, const Branches& b, const MatchResistances& r) {
  if (r.l == 0 && r.c1 == 0) return {znode.re, b.series + znode.im};
  return {znode.re + (r.l + r.c1), b.series + znode.im};
}

}  // namespace

std::optional<Complex> TransistorImpedanceAt(const Design& design, double f) {
  const std::optional<Source> source = SourceAt(design, f);
  if (!source) return std::nullopt;
  return source->zt;
}

std::optional<Complex> LoadImpedanceAt(const Design& design, double f) {
  if (design.network.losses_unavailable) return std::nullopt;
  const std::optional<Branches> b = BranchesAt(design, f);
  if (!b) return std::nullopt;
  const MatchResistances r = MatchResistancesAt(design, f);
  const std::optional<Complex> znode = LoadNodeImpedance(design, *b, f, r);
  if (!znode) return std::nullopt;
  return Parallel({r.rfc, b->xrfc}, SeriesPath(*znode, *b, r));
}

std::optional<Complex> CollectorVoltageAt(const Design& design, double f) {
  const std::optional<Source> source = SourceAt(design, f);
  const std::optional<Complex> zload = LoadImpedanceAt(design, f);
  if (!source || !zload) return std::nullopt;
  return Divide(ComplexMultiply(source->zp, *zload), Add(source->zt, *zload));
}

std::optional<Complex> OutputVoltageAt(const Design& design, double f) {
  const std::optional<Complex> vc = CollectorVoltageAt(design, f);
  const std::optional<Branches> b = BranchesAt(design, f);
  if (!vc || !b) return std::nullopt;
  const MatchResistances r = MatchResistancesAt(design, f);
  const std::optional<Complex> znode = LoadNodeImpedance(design, *b, f, r);
  if (!znode) return std::nullopt;
  // The series branch and the load node divide the collector voltage.
  const std::optional<Complex> vn = Divide(ComplexMultiply(*vc, *znode), SeriesPath(*znode, *b, r));
  if (!vn || !design.network.ladder) return vn;
  // Through the filter: Vn = (A + B/Ro)·Vo, with the matrix scaled by its shunt branches.
  const std::optional<filter::ChainMatrix> m = FilterMatrixAt(design, f);
  if (!m) return std::nullopt;
  const double ro = design.ro;
  return Divide(ComplexMultiply(*vn, Scale(m->scale, ro)), Add(Scale(m->a, ro), m->b));
}

}  // namespace brevanto::check
