// SPDX-License-Identifier: GPL-3.0-or-later
// The calculations alone, on the worked example of a 144 MHz stage (parallel model).
#include <benchmark/benchmark.h>

#include "calc/matching.h"
#include "calc/peak_swing.h"
#include "calc/sizing.h"
#include "calc/units.h"
#include "entry/number_text.h"
#include "entry/result_text.h"

namespace brevanto {
namespace {

TransistorParameters Stage() {
  TransistorParameters t;
  t.rl = 5.5;
  t.cl = -118;
  return t;
}

// The inputs pass through DoNotOptimize in each turn so the compiler must take them as changed and
// can't compute the result once ahead of the loop. Wrapping the result keeps the call from being
// dropped as unused.
void BM_TransistorImpedance(benchmark::State& state) {
  TransistorParameters t = Stage();
  double w = AngularFactor(144);
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(w);
    benchmark::DoNotOptimize(TransistorImpedance(t, w));
  }
}
BENCHMARK(BM_TransistorImpedance);

void BM_CollectorImpedance(benchmark::State& state) {
  // The impedance is worked out before the loop, so its cost stays out of the timing. The
  // dereference relies on the stage having a result, so a change to Stage must keep one.
  Complex zt = *TransistorImpedance(Stage(), AngularFactor(144));
  double rfc = 42.6, w = AngularFactor(144);
  for (auto _ : state) {
    benchmark::DoNotOptimize(zt);
    benchmark::DoNotOptimize(rfc);
    benchmark::DoNotOptimize(CollectorImpedance(zt, rfc, w));
  }
}
BENCHMARK(BM_CollectorImpedance);

void BM_MatchCapacitors(benchmark::State& state) {
  const double w0 = AngularFactor(144);
  // Both earlier steps of the chain run here, untimed, to give the match a realistic collector
  // impedance.
  Complex zc = *CollectorImpedance(*TransistorImpedance(Stage(), w0), 42.6, w0);
  double l = 50, ro = 50, lpar = 6, w = w0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zc);
    benchmark::DoNotOptimize(l);
    benchmark::DoNotOptimize(MatchCapacitors(zc, l, ro, lpar, w));
  }
}
BENCHMARK(BM_MatchCapacitors);

void BM_SizeChokeAndInductor(benchmark::State& state) {
  double f = 144, rl = 5.5, cl = -118;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(rl);
    // The model is fixed, so the times speak for the parallel model alone.
    benchmark::DoNotOptimize(SizeChokeAndInductor(TransistorModel::ParallelModel, f, rl, cl));
  }
}
BENCHMARK(BM_SizeChokeAndInductor);

void BM_PeakSwing(benchmark::State& state) {
  // The values go in by position, so they must follow the order of the struct's members; two
  // swapped doubles would still compile.
  PeakSwingInputs in{144, 50, 10, 50, 42.6, 6, 27.4, 57.2};
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(PeakSwing(in));
  }
}
BENCHMARK(BM_PeakSwing);

void BM_ReadNumber(benchmark::State& state) {
  // This is the stage's -118 in exponent form, so that sign, point and exponent are all read.
  std::string_view text = "-1.18E+02";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(ReadNumber(text));
  }
}
BENCHMARK(BM_ReadNumber);

void BM_PointedResult(benchmark::State& state) {
  // A negative value with a fraction puts both the sign and the replaced decimal point in the
  // measure.
  double value = -31.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(PointedResult(value, ","));
  }
}
BENCHMARK(BM_PointedResult);

}  // namespace
}  // namespace brevanto
