// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The impedances of the design at any frequency f′ (MHz), and the voltage on Ro for a
// transistor current of one ampere. Nothing where a value is not finite or a divisor is 0.
#include <optional>

#include "calc/complex.h"
#include "check/design.h"

namespace brevanto::check {

// Zt at f′. Parallel model: (RL ∥ jXCL) + jXLs, CL = 0 an open branch. Series model:
// RL + jX, with XL taken as a fixed inductance (XL ≥ 0: X = XL·f′/f) or a fixed
// capacitance (XL < 0: X = XL·f/f′).
std::optional<Complex> TransistorImpedanceAt(const Design& design, double f);

// Zload, the impedance the collector sees at f′:
// jXRFC ∥ (jXL + j(XC1 + XLpar) + (Ro ∥ j(XC2 + XLpar))).
std::optional<Complex> LoadImpedanceAt(const Design& design, double f);

// Vc at f′: the collector's voltage (port 1 of the network) when the transistor's current
// source drives 1 A: Zp·Zload/(Zt + Zload), Zp being the impedance across the source
// (RL ∥ jXCL, or RL + jX).
std::optional<Complex> CollectorVoltageAt(const Design& design, double f);

// Vo at f′: the voltage on Ro when the transistor's current source (across RL ∥ jXCL in
// the parallel model, across RL + jX in the series model) drives 1 A.
std::optional<Complex> OutputVoltageAt(const Design& design, double f);

}  // namespace brevanto::check
