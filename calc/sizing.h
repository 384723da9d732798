// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sizing of the two collector-side inductors from the transistor's output impedance:
// the choke's reactance is 7 times the transistor's parallel output resistance, and the
// series inductor has a Q of 8 on the resistance seen at the collector (with the choke).
#include "calc/transistor_model.h"

namespace brevanto {

// XRFC = kChokeReactanceFactor · RL: the choke's reactance against the transistor's
// parallel output resistance, high enough that the choke barely loads the collector.
inline constexpr double kChokeReactanceFactor = 7;
// XL = kInductorQ · Re(Zc): the series inductor's Q on the resistance seen at the collector.
inline constexpr double kInductorQ = 8;

enum class SizingLimit {
  None,
  SeriesResistanceZero,  // series model with RL = 0: its parallel equivalent has no value
  NotFinite,             // f = 0, or inputs so large or small that a value is not finite
};

struct ChokeAndInductor {
  SizingLimit limit = SizingLimit::None;
  double rfc = 0;  // nH
  double l = 0;    // nH
  explicit operator bool() const { return limit == SizingLimit::None; }
};

// cl_or_xl is CL (pF) in the parallel model and XL (ohm) in the series model. A CL of 0
// and an XL of 0 are open branches in the parallel equivalent, not limits.
ChokeAndInductor SizeChokeAndInductor(TransistorModel model, double f, double rl, double cl_or_xl);

}  // namespace brevanto
