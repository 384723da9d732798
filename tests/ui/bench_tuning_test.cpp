// SPDX-License-Identifier: GPL-3.0-or-later
// Tuning on screen as at the bench: the settings start at the design, step by the keys and
// the wheel, give the match they would give, put the exact C1* and C2* of the transistor
// into the boxes, say when they leave a trimmer's range, and come back with the reset; the
// chart beside draws them as a second path.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "check/design.h"
#include "check/match.h"
#include "offscreen_test_main.h"
#include "tuning/exact_tuning.h"
#include "tuning/worked_tuning.h"
#include "ui/bench_tuning.h"
#include "ui/smith_panel.h"

using brevanto::check::Design;
using brevanto::ui::BenchTuning;

namespace {

// Returned by value, so a test can alter its copy, as the series variant and the one with C1 at
// 47.1 pF do, without touching the design the others start from.
Design Typical() {
  return brevanto::check::testing::TypicalParallel();
}

}  // namespace

// QTest runs each private slot as a test of its own. Every test builds a new panel, so no setting
// made in one is still in the boxes of the next.
class BenchTuningTest final : public QObject {
  Q_OBJECT

 private slots:
  void startsAtTheDesign();
  void stepsByKeysAndWheel();
  void putsTheExactTuningIntoTheSettings();
  void saysASettingIsOutsideTheTrimmersRange();
  void keepsTheSettingsOverANewBandOnly();
  void drawsTheSettingsOnTheChart();

