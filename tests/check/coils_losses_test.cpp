// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "check/check_report.h"
#include "coil/geometry.h"
#include "support/coil_figures.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using brevanto::testing::WithinMillionth;

CheckReport Checked(const Design& d) {
  return RunCheck(d, DefaultBand(d.f));
}

// The typical use with the default coils (L: 1 mm wire on 6 mm at 2 mm; RFC: 0.5 mm
// close-wound on 4 mm) and capacitors of Q 1000, as docs/coil.md works it.
TEST(TypicalUse, CoilsAndLossesAtTenWatts) {
  const CheckReport r = Checked(testing::TypicalParallel());
  ASSERT_TRUE(r.coils.l && r.coils.rfc);
  const coil::CoilFigures& l = r.coils.l.figures;
  EXPECT_TRUE(WithinMillionth(l.turns, 2.33279156));
  EXPECT_TRUE(WithinMillionth(l.srf, 2092.62960));
  EXPECT_TRUE(WithinMillionth(l.qu, 344.418064));
  EXPECT_TRUE(WithinMillionth(l.r_ac, 0.0832752033));
  ASSERT_TRUE(l.fewer_turns && l.more_turns);
  EXPECT_EQ(l.fewer_turns->reach, coil::WholeTurnsReach::kAtMost);
  EXPECT_TRUE(WithinMillionth(l.fewer_turns->l_nh, 30.0329755));
  EXPECT_EQ(l.more_turns->turns, 3);
  EXPECT_EQ(l.more_turns->reach, coil::WholeTurnsReach::kAtLeast);
  EXPECT_TRUE(WithinMillionth(l.more_turns->pitch, 5.24945278));
  EXPECT_TRUE(WithinMillionth(l.more_turns->l_nh, 35.2090814));
  const coil::CoilFigures& rfc = r.coils.rfc.figures;
  EXPECT_TRUE(WithinMillionth(rfc.turns, 2.97402323));
  EXPECT_TRUE(WithinMillionth(rfc.srf, 2128.54653));
  EXPECT_TRUE(WithinMillionth(rfc.r_ac, 0.473114158));

  ASSERT_TRUE(r.losses);
  const Losses& p = *r.losses;
  EXPECT_TRUE(WithinMillionth(p.p_l, 0.23235329));
  EXPECT_TRUE(WithinMillionth(p.p_rfc, 0.0174556165));
  EXPECT_TRUE(WithinMillionth(p.p_c1, 0.0664619046));
  EXPECT_TRUE(WithinMillionth(p.p_c2, 0.0500486685));
  EXPECT_TRUE(WithinMillionth(p.total, 0.366319479));
  EXPECT_TRUE(WithinMillionth(p.efficiency, 0.964662532));
  EXPECT_TRUE(WithinMillionth(p.insertion_loss_db, 0.156245892));

  // The supply current through the RFC, at least Ic picco: beside the RF loss, not in the
  // total.
  ASSERT_TRUE(r.coils.rfc_supply);
  const ChokeSupply& dc = *r.coils.rfc_supply;
  EXPECT_TRUE(WithinMillionth(dc.current, 2.2133926));
  EXPECT_TRUE(WithinMillionth(dc.r_dc, 0.00369411797));
  EXPECT_TRUE(WithinMillionth(dc.loss, 0.0180978786));
  EXPECT_NEAR(dc.density, 11.2727, 0.5e-4);  // A/mm², given to six digits
  EXPECT_EQ(p.p_rfc_dc, dc.loss);
}

// An RFC of 30 µH of 0.3 mm wire close-wound on 4 mm resonates near 42 MHz: at 144 MHz it is
// capacitive, so it has no loss as an inductor, measured Qu or not, and the losses are not given.
TEST(SelfResonance, ACoilAboveItHasNoLoss) {
  Design d = testing::TypicalParallel();
  d.rfc = 30000;
  d.rfc_coil.geometry = {0.3, 4, 0.3};
  for (const std::optional<double> qu : {std::optional<double>{}, std::optional<double>{100}}) {
    d.rfc_coil.qu = qu;
    const CheckReport r = Checked(d);
    ASSERT_TRUE(r.coils.rfc);
    EXPECT_TRUE(r.coils.rfc.figures.above_self_resonance);
    ASSERT_TRUE(r.coils.rfc.figures.srf);
    EXPECT_NEAR(*r.coils.rfc.figures.srf, 41.9, 0.5);
    EXPECT_FALSE(LossResistance(r.coils.rfc, d.rfc_coil, d.f, d.rfc));
    EXPECT_FALSE(r.losses);
    EXPECT_TRUE(r.coils.rfc_supply);  // its wire still carries the supply current
  }
}

