// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 50 MHz driver of docs/tuning.md, beside the typical uses of docs/check.md: a design
// some of whose grid builds have no match.
#include "check/design.h"
#include "check/worked_designs.h"

namespace brevanto::tuning::testing {

inline check::Design Driver() {
  check::Design d = check::testing::TypicalParallel();
  d.transistor = {TransistorModel::ParallelModel, 40, 20, 0, 0};
  d.f = 50;
  d.rfc = 891;
  d.l = 1010;
  d.c1 = 10.8;
  d.c2 = 32.1;
  d.po = 1;
  return d;
}

inline constexpr check::Band kDriverBand{47.5, 52.5, 21};

}  // namespace brevanto::tuning::testing
