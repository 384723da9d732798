// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/s_parameters.h"

#include "calc/floating_point_guard.h"
#include "check/branches.h"
#include "check/network.h"
#include "check/network_arithmetic.h"

namespace brevanto::check {

// The chain matrix of shunt z1, series z, shunt z2 is
//   A = 1 + z/z2, B = z, C = 1/z1 + (1 + z/z1)/z2, D = 1 + z/z1.
// Multiplied through by z1·z2 it needs no division by a branch:
//   A' = z1·(z2 + z), B' = z·z1·z2, C' = z1 + z + z2, D' = z2·(z1 + z),
// and the S-parameters, homogeneous in A, B/Ro, C·Ro, D, follow with Ro multiplied in
// too; the only divisor left is their common denominator. With z2 = 0 (the C2 branch a
// short) S22 comes out −1 and S21 = S12 = 0 with no special case.
std::optional<SParameters> SParametersAt(const Design& design, double f) {
  if (design.network.losses_unavailable) return std::nullopt;
  const std::optional<Branches> b = BranchesAt(design, f);
  if (!b) return std::nullopt;
  const double ro = design.ro;
  const MatchResistances r = MatchResistancesAt(design, f);
  const Complex z1{r.rfc, b->xrfc};
  const Complex z{r.l + r.c1, b->series};
  const Complex z2{r.c2, b->shunt};
  const Complex k = ComplexMultiply(z1, z2);
  const Complex a = ComplexMultiply(z1, Add(z2, z));
  const Complex bb = ComplexMultiply(z, k);
  const Complex c = Add(Add(z1, z), z2);
  const Complex d = ComplexMultiply(z2, Add(z1, z));
  if (design.network.ladder) {
    // The chain: the match's scaled matrix times the filter's, port 2 at Ro.
    const std::optional<filter::ChainMatrix> m = FilterMatrixAt(design, f);
    if (!m) return std::nullopt;
    const std::optional<filter::TwoPort> s =
        filter::SParametersOf(filter::Multiply({a, bb, c, d, k}, *m), ro);
    if (!s) return std::nullopt;
    return SParameters{s->s11, s->s21, s->s21, s->s22};
  }
  const Complex ra = Scale(a, ro);
  const Complex rd = Scale(d, ro);
  const Complex rrc = Scale(c, ro * ro);
  const Complex den = Add(Add(ra, bb), Add(rrc, rd));
  const Complex transfer = Scale(k, 2 * ro);  // for a reciprocal network A'D' − B'C' = k²

  const std::optional<Complex> s11 = Divide(Subtract(Add(ra, bb), Add(rrc, rd)), den);
  const std::optional<Complex> s21 = Divide(transfer, den);
  const std::optional<Complex> s22 = Divide(Subtract(Add(rd, bb), Add(rrc, ra)), den);
  if (!s11 || !s21 || !s22) return std::nullopt;
  return SParameters{*s11, *s21, *s21, *s22};
}

}  // namespace brevanto::check