// The coils belong to the parts, not to the power: without Po they stay, the losses go.
TEST(TypicalUse, WithoutPoCoilsButNoLosses) {
  Design d = testing::TypicalParallel();
  d.po.reset();
  const CheckReport r = Checked(d);
  EXPECT_TRUE(r.coils.l && r.coils.rfc);
  EXPECT_FALSE(r.stress);
  EXPECT_FALSE(r.losses);
  EXPECT_FALSE(r.coils.rfc_supply);
}

// With XL = 28.68148429 ohm and the typical use's 1.67038 A through L, a typed Qu of 100
// puts 0.800 W into L; the other parts lose what they did.
TEST(TypedQu, TheLossOfLUsesIt) {
  Design d = testing::TypicalParallel();
  d.l_coil.qu = 100;
  const CheckReport r = Checked(d);
  ASSERT_TRUE(r.losses && r.stress);
  const double il2 = r.stress->il_rms * r.stress->il_rms;
  EXPECT_TRUE(WithinMillionth(r.losses->p_l, il2 * 28.68148429 / 100));
  EXPECT_TRUE(WithinMillionth(r.losses->p_rfc, 0.0174556165));
  EXPECT_TRUE(WithinMillionth(r.losses->p_c1, 0.0664619046));
}

// A measured Qu needs no winding: a coil that cannot be wound on its geometry still loses
// through it, and without it there is no loss to give.
TEST(TypedQu, StandsInForACoilThatCannotBeWound) {
  Design d = testing::TypicalParallel();
  d.l_coil.geometry = {2, 100, 2};  // one turn on 100 mm is far above 31.7 nH
  const CheckReport without_qu = Checked(d);
  EXPECT_EQ(without_qu.coils.l.reason, coil::CoilReason::kLessThanOneTurn);
  EXPECT_TRUE(without_qu.coils.rfc);
  EXPECT_FALSE(without_qu.losses);
  ASSERT_TRUE(without_qu.stress);  // the rest of the check goes on

  d.l_coil.qu = 344.418064;
  const CheckReport with_qu = Checked(d);
  EXPECT_FALSE(with_qu.coils.l);
  ASSERT_TRUE(with_qu.losses);
  EXPECT_TRUE(WithinMillionth(with_qu.losses->p_l, 0.23235329));
  EXPECT_TRUE(WithinMillionth(with_qu.losses->total, 0.366319479));
}

TEST(CapacitorQ, SetsTheCapacitorsLossesAndMustBePositive) {
  Design d = testing::TypicalParallel();
  d.q_c1 = 500;
  d.q_c2 = 2000;
  const CheckReport r = Checked(d);
  ASSERT_TRUE(r.losses);
  EXPECT_TRUE(WithinMillionth(r.losses->p_c1, 2 * 0.0664619046));
  EXPECT_TRUE(WithinMillionth(r.losses->p_c2, 0.0500486685 / 2));
  for (double q : {0.0, -1000.0}) {
    Design bad = testing::TypicalParallel();
    bad.q_c2 = q;
    EXPECT_FALSE(Checked(bad).losses) << q;
  }
}

TEST(Losses, AbsentWithoutPositivePower) {
  for (double po : {0.0, -10.0}) {
    Design d = testing::TypicalParallel();
    d.po = po;
    EXPECT_FALSE(Checked(d).losses) << po;
  }
}

TEST(Design, DefaultCoilsAndCapacitorQ) {
  const Design d;
  EXPECT_EQ(d.l_coil.geometry.wire, 1.0);
  EXPECT_EQ(d.l_coil.geometry.former, 6.0);
  EXPECT_EQ(d.l_coil.geometry.pitch, 2.0);
  EXPECT_EQ(d.rfc_coil.geometry.wire, 0.5);
  EXPECT_EQ(d.rfc_coil.geometry.former, 4.0);
  EXPECT_EQ(d.rfc_coil.geometry.pitch, 0.5);
  EXPECT_FALSE(d.l_coil.qu || d.rfc_coil.qu);
  EXPECT_EQ(d.q_c1, 1000);
  EXPECT_EQ(d.q_c2, 1000);
}

}  // namespace
}  // namespace brevanto::check