 private:
  // Children are looked up by object name, so names such as c1Set, c2Set, rlFactor and clFactor
  // are a contract between the panel and these tests.
  QDoubleSpinBox* Box(BenchTuning& panel, const char* name) {
    return panel.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
  }
  QString Line(BenchTuning& panel, const char* name) {
    return panel.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  brevanto::testing::ScratchSettings settings_;
};

// The design's 46.4 and 57.2 pF lie 0.01 and 0.03 pF from the exact values, so the match at f is
// very good but finite: 55.31 dB is |Γ| = 10^(−55.31/20) = 0.0017, hence a VSWR of 1.003.
void BenchTuningTest::startsAtTheDesign() {
  BenchTuning panel;
  panel.SetDesign(Typical(), brevanto::check::DefaultBand(144), ",");
  QCOMPARE(Box(panel, "c1Set")->text(), QStringLiteral("46.40"));
  QCOMPARE(Box(panel, "c2Set")->text(), QStringLiteral("57.20"));
  QCOMPARE(Box(panel, "rlFactor")->value(), 1.0);
  QCOMPARE(Box(panel, "clFactor")->value(), 1.0);
  // Settings is empty as long as nothing differs from the design; it holds a whole Design once
  // something is moved.
  QVERIFY(!panel.Settings());
  QCOMPARE(Line(panel, "tuningMatch"),
           QStringLiteral("Con questa regolazione, a f: perdita di ritorno 55,31 dB, ROS 1,003"));
  QCOMPARE(Line(panel, "tuningExact"),
           QStringLiteral("Per questo transistor: C1* 46,39 pF, C2* 57,17 pF"));
  // The series model's factor is of XL.
  Design series = Typical();
  series.transistor = {brevanto::TransistorModel::SeriesModel, 2.99, 0, 0, 2.74};
  panel.SetDesign(series, brevanto::check::DefaultBand(144), ",");
  QVERIFY(Box(panel, "clFactor")->accessibleName().startsWith(QStringLiteral("XL ×")));
}

// 0.1 pF a step of the arrows or the wheel, 1 pF a page.
void BenchTuningTest::stepsByKeysAndWheel() {
  BenchTuning panel;
  panel.SetDesign(Typical(), brevanto::check::DefaultBand(144), ",");
  QSignalSpy changed(&panel, &BenchTuning::SettingsChanged);
  QDoubleSpinBox* c1 = Box(panel, "c1Set");
  QTest::keyClick(c1, Qt::Key_Up);
  QCOMPARE(c1->value(), 46.5);
  QTest::keyClick(c1, Qt::Key_PageUp);
  QCOMPARE(c1->value(), 47.5);
  QTest::keyClick(Box(panel, "c2Set"), Qt::Key_PageDown);
  QCOMPARE(Box(panel, "c2Set")->value(), 56.2);
  // An angle delta of 120 is one notch of a common wheel. The event goes straight to the box and
  // is handled before sendEvent returns, so the value can be read at once.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(c1, &wheel);
  QCOMPARE(c1->value(), 47.6);
  // Three key presses and one wheel notch: one signal for each change, whichever box it came from.
  QCOMPARE(changed.count(), 4);
  const std::optional<Design> set = panel.Settings();
  QVERIFY(set);
  QCOMPARE(set->c1, 47.6);
  QCOMPARE(set->c2, 56.2);
  // The expected figure is calculated here from the settings the panel returns, so the label is
  // held to the check's own match and not to a fixed number. Only the decimal point is turned into
  // the label's comma.
  const brevanto::check::MatchPoint match = brevanto::check::MatchAt(*set, 144);
  QVERIFY(Line(panel, "tuningMatch")
              .contains(QStringLiteral("%1 dB").arg(
                  QString::number(*match.return_loss_db, 'f', 2).replace('.', ','))));
  // A typed value is read as the check's boxes read a number.
  c1->selectAll();
  QTest::keyClicks(c1, QStringLiteral("50.25"));
  QCOMPARE(c1->value(), 50.25);
  QPushButton* reset = panel.findChild<QPushButton*>(QStringLiteral("resetTuning"));
  reset->click();
  QVERIFY(!panel.Settings());
  QCOMPARE(c1->value(), 46.4);
}

// A transistor 20 % above in RL: the exact tuning moves, and one button sets it.
void BenchTuningTest::putsTheExactTuningIntoTheSettings() {
  BenchTuning panel;
  panel.SetDesign(Typical(), brevanto::check::DefaultBand(144), ",");
  Box(panel, "rlFactor")->setValue(1.2);
  brevanto::tuning::BuildFactors factors;
  factors.rl = 1.2;
  const brevanto::tuning::ExactTuning exact =
      brevanto::tuning::TuneExactly(Typical(), factors, 144);
  QVERIFY(exact.Matched());
  QVERIFY(Line(panel, "tuningExact").startsWith(QStringLiteral("Per questo transistor: C1* ")));
  // 46,39 is C1* for the transistor as designed; its absence shows that the line was calculated
  // again with the factor.
  QVERIFY(!Line(panel, "tuningExact").contains(QStringLiteral("46,39")));
  // Both capacitors are still at the design here, so the RL factor alone is enough for Settings to
  // hold a value. This must be read before the click, which replaces the settings.
  const double before = *brevanto::check::MatchAt(*panel.Settings(), 144).return_loss_db;
  panel.findChild<QPushButton*>(QStringLiteral("useExact"))->click();
  // The boxes hold two decimals, so the exact values arrive rounded to 0.01 pF. That keeps the
  // return loss finite, and the test below asks for more than 40 dB (|Γ| under 0.01), not a
  // perfect match.
  QCOMPARE(Box(panel, "c1Set")->value(), std::round(exact.c1 * 100) / 100);
  QCOMPARE(Box(panel, "c2Set")->value(), std::round(exact.c2 * 100) / 100);
  const double after = *brevanto::check::MatchAt(*panel.Settings(), 144).return_loss_db;
  QVERIFY2(after > 40 && after > before, qPrintable(QString::number(after)));
  // Beyond any match: the 50 MHz driver with RL × 1.5 and CL × 0.5 has Req above Ro.
  const Design driver = brevanto::tuning::testing::Driver();
  panel.SetDesign(driver, brevanto::tuning::testing::kDriverBand, ",");
  // The driver's RL goes from 40 to 60 Ω and its CL from 20 to 10 pF. The factors are set after
  // SetDesign, because a different design starts again from its own values.
  Box(panel, "rlFactor")->setValue(1.5);
  Box(panel, "clFactor")->setValue(0.5);
  factors.rl = 1.5;
  factors.cl = 0.5;
  QCOMPARE(brevanto::tuning::TuneExactly(driver, factors, 50).no_match,
           brevanto::tuning::NoMatchReason::ReqNotBelowRo);
  QVERIFY2(Line(panel, "tuningExact")
               .startsWith(QStringLiteral("Per questo transistor nessun adattamento: Req ")),
           qPrintable(Line(panel, "tuningExact")));
  QVERIFY(Line(panel, "tuningExact").endsWith(QStringLiteral(" Ω non è minore di Ro 50 Ω")));
  // With no match there are no values to put into the boxes, so the button is disabled.
  QVERIFY(!panel.findChild<QPushButton*>(QStringLiteral("useExact"))->isEnabled());
}

// The grid's ranges with their margin (C1 30.08 to 76.23 pF), or the trimmer one has.
void BenchTuningTest::saysASettingIsOutsideTheTrimmersRange() {
  BenchTuning panel;
  panel.SetDesign(Typical(), brevanto::check::DefaultBand(144), ",");
  panel.ComputeRanges();
  QVERIFY(panel.C1Range() && panel.C2Range());
  QVERIFY(std::fabs(panel.C1Range()->from - 30.0837345) < 1e-7);
  QVERIFY(std::fabs(panel.C1Range()->to - 76.2263114) < 1e-7);
  QVERIFY(std::fabs(panel.C2Range()->from - 42.1977003) < 1e-7);
  QVERIFY(std::fabs(panel.C2Range()->to - 78.3658242) < 1e-7);
  auto* outside = panel.findChild<QLabel*>(QStringLiteral("tuningOutside"));
  QVERIFY(outside->text().isEmpty());
  Box(panel, "c1Set")->setValue(80);
  QCOMPARE(outside->text(),
           QStringLiteral("C1 regolato 80,00 pF è fuori dalla portata del compensatore: da 30,08 "
                          "a 76,23 pF (calcolata sulla griglia)"));
  QVERIFY(!Box(panel, "c1Set")->accessibleDescription().isEmpty());
  brevanto::tuning::TuningInputs inputs;
  // Only C2 gets a trimmer of its own; C1 stays on the range calculated from the grid.
  inputs.c2_trimmer = brevanto::tuning::CapacitanceRange{50, 65};
  panel.SetInputs(inputs);
  panel.ComputeRanges();
  // 66 pF is inside the grid's range for C2 (42.20 to 78.37 pF) but above the trimmer's 65, so the
  // message shows that the stated trimmer replaces the grid. C1, still at 80 pF, keeps its line
  // first.
  Box(panel, "c2Set")->setValue(66);
  QVERIFY(
      outside->text().endsWith(QStringLiteral("da 50,00 a 65,00 pF (il compensatore indicato)")));
  QVERIFY(outside->text().startsWith(QStringLiteral("C1 regolato 80,00 pF")));
  Box(panel, "c1Set")->setValue(46.4);
  Box(panel, "c2Set")->setValue(65);  // both ends belong to the range
  QVERIFY(outside->text().isEmpty());
}

// The design decides, not the band: the same design over 140 to 148 MHz keeps C1 at 50 pF, while a
// design differing only in C1 drops the settings and shows its own 47.1 pF.
void BenchTuningTest::keepsTheSettingsOverANewBandOnly() {
  BenchTuning panel;
  panel.SetDesign(Typical(), brevanto::check::DefaultBand(144), ",");
  Box(panel, "c1Set")->setValue(50);
  panel.SetDesign(Typical(), brevanto::check::Band{140, 148, 5}, ",");
  QCOMPARE(Box(panel, "c1Set")->value(), 50.0);
  Design other = Typical();
  other.c1 = 47.1;
  panel.SetDesign(other, brevanto::check::Band{140, 148, 5}, ",");
  QCOMPARE(Box(panel, "c1Set")->value(), 47.1);
  QVERIFY(!panel.Settings());
}

void BenchTuningTest::drawsTheSettingsOnTheChart() {
  brevanto::ui::SmithPanel smith;
  smith.Plot(Typical(), brevanto::check::DefaultBand(144), ",");
  auto* chart = smith.findChild<QWidget*>(QStringLiteral("smithChart"));
  QVERIFY(chart != nullptr);
  QImage before(520, 560, QImage::Format_ARGB32_Premultiplied);
  // The size is fixed before the first render, so the three images differ only by what the chart
  // draws. render() paints into an image, so the panel need not be shown.
  smith.resize(800, 560);
  chart->render(&before);
  Box(smith.Tuning(), "c2Set")->setValue(40);
  QImage after(520, 560, QImage::Format_ARGB32_Premultiplied);
  chart->render(&after);
  QVERIFY(before != after);
  smith.Tuning().findChild<QPushButton*>(QStringLiteral("resetTuning"))->click();
  QImage reset(520, 560, QImage::Format_ARGB32_Premultiplied);
  chart->render(&reset);
  // Equality pixel by pixel shows that the reset removes the second path completely.
  QCOMPARE(reset, before);
}

BREVANTO_OFFSCREEN_TEST_MAIN(BenchTuningTest)
#include "bench_tuning_test.moc"
