// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tuning_inputs.h"

#include <gtest/gtest.h>

#include "check/worked_designs.h"

namespace brevanto {
namespace {

using enum TuningInput;

// Checks how typed texts become tuning values and when a grid is too large to run. The reading
// tests start from InitialTuningTexts and overwrite single slots, indexed by the TuningInput
// enumerator cast to std::size_t, before calling ReadTuningInputs. A reading holds either values
// or the refused field with its message, so values is asserted before it is dereferenced. The last
// test gives GridRefusal a design, a band and the inputs, and looks only at whether a refusal
// comes back.
TEST(TuningInputs, TheInitialTextsReadAsTheDefaults) {
  const TuningReading reading = ReadTuningInputs(InitialTuningTexts());
  ASSERT_TRUE(reading.values) << reading.message;
  const tuning::TuningInputs& got = *reading.values;
  // A default-constructed struct is the reference, so changing a default in the struct or in the
  // initial texts alone makes this test fail.
  const tuning::TuningInputs defaults;
  EXPECT_EQ(got.spread_rl, defaults.spread_rl);
  EXPECT_EQ(got.spread_cl, defaults.spread_cl);
  EXPECT_EQ(got.spread_l, defaults.spread_l);
  EXPECT_EQ(got.spread_rfc, defaults.spread_rfc);
  EXPECT_EQ(got.spread_lpar, defaults.spread_lpar);
  EXPECT_EQ(got.levels, defaults.levels);
  EXPECT_EQ(got.margin, defaults.margin);
  EXPECT_EQ(got.trimmer_min, defaults.trimmer_min);
  EXPECT_EQ(got.c_tolerance, defaults.c_tolerance);
  EXPECT_EQ(got.builds, defaults.builds);
  EXPECT_EQ(got.seed, defaults.seed);
  EXPECT_EQ(got.distribution, defaults.distribution);
  EXPECT_EQ(got.target_db, defaults.target_db);
  // With no trimmer typed both optionals stay empty, which lets RunRandomBuilds fall back on the
  // computed ranges.
  EXPECT_FALSE(got.c1_trimmer || got.c2_trimmer);
}

TEST(TuningInputs, TheEdgesOfEachRule) {
  TuningTexts texts = InitialTuningTexts();
  texts[static_cast<std::size_t>(kSpreadRl)] = "0";
  texts[static_cast<std::size_t>(kSpreadLpar)] = "99.9";
  texts[static_cast<std::size_t>(kLevels)] = "21";
  texts[static_cast<std::size_t>(kMargin)] = "100";
  texts[static_cast<std::size_t>(kBuilds)] = "1000000";
  // This is 2^64 − 1, the largest 64-bit unsigned value; a reader going through a signed type or a
  // double would lose it.
  texts[static_cast<std::size_t>(kSeed)] = "18446744073709551615";
  texts[static_cast<std::size_t>(kDistribution)] = "uniforme";
  texts[static_cast<std::size_t>(kTarget)] = "60";
  // A trimmer is typed as from:to, and a range starting at 0 is accepted.
  texts[static_cast<std::size_t>(kTrimmerC1)] = "0:52.5";
  const TuningReading reading = ReadTuningInputs(texts);
  ASSERT_TRUE(reading.values) << reading.message;
  EXPECT_EQ(reading.values->levels, 21);
  EXPECT_EQ(reading.values->builds, 1000000);
  EXPECT_EQ(reading.values->seed, 18446744073709551615u);
  EXPECT_EQ(reading.values->distribution, tuning::Distribution::Uniform);
  ASSERT_TRUE(reading.values->c1_trimmer);
  EXPECT_EQ(reading.values->c1_trimmer->from, 0);
  EXPECT_EQ(reading.values->c1_trimmer->to, 52.5);

  // The first box that breaks its rule is the one named.
  texts[static_cast<std::size_t>(kLevels)] = "23";
  // Two boxes are now wrong: 23 is odd but above 21, and the seed is no number. Only the levels
  // are reported.
  texts[static_cast<std::size_t>(kSeed)] = "x";
  const TuningReading refused = ReadTuningInputs(texts);
  EXPECT_FALSE(refused.values);
  EXPECT_EQ(refused.refused, kLevels);
  EXPECT_EQ(refused.message, "Livelli di RL e di CL o XL: un numero intero dispari da 3 a 21");
}

TEST(TuningInputs, AGridOfMoreThanAMillionBuildsIsRefused) {
  const check::Design design = check::testing::TypicalParallel();
  tuning::TuningInputs inputs;
  inputs.levels = 21;
  // 83 points · 21 · 21 · 27 builds is just under a million; one point more is not.
  EXPECT_FALSE(GridRefusal(design, {136.8, 151.2, 83}, inputs));
  // 21 · 21 · 27 is 11907 builds a point, 27 being three levels each of L, RFC and Lpar. So 83
  // points give 988281 builds and 84 give 1000188.
  EXPECT_TRUE(GridRefusal(design, {136.8, 151.2, 84}, inputs));
  // With CL = 0 its spread makes no levels, and the same band is within the limit.
  check::Design no_cl = design;
  no_cl.transistor.cl = 0;
  // CL falls to one level, leaving 84 · 21 · 27 = 47628 builds.
  EXPECT_FALSE(GridRefusal(no_cl, {136.8, 151.2, 84}, inputs));
}

}  // namespace
}  // namespace brevanto
