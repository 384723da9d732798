// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typical 144 MHz stage (parallel model, Po 10 W) with the values the window shows.
#include "check/design.h"

namespace brevanto::bench {

inline check::Design TypicalStage() {
  check::Design d;
  d.transistor = {TransistorModel::ParallelModel, 5.5, -118, 0, 0};
  d.f = 144;
  d.ro = 50;
  d.lpar = 6;
  d.rfc = 42.6;
  d.l = 31.7;
  d.c1 = 46.4;
  d.c2 = 57.2;
  d.po = 10;
  return d;
}

}  // namespace brevanto::bench
