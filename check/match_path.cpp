// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/match_path.h"

#include <cmath>

#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "check/branches.h"
#include "check/impedance.h"
#include "check/network_arithmetic.h"

namespace brevanto::check {

namespace {

Complex Conjugate(Complex z) {
  return {z.re, -z.im};
}

// The fraction of an arc at point k: 0 at k = 0, one half at k = 48 and 1 at k = 96.
double Step(int k) {
  return static_cast<double>(k) / static_cast<double>(kArcPoints - 1);
}

// A series reactance x added to `from` in even steps; the last point is `to`, the node as
// the network computes it.
PathArc SeriesArc(PathPart part, Complex from, double x, Complex to) {
  PathArc arc{part, {}};
  arc.points.reserve(kArcPoints);
  for (int k = 0; k + 1 < kArcPoints; ++k) arc.points.push_back({from.re, from.im + (x * Step(k))});
  // The given node is stored rather than from + x, so the arc ends exactly where the next one
  // starts, without a rounding gap.
  arc.points.push_back(to);
  return arc;
}

// The susceptance of a shunt reactance x added to the admittance of `from` in even steps.
std::optional<PathArc> ShuntArc(PathPart part, Complex from, double x, Complex to) {
  const std::optional<Complex> y0 = Divide({1, 0}, from);
  // A reactance of 0 would be an infinite susceptance, which has no even steps.
  if (!y0 || x == 0) return std::nullopt;
  // From 50 ohm with x = −25 ohm, b is +0.04 S. Halfway the admittance is 0.02 + j0.02 S, which is
  // 25 − j25 ohm, and the arc ends at 10 − j20 ohm.
  const double b = -1 / x;
  PathArc arc{part, {}};
  arc.points.reserve(kArcPoints);
  arc.points.push_back(from);
  for (int k = 1; k + 1 < kArcPoints; ++k) {
    const std::optional<Complex> z = Divide({1, 0}, {y0->re, y0->im + (b * Step(k))});
    if (!z) return std::nullopt;
    arc.points.push_back(*z);
  }
  arc.points.push_back(to);
  return arc;
}

}  // namespace

// The comparison is exact, and a NaN in a compared field makes a design differ even from its own
// copy. The design's f counts although a path may be taken at another frequency, because the
// series model scales XL from it. A new value that moves a node must be added here.
bool SamePath(const Design& a, const Design& b) {
  const TransistorParameters& s = a.transistor;
  const TransistorParameters& t = b.transistor;
  return a.f == b.f && a.ro == b.ro && a.lpar == b.lpar && a.rfc == b.rfc && a.l == b.l &&
         a.c1 == b.c1 && a.c2 == b.c2 && s.model == t.model && s.rl == t.rl && s.cl == t.cl &&
         s.ls == t.ls && s.xl == t.xl;
}

std::optional<MatchPath> MatchPathAt(const Design& design, double f) {
  const std::optional<Branches> b = BranchesAt(design, f);
  if (!b || !(design.ro > 0)) return std::nullopt;
  const Complex p0{design.ro, 0};
  const std::optional<Complex> p1 = Parallel(p0, {0, b->shunt});
  if (!p1) return std::nullopt;
  // C1 with its Lpar is kept apart from L, so that each gets its own arc and the node between them
  // can be shown.
  const double c1_branch = b->xc1 + b->xlpar;
  const Complex p2{p1->re, p1->im + c1_branch};
  const Complex p3{p2.re, p2.im + b->xl};
  const std::optional<Complex> p4 = Parallel(p3, {0, b->xrfc});
  if (!p4 || !IsFinite(p2) || !IsFinite(p3)) return std::nullopt;

  const std::optional<PathArc> c2_arc = ShuntArc(PathPart::C2, p0, b->shunt, *p1);
  const std::optional<PathArc> rfc_arc = ShuntArc(PathPart::Rfc, p3, b->xrfc, *p4);
  if (!c2_arc || !rfc_arc) return std::nullopt;

  MatchPath path;
  path.f = f;
  path.nodes = {p0, *p1, p2, p3, *p4};
  path.arcs = {*c2_arc, SeriesArc(PathPart::C1, *p1, c1_branch, p2),
               SeriesArc(PathPart::L, p2, b->xl, p3), *rfc_arc};
  // A transistor impedance without a value leaves only the target absent; the path does not depend
  // on it.
  if (const std::optional<Complex> zt = TransistorImpedanceAt(design, f)) {
    path.zt_conjugate = Conjugate(*zt);
  }
  return path;
}

// For Zt = 150 ohm, Ro = 50 ohm and S = 3, Γs and ρ are both 0.5, and the centre and the radius
// both come to 0.4. The circle crosses the real axis at Γ = 0 and 0.8, which are 50 and 450 ohm,
// each a ratio of 3 to 150. S = 1 shrinks it to the point Γs*.
std::optional<VswrCircle> VswrCircleAbout(Complex zt, double ro, double vswr) {
  if (!(zt.re > 0) || !(ro > 0) || !(vswr >= 1) || !std::isfinite(vswr)) return std::nullopt;
  const std::optional<Complex> gs = ReflectionAgainst(zt, ro);
  if (!gs) return std::nullopt;
  const double rho = (vswr - 1) / (vswr + 1);
  const double rho2 = rho * rho;
  const double gs2 = (gs->re * gs->re) + (gs->im * gs->im);
  // |Γs| < 1 for Re Zt > 0, and ρ < 1, so the divisor lies above 0.
  const double divisor = 1 - (rho2 * gs2);
  if (!(divisor > 0)) return std::nullopt;
  const double shrink = (1 - rho2) / divisor;
  const double radius = (rho * (1 - gs2)) / divisor;
  return VswrCircle{vswr, Scale(Conjugate(*gs), shrink), radius};
}

std::optional<Complex> ReflectionAgainst(Complex z, double ro) {
  return Divide({z.re - ro, z.im}, {z.re + ro, z.im});
}

// Γ = 1 is an open circuit, where the divisor is 0 and no finite impedance exists. Γ = 0.5 against
// 50 ohm gives 150 ohm.
std::optional<Complex> ImpedanceOfReflection(Complex gamma, double ro) {
  const std::optional<Complex> z = Divide({1 + gamma.re, gamma.im}, {1 - gamma.re, -gamma.im});
  if (!z) return std::nullopt;
  const Complex scaled = Scale(*z, ro);
  if (!IsFinite(scaled)) return std::nullopt;
  return scaled;
}

std::optional<PointReading> ReadPoint(Complex z, double ro, std::optional<Complex> zt) {
  const std::optional<Complex> gamma = ReflectionAgainst(z, ro);
  if (!gamma) return std::nullopt;
  PointReading reading;
  reading.z = z;
  reading.gamma = *gamma;
  reading.gamma_magnitude = Magnitude(*gamma);
  // At Γ = 0 atan2 gives 0, so a point at the chart's centre reads an angle of 0.
  reading.gamma_degrees = (std::atan2(gamma->im, gamma->re) * 180) / kPi;
  if (z.re > 0) {
    const double q = std::fabs(z.im) / z.re;
    if (std::isfinite(q)) reading.q = q;
  }
  // This VSWR is against Zt while gamma is against Ro, so the one cannot be derived from the
  // other's magnitude alone.
  if (zt) reading.vswr = MatchBetween(z, *zt).vswr;
  return reading;
}

BandTraces TracesOf(const std::vector<MatchPoint>& sweep) {
  BandTraces traces;
  traces.zload.reserve(sweep.size());
  traces.zt_conjugate.reserve(sweep.size());
  for (const MatchPoint& point : sweep) {
    // Absent values are kept as empty entries, so index i in both traces still belongs to point i
    // of the sweep.
    traces.zload.push_back(point.zload);
    traces.zt_conjugate.push_back(point.zt ? std::optional<Complex>(Conjugate(*point.zt))
                                           : std::nullopt);
  }
  return traces;
}

}  // namespace brevanto::check
