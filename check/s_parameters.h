// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network alone as a two-port: port 1 the collector, port 2 the load node; RFC shunt
// at port 1, L and the C1 branch in series, the C2 branch shunt at port 2. Reference
// resistance Ro at both ports. No branch impedance that can be 0 is ever a divisor: at
// the C2–Lpar series resonance S22 = −1 and S21 = S12 = 0.
#include <optional>

#include "calc/complex.h"
#include "check/design.h"

namespace brevanto::check {

struct SParameters {
  Complex s11;
  Complex s21;
  Complex s12;
  Complex s22;
};

std::optional<SParameters> SParametersAt(const Design& design, double f);

}  // namespace brevanto::check
