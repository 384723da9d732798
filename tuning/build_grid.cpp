// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/build_grid.h"

#include <algorithm>

#include "check/stress.h"
#include "tuning/parallel_chunks.h"

namespace brevanto::tuning {

namespace {

// n levels a_j = 1 + (s·(2j − (n − 1)))/(n − 1), j = 0 … n − 1.
std::vector<double> SpreadLevels(double spread_percent, int n, bool has_effect) {
  // One level is enough here: more would repeat identical builds and multiply the size of the grid
  // for nothing.
  if (spread_percent == 0 || !has_effect) return {1.0};
  const double s = spread_percent / 100;
  std::vector<double> levels;
  levels.reserve(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    // With a spread of 10 % and n = 5 the levels are 0.9, 0.95, 1, 1.05 and 1.1. An odd n makes
    // the middle numerator zero, so the design value itself is among them. n must be at least 2,
    // or the division is by zero.
    levels.push_back(1 + ((s * (2 * j - (n - 1))) / (n - 1)));
  }
  return levels;
}

// The least or the largest value, and the first build where it occurs.
struct Extreme {
  double value = 0;
  std::size_t index = 0;
  // Tells an extreme not yet found from a real value of 0.
  bool set = false;

  void Least(double v, std::size_t i) {
    // The strict comparison keeps the earlier build on a tie, provided the values arrive in
    // ascending index order.
    if (!set || v < value) *this = {v, i, true};
  }
  void Largest(double v, std::size_t i) {
    if (!set || v > value) *this = {v, i, true};
  }
};

// What one chunk found. Indices count over the whole grid, not from the chunk's start, so merging
// needs no offset.
struct ChunkFigures {
  Extreme c1_lo, c1_hi, c2_lo, c2_hi;
  std::optional<double> vc1_peak, vc2_peak;
  long failed = 0;
  std::optional<std::size_t> first_failure;
};

// Raises peak to v when v is larger. An absent v changes nothing, and an absent peak takes the
// first value that comes.
void Largest(std::optional<double>& peak, std::optional<double> v) {
  if (v && (!peak || *v > *peak)) peak = v;
}

// C1*, C2* and the stress on them of every build of the chunk.
void RunChunk(const check::Design& design, const GridLevels& levels, Chunk chunk,
              ChunkFigures& out) {
  for (std::size_t i = chunk.begin; i < chunk.end; ++i) {
    const BuildAt at = GridBuild(levels, i);
    const ExactTuning tuning = TuneExactly(design, at.factors, at.f);
    if (!tuning.Matched()) {
      ++out.failed;
      if (!out.first_failure) out.first_failure = i;
      // An unmatched build has c1 and c2 at 0, which would otherwise become the least values.
      continue;
    }
    out.c1_lo.Least(tuning.c1, i);
    out.c1_hi.Largest(tuning.c1, i);
    out.c2_lo.Least(tuning.c2, i);
    out.c2_hi.Largest(tuning.c2, i);
    // The stress is worked out for a given output power, so without Po the peaks stay absent.
    if (!design.po) continue;
    // BuildDesign keeps f, C1 and C2 as designed, so all three are replaced before the stress is
    // computed for this build at its own tuning.
    check::Design tuned = BuildDesign(design, at.factors);
    tuned.f = at.f;
    tuned.c1 = tuning.c1;
    tuned.c2 = tuning.c2;
    if (const std::optional<check::PartStress> stress = check::Stress(tuned)) {
      Largest(out.vc1_peak, stress->vc1_peak);
      Largest(out.vc2_peak, stress->vc2_peak);
    }
  }
}

// Turns the extremes of one capacitor into the range its trimmer must cover, and their indices
// back into builds. With 100 to 150 pF and a margin of 25 % the range is 80 to 187.5 pF. Dividing
// at the lower end keeps it above zero even at a margin of 100 %, where 100 pF gives 50.
TrimmerRange RangeOf(const GridLevels& levels, const Extreme& lo, const Extreme& hi,
                     std::optional<double> v_peak, const TuningInputs& inputs) {
  TrimmerRange r;
  r.lo_pf = lo.value;
  r.hi_pf = hi.value;
  r.lo_at = GridBuild(levels, lo.index);
  r.hi_at = GridBuild(levels, hi.index);
  const double m = inputs.margin / 100;
  r.from_pf = r.lo_pf / (1 + m);
  r.to_pf = r.hi_pf * (1 + m);
  r.v_peak = v_peak;
  // Takes the widened ends, so the fixed capacitor and its smaller trimmer cover the margin too.
  r.fixed = FixedPlusTrimmerFor(r.from_pf, r.to_pf, inputs.trimmer_min);
  return r;
}

}  // namespace

GridLevels LevelsOf(const check::Design& design, const check::Band& band,
                    const TuningInputs& inputs) {
  GridLevels levels;
  for (int i = 0; i < band.points; ++i) levels.f.push_back(check::BandFrequency(band, i));
  const bool series = design.transistor.model == TransistorModel::SeriesModel;
  const double cl_or_xl = series ? design.transistor.xl : design.transistor.cl;
  levels.rl = SpreadLevels(inputs.spread_rl, inputs.levels, design.transistor.rl != 0);
  // One spread serves both models: it applies to XL in the series model and to CL otherwise, and
  // so does the test for a zero design value.
  levels.cl = SpreadLevels(inputs.spread_cl, inputs.levels, cl_or_xl != 0);
  // L, RFC and Lpar have three levels whatever inputs.levels says, which keeps the grid from
  // growing as fast.
  levels.l = SpreadLevels(inputs.spread_l, 3, design.l != 0);
  levels.rfc = SpreadLevels(inputs.spread_rfc, 3, design.rfc != 0);
  levels.lpar = SpreadLevels(inputs.spread_lpar, 3, design.lpar != 0);
  return levels;
}

long GridSize(const GridLevels& levels) {
  long n = 1;
  for (const std::vector<double>* v :
       {&levels.f, &levels.rl, &levels.cl, &levels.l, &levels.rfc, &levels.lpar}) {
    n *= static_cast<long>(v->size());
    // Checked after each factor, so n is within the limit before the next multiplication and the
    // product does not run on towards overflow.
    if (n > kMaxBuilds) return kMaxBuilds + 1;
  }
  return n;
}

// Reads the index as a number in mixed bases, one digit for each input. With three levels each of
// Lpar and RFC, index 5 takes Lpar level 5 % 3 = 2, then RFC level 1, and level 0 of the rest.
// Builds can thus be made from their index alone, in any thread, without storing the grid.
BuildAt GridBuild(const GridLevels& levels, std::size_t index) {
  // Lpar varies fastest, f slowest.
  const auto take = [&index](const std::vector<double>& v) {
    const double level = v[index % v.size()];
    index /= v.size();
    return level;
  };
  BuildAt at;
  // Each call consumes its digit from index, so the order of these lines is the order of the grid.
  at.factors.lpar = take(levels.lpar);
  at.factors.rfc = take(levels.rfc);
  at.factors.l = take(levels.l);
  at.factors.cl = take(levels.cl);
  at.factors.rl = take(levels.rl);
  at.f = take(levels.f);
  return at;
}

GridFigures RunGrid(const check::Design& design, const check::Band& band,
                    const TuningInputs& inputs, unsigned threads) {
  GridFigures figures;
  if (!check::IsValidBand(band)) return figures;
  const GridLevels levels = LevelsOf(design, band, inputs);
  figures.builds = GridSize(levels);
  // builds is already set, so the caller can report the excess; no thread has been started.
  if (figures.builds > kMaxBuilds) return figures;

  const std::vector<ChunkFigures> chunks = RunInChunks<ChunkFigures>(
      static_cast<std::size_t>(figures.builds), threads,
      [&](Chunk chunk, ChunkFigures& out) { RunChunk(design, levels, chunk, out); });
  // In the chunks' order, so that a tie goes to the first build as with one thread.
  ChunkFigures all;
  for (const ChunkFigures& c : chunks) {
    figures.failed += c.failed;
    if (!all.first_failure) all.first_failure = c.first_failure;
    // A chunk whose builds all failed has extremes still at 0, which must not enter the merge.
    // RunChunk sets the four together, so testing one is enough.
    if (c.c1_lo.set) {
      all.c1_lo.Least(c.c1_lo.value, c.c1_lo.index);
      all.c1_hi.Largest(c.c1_hi.value, c.c1_hi.index);
      all.c2_lo.Least(c.c2_lo.value, c.c2_lo.index);
      all.c2_hi.Largest(c.c2_hi.value, c.c2_hi.index);
    }
    Largest(all.vc1_peak, c.vc1_peak);
    Largest(all.vc2_peak, c.vc2_peak);
  }
  if (all.first_failure) {
    const BuildAt at = GridBuild(levels, *all.first_failure);
    // Only the index was kept, so the first failure is tuned again here; the same build and
    // frequency give the same reason.
    figures.first_failure = GridFailure{at, TuneExactly(design, at.factors, at.f)};
    return figures;
  }
  // Reached only when no build failed, so the ranges describe the whole grid and not just its
  // tunable part.
  figures.c1 = RangeOf(levels, all.c1_lo, all.c1_hi, all.vc1_peak, inputs);
  figures.c2 = RangeOf(levels, all.c2_lo, all.c2_hi, all.vc2_peak, inputs);
  return figures;
}

}  // namespace brevanto::tuning
