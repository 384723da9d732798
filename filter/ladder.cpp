// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter/ladder.h"

#include <cmath>
#include <cstddef>

#include "calc/floating_point_guard.h"
#include "calc/units.h"

namespace brevanto::filter {

namespace {

// Computes what a ladder of shunt capacitors and series coils does at one frequency. ResponseAt
// multiplies the elements' matrices from input to output, turns the product into S parameters and
// those into losses. WalkBack goes the other way, from a known output voltage to the currents
// inside. Both take element impedances from the same function, and a value that is not finite ends
// the calculation with an empty result.
Complex Add(Complex x, Complex y) {
  return {x.re + y.re, x.im + y.im};
}

Complex Subtract(Complex x, Complex y) {
  return {x.re - y.re, x.im - y.im};
}

Complex Scale(Complex x, double k) {
  return {x.re * k, x.im * k};
}

bool IsFinite(Complex x) {
  return std::isfinite(x.re) && std::isfinite(x.im);
}

// The operands are tested as well as the quotient, since a finite number over an infinite one
// could pass as a plausible 0.
std::optional<Complex> Divide(Complex x, Complex y) {
  if (!IsFinite(x) || !IsFinite(y)) return std::nullopt;
  const std::optional<Complex> q = ComplexDivide(x, y);
  if (!q || !IsFinite(*q)) return std::nullopt;
  return q;
}

double Magnitude(Complex x) {
  return std::hypot(x.re, x.im);
}

bool IsFinite(const ChainMatrix& m) {
  return IsFinite(m.a) && IsFinite(m.b) && IsFinite(m.c) && IsFinite(m.d) && IsFinite(m.scale);
}

}  // namespace

std::optional<Complex> ElementImpedanceAt(const Ladder& ladder, int k, double f,
                                          const ElementQualities* q) {
  if (!(f > 0) || k < 1 || static_cast<std::size_t>(k) > ladder.elements.size()) {
    return std::nullopt;
  }
  const auto i = static_cast<std::size_t>(k - 1);
  const double value = ladder.elements[i];
  const double w = AngularFactor(f);
  Complex z;
  // For a capacitor this leaves out lpar: near series resonance the net reactance vanishes, but
  // the loss does not. With −50 for the capacitor, +5 for lpar and a Q of 1000, z is 0.05 − j45.
  double loss_reactance = 0;  // the reactance whose Q gives the loss resistance
  if (k % 2 == 1) {
    const std::optional<double> xc = CapacitiveReactance(w, value);
    if (!xc) return std::nullopt;
    z = {0, *xc + InductiveReactance(w, ladder.lpar)};
    loss_reactance = std::abs(*xc);
  } else {
    z = {0, InductiveReactance(w, value)};
    loss_reactance = z.im;
  }
  // q needs an entry for every element. ChainMatrixAt compares the lengths first; a direct caller
  // must see to it.
  if (q) z.re = loss_reactance / (*q)[i];
  if (!IsFinite(z)) return std::nullopt;
  return z;
}

// The order matters: m is the part nearer the input, n the part that follows it.
ChainMatrix Multiply(const ChainMatrix& m, const ChainMatrix& n) {
  ChainMatrix p;
  p.a = Add(ComplexMultiply(m.a, n.a), ComplexMultiply(m.b, n.c));
  p.b = Add(ComplexMultiply(m.a, n.b), ComplexMultiply(m.b, n.d));
  p.c = Add(ComplexMultiply(m.c, n.a), ComplexMultiply(m.d, n.c));
  p.d = Add(ComplexMultiply(m.c, n.b), ComplexMultiply(m.d, n.d));
  p.scale = ComplexMultiply(m.scale, n.scale);
  return p;
}

std::optional<ChainMatrix> ChainMatrixAt(const Ladder& ladder, double f,
                                         const ElementQualities* q) {
  if (q && q->size() != ladder.elements.size()) return std::nullopt;
  ChainMatrix m;
  const int n = static_cast<int>(ladder.elements.size());
  for (int k = 1; k <= n; ++k) {
    const std::optional<Complex> z = ElementImpedanceAt(ladder, k, f, q);
    if (!z) return std::nullopt;
    // m times the element's matrix, written out: a shunt [[Z, 0], [1, Z]] (scaled by Z), a
    // series [[1, Z], [0, 1]].
    if (k % 2 == 1) {
      // Scaling by Z avoids dividing by it, so a branch at series resonance, Z = 0, still has a
      // matrix. The scale gathers these factors for S21.
      m = {Add(ComplexMultiply(m.a, *z), m.b), ComplexMultiply(m.b, *z),
           Add(ComplexMultiply(m.c, *z), m.d), ComplexMultiply(m.d, *z),
           ComplexMultiply(m.scale, *z)};
    } else {
      m = {m.a, Add(ComplexMultiply(m.a, *z), m.b), m.c, Add(ComplexMultiply(m.c, *z), m.d),
           m.scale};
    }
  }
  // One test at the end is enough: an infinity or NaN met on the way stays non-finite through
  // later sums and products.
  if (!IsFinite(m)) return std::nullopt;
  return m;
}

// S11 and S22 are ratios in which the matrix's common factor cancels; S21 has a fixed numerator,
// so it must carry the scale. A plain through connection (a = d = 1, b = c = 0, scale 1) with r0 =
// 50 gives den = 100, S11 = 0 and S21 = 1.
std::optional<TwoPort> SParametersOf(const ChainMatrix& m, double r0) {
  // Multiplied through by r0: A·r0 + B ± C·r0² ± D·r0, so that no term divides.
  const Complex ar = Scale(m.a, r0);
  const Complex crr = Scale(m.c, r0 * r0);
  const Complex dr = Scale(m.d, r0);
  const Complex den = Add(Add(ar, m.b), Add(crr, dr));
  const std::optional<Complex> s11 = Divide(Subtract(Add(ar, m.b), Add(crr, dr)), den);
  const std::optional<Complex> s22 = Divide(Subtract(Add(dr, m.b), Add(crr, ar)), den);
  const std::optional<Complex> s21 = Divide(Scale(m.scale, 2 * r0), den);
  if (!s11 || !s21 || !s22) return std::nullopt;
  return TwoPort{*s11, *s21, *s22};
}

// The far end is terminated in r0. The scale cancels here too.
std::optional<Complex> InputImpedanceOf(const ChainMatrix& m, double r0) {
  return Divide(Add(Scale(m.a, r0), m.b), Add(Scale(m.c, r0), m.d));
}

// Lossless. v_in and i_in hold the state at the input side of the elements walked so far: a shunt
// adds its current, a coil its voltage drop. With vo = 50 and r0 = 50, a shunt of −j50 makes i_in
// 1 + j1, then a coil of j10 makes v_in 40 + j10.
std::optional<LadderCurrents> WalkBack(const Ladder& ladder, double f, Complex vo, double r0) {
  const std::optional<Complex> io = Divide(vo, {r0, 0});
  if (!io) return std::nullopt;
  LadderCurrents out{std::vector<Complex>(ladder.elements.size()), vo, *io};
  for (int k = static_cast<int>(ladder.elements.size()); k >= 1; --k) {
    const std::optional<Complex> z = ElementImpedanceAt(ladder, k, f, nullptr);
    if (!z) return std::nullopt;
    const auto i = static_cast<std::size_t>(k - 1);
    if (k % 2 == 1) {
      const std::optional<Complex> branch = Divide(out.v_in, *z);
      if (!branch) return std::nullopt;
      out.element[i] = *branch;
      out.i_in = Add(out.i_in, *branch);
    } else {
      out.element[i] = out.i_in;
      out.v_in = Add(out.v_in, ComplexMultiply(out.i_in, *z));
    }
  }
  if (!IsFinite(out.v_in) || !IsFinite(out.i_in)) return std::nullopt;
  return out;
}

// A magnitude of 0 has no finite loss and gives nothing; 0.1 gives 20 dB.
std::optional<double> LossDb(Complex x) {
  const double magnitude = Magnitude(x);
  if (!(magnitude > 0) || !std::isfinite(magnitude)) return std::nullopt;
  const double db = -20 * std::log10(magnitude);
  if (!std::isfinite(db)) return std::nullopt;
  return db;
}

FilterResponse ResponseAt(const Ladder& ladder, double r0, double f, const ElementQualities* q) {
  FilterResponse r;
  r.f = f;
  const std::optional<ChainMatrix> m = ChainMatrixAt(ladder, f, q);
  if (!m) return r;
  r.s = SParametersOf(*m, r0);
  // An empty s means the response failed, while s with an empty loss can mean an infinite one;
  // ReturnLossAt relies on this difference.
  if (!r.s) return r;
  r.insertion_loss_db = LossDb(r.s->s21);
  r.return_loss_db = LossDb(r.s->s11);
  return r;
}

}  // namespace brevanto::filter
