// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked designs of docs/check.md with the three-digit values the window shows, and the
// 50 MHz stage the harmonic filter is checked with. Plain designs, no test framework, so the
// benchmarks time the very designs the tests check.
#include "check/design.h"

namespace brevanto::check::testing {

inline Design TypicalParallel() {
  Design d;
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

inline Design TypicalSeries() {
  Design d;
  d.transistor = {TransistorModel::SeriesModel, 2.99, 0, 0, 2.74};
  d.f = 144;
  d.ro = 50;
  d.lpar = 6;
  d.rfc = 42.6;
  d.l = 22.9;
  d.c1 = 62.1;
  d.c2 = 64.6;
  d.po = 10;
  return d;
}

// A 50 W stage at 50 MHz, checked over 50 to 52 MHz.
inline Design FiftyMegahertz() {
  Design d;
  d.transistor = {TransistorModel::ParallelModel, 2.5, -400, 0, 0};
  d.f = 50;
  d.ro = 50;
  d.lpar = 6;
  d.rfc = 55.7;
  d.l = 52.7;
  d.c1 = 338;
  d.c2 = 259;
  d.po = 50;
  return d;
}

}  // namespace brevanto::check::testing
