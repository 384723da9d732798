// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/random_builds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/units.h"
#include "check/match.h"
#include "tuning/exact_tuning.h"
#include "tuning/parallel_chunks.h"
#include "tuning/percentile.h"

namespace brevanto::tuning {

namespace {

// Draws many random builds and gathers how they perform with fixed capacitors and how many could
// be tuned at the bench. RunRandomBuilds picks the trimmer ranges and splits the builds among
// threads; RunBuild judges each one with factors from DrawnFactor. A draw depends on the seed, the
// build's number and the input, not on earlier draws, so the threads share no generator. The
// chunks are then joined, and the return losses sorted for the percentiles.
constexpr double kClamp = 3;  // the spread is 3σ

struct Build {
  double return_loss = 0;
  bool at_target = false;
  bool matched = false;
  bool tunable = false;
};

// Both ends count as inside, and without a range any capacitance is accepted.
bool Inside(double c, const std::optional<CapacitanceRange>& range) {
  return !range || (c >= range->from && c <= range->to);
}

// Judges one set of parts twice: first with C1 and C2 at their design values plus tolerance, then
// with C1 and C2 tuned exactly. The same factors k serve both, so the two answers concern the same
// build.
Build RunBuild(const check::Design& design, const TuningInputs& inputs, std::uint64_t i,
               const std::optional<CapacitanceRange>& c1_range,
               const std::optional<CapacitanceRange>& c2_range) {
  const auto factor = [&](DrawnInput input, double spread) {
    return DrawnFactor(inputs.seed, i, input, spread, inputs.distribution);
  };
  BuildFactors k;
  k.rl = factor(DrawnInput::Rl, inputs.spread_rl);
  k.cl = factor(DrawnInput::ClOrXl, inputs.spread_cl);
  k.l = factor(DrawnInput::L, inputs.spread_l);
  k.rfc = factor(DrawnInput::Rfc, inputs.spread_rfc);
  k.lpar = factor(DrawnInput::Lpar, inputs.spread_lpar);

  check::Design as_built = BuildDesign(design, k);
  // BuildFactors has no entry for C1 and C2, so their tolerance is applied here.
  as_built.c1 = design.c1 * factor(DrawnInput::C1, inputs.c_tolerance);
  as_built.c2 = design.c2 * factor(DrawnInput::C2, inputs.c_tolerance);
  const check::MatchPoint point = check::MatchAt(as_built, design.f);
  Build b;
  if (point.gamma) {
    // A gamma without a return loss is taken as a perfect match, +∞. Without a gamma the loss
    // stays 0, and the build still counts in the percentiles.
    b.return_loss = point.return_loss_db.value_or(std::numeric_limits<double>::infinity());
  }
  b.at_target = b.return_loss >= inputs.target_db;

  // Takes design and not as_built, because TuneExactly applies the factors itself and would
  // otherwise scale the parts twice.
  const ExactTuning tuning = TuneExactly(design, k, design.f);
  b.matched = tuning.Matched();
  // matched comes first because c1 and c2 are 0 in an unmatched build, and could fall inside a
  // range starting at 0.
  b.tunable = b.matched && Inside(tuning.c1, c1_range) && Inside(tuning.c2, c2_range);
  return b;
}

struct ChunkFigures {
  std::vector<double> return_losses;
  long at_target = 0;
  long matched = 0;
  long tunable = 0;
};

}  // namespace

double DrawnFactor(std::uint64_t seed, std::uint64_t build, DrawnInput input, double spread_percent,
                   Distribution distribution) {
  const double s = spread_percent / 100;
  const double u0 = UniformDraw(seed, build, input, 0);
  // For a spread of 10 % and u0 = 0.25 the factor is 1 + 0.1 · (−0.5) = 0.95.
  if (distribution == Distribution::Uniform) return 1 + (s * ((2 * u0) - 1));
  const double u1 = UniformDraw(seed, build, input, 1);
  // The Box-Muller transform makes one standard normal value from two independent uniform ones,
  // hence the second draw.
  const double z = std::sqrt(-2 * std::log(u0)) * std::cos((2 * kPi) * u1);
  // The clamp keeps the factor within 1 ± s, as in the uniform case. At 10 %, z = 1.5 gives 1.05,
  // and z = 3.4 is cut to 3 and gives 1.1.
  return 1 + ((s / 3) * std::clamp(z, -kClamp, kClamp));
}

RandomFigures RunRandomBuilds(const check::Design& design, const TuningInputs& inputs,
                              const std::optional<CapacitanceRange>& c1_computed,
                              const std::optional<CapacitanceRange>& c2_computed,
                              unsigned threads) {
  RandomFigures figures;
  figures.n = inputs.builds;
  figures.seed = inputs.seed;
  figures.distribution = inputs.distribution;
  // The count, seed and distribution are already filled in, so a refused run still says what was
  // asked for.
  if (inputs.builds < 1 || inputs.builds > kMaxBuilds) return figures;

  const auto range_of = [](const std::optional<CapacitanceRange>& typed,
                           const std::optional<CapacitanceRange>& computed, RangeSource& source) {
    // A typed range wins over the computed one, and source records which was used.
    source = typed ? RangeSource::Typed : computed ? RangeSource::Computed : RangeSource::None;
    return typed ? typed : computed;
  };
  const std::optional<CapacitanceRange> c1_range =
      range_of(inputs.c1_trimmer, c1_computed, figures.c1_range);
  const std::optional<CapacitanceRange> c2_range =
      range_of(inputs.c2_trimmer, c2_computed, figures.c2_range);

  const auto n = static_cast<std::size_t>(inputs.builds);
  const std::vector<ChunkFigures> chunks =
      RunInChunks<ChunkFigures>(n, threads, [&](Chunk chunk, ChunkFigures& out) {
        out.return_losses.reserve(chunk.end - chunk.begin);
        for (std::size_t i = chunk.begin; i < chunk.end; ++i) {
          const Build b = RunBuild(design, inputs, i, c1_range, c2_range);
          out.return_losses.push_back(b.return_loss);
          out.at_target += b.at_target ? 1 : 0;
          out.matched += b.matched ? 1 : 0;
          out.tunable += b.tunable ? 1 : 0;
        }
      });
  figures.return_losses.reserve(n);
  for (const ChunkFigures& c : chunks) {
    figures.return_losses.insert(figures.return_losses.end(), c.return_losses.begin(),
                                 c.return_losses.end());
    figures.at_target += c.at_target;
    figures.matched += c.matched;
    figures.tunable += c.tunable;
  }
  // Percentile needs ascending values. Sorting also removes any trace of how the builds were
  // split, and puts +∞ last.
  std::sort(figures.return_losses.begin(), figures.return_losses.end());
  figures.median_db = Percentile(figures.return_losses, 0.5);
  // The low tail: about 95 % of the builds do at least this well. With 1000 builds the position is
  // 999 · 0.05 = 49.95, between the 50th and 51st values.
  figures.p5_db = Percentile(figures.return_losses, 0.05);
  return figures;
}

}  // namespace brevanto::tuning
