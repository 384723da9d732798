// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The filter's ladder as a two-port: shunt Cf1, series Lf2, shunt Cf3, …, shunt Cfn, each
// capacitor with its series inductance Lpar_f. Each element is a chain matrix; a shunt
// branch Z is taken as Z·[[1, 0], [1/Z, 1]] = [[Z, 0], [1, Z]], so that no branch impedance is
// ever a divisor, and the product carries the product of the shunt branches as its scale.
//
// Does not throw. A figure is finite or absent.
#include <optional>
#include <vector>

#include "calc/complex.h"

namespace brevanto::filter {

struct Ladder {
  std::vector<double> elements;  // Cf1 pF, Lf2 nH, Cf3 pF, …, Cfn pF
  double lpar = 0;               // nH, in series with each capacitor
};

// The Q of each element when its loss resistance enters the response: a coil is
// jX + X/Q, a capacitor branch j(XC + XLpar) + |XC|/Q. Same size as the ladder's elements.
using ElementQualities = std::vector<double>;

// [[a, b], [c, d]] / scale is the chain matrix of the ladder.
struct ChainMatrix {
  Complex a{1, 0};
  Complex b{0, 0};
  Complex c{0, 0};
  Complex d{1, 0};
  Complex scale{1, 0};
};

// The impedance of element k (from 1) at f (MHz): a coil's series impedance, a capacitor's
// shunt branch. Nothing where a reactance is not finite (a capacitance of 0, f ≤ 0).
std::optional<Complex> ElementImpedanceAt(const Ladder& ladder, int k, double f,
                                          const ElementQualities* q);

// The ladder's chain matrix at f; the losses enter when q is given.
std::optional<ChainMatrix> ChainMatrixAt(const Ladder& ladder, double f, const ElementQualities* q);

// The product m·n of two chain matrices (scales multiplied).
ChainMatrix Multiply(const ChainMatrix& m, const ChainMatrix& n);

struct TwoPort {
  Complex s11;
  Complex s21;  // = S12, the ladder being reciprocal
  Complex s22;
};

// The S-parameters of a chain matrix between two resistances r0 (ohm); nothing where the
// common denominator is 0 or a value is not finite.
std::optional<TwoPort> SParametersOf(const ChainMatrix& m, double r0);

// The impedance looking into port 1 with port 2 terminated in r0: (A·r0 + B)/(C·r0 + D).
std::optional<Complex> InputImpedanceOf(const ChainMatrix& m, double r0);

struct FilterResponse {
  double f = 0;                             // MHz
  std::optional<TwoPort> s;                 // between R0 and R0
  std::optional<double> insertion_loss_db;  // −20·log10|S21|; absent at S21 = 0
  std::optional<double> return_loss_db;     // −20·log10|S11|; absent at S11 = 0
};

FilterResponse ResponseAt(const Ladder& ladder, double r0, double f, const ElementQualities* q);

// The lossless ladder's currents when Ro takes the voltage vo at f: each element's current
// (a capacitor branch's to ground, a coil's through it), and the voltage and current at its
// input.
struct LadderCurrents {
  std::vector<Complex> element;  // A peak, one an element
  Complex v_in;
  Complex i_in;
};
std::optional<LadderCurrents> WalkBack(const Ladder& ladder, double f, Complex vo, double r0);

// −20·log10|x|; nothing at 0 or where it is not finite.
std::optional<double> LossDb(Complex x);

}  // namespace brevanto::filter
