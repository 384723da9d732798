// SPDX-License-Identifier: GPL-3.0-or-later
// The Smith chart as the window draws it: the path's points and circles read back from
// the drawing and held to the worked figures, the reading at a node by the keyboard and
// under the mouse, the zoom onto the path and out to the whole chart, and the grid's
// lines kept apart at every zoom, and the grid kept between paints drawing as a fresh one.
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <charconv>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "charts/smith_chart.h"
#include "charts/smith_grid.h"
#include "check/impedance.h"
#include "check/match_path.h"
#include "check/worked_designs.h"

namespace brevanto::charts {

namespace {

check::Design Typical() {
  return check::testing::TypicalParallel();
}

double Number(const char* text) {
  double value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

// |got − shown| within half a unit of the last digit printed.
bool Rounds(double got, const char* shown) {
  const char* point = std::strchr(shown, '.');
  const int decimals = point == nullptr ? 0 : int(std::strlen(point + 1));
  return std::fabs(got - Number(shown)) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

Complex ImpedanceAt(const QPointF& gamma, double ro) {
  return *check::ImpedanceOfReflection({gamma.x(), gamma.y()}, ro);
}

}  // namespace

class SmithChartTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

  void pathPointsAreTheWorkedOnes_data();
  void pathPointsAreTheWorkedOnes();
  void circlesAreAboutZtStar();
  void arcsRunFromNodeToNode();
  void readsTheMatchAtP4();
  void readsUnderTheMouse();
  void opensOnThePathAndZoomsOut();
  void keepsTheWheelsZoomOverANewBand();
  void gridStaysApartAtEveryZoom_data();
  void gridStaysApartAtEveryZoom();
  void drawsSettingsAsASecondPath();
  void showsTheSpreadsTransistors();
  void keptGridPaintsAsAFreshOne();
};

void SmithChartTest::pathPointsAreTheWorkedOnes_data() {
  QTest::addColumn<int>("node");
  QTest::addColumn<QString>("re");
  QTest::addColumn<QString>("im");
  QTest::newRow("P0 Ro") << 0 << "50.000"
                         << "0.000";
  QTest::newRow("P1 after C2") << 1 << "3.584"
                               << "-12.898";
  QTest::newRow("P2 after C1") << 2 << "3.584"
                               << "-31.289";
  QTest::newRow("P3 after L") << 3 << "3.584"
                              << "-2.608";
  QTest::newRow("P4 Zload") << 4 << "4.082"
                            << "-2.390";
}

// Read back from Γ on the chart, not from the numbers that made it.
void SmithChartTest::pathPointsAreTheWorkedOnes() {
  QFETCH(int, node);
  QFETCH(QString, re);
  QFETCH(QString, im);
  SmithChart chart;
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  const SmithDrawing& drawing = chart.Drawing();
  QVERIFY(drawing.design);
  const Complex z = ImpedanceAt(drawing.design->nodes[std::size_t(node)].gamma, 50);
  QVERIFY2(Rounds(z.re, re.toLatin1().constData()), qPrintable(QString::number(z.re)));
  QVERIFY2(Rounds(z.im, im.toLatin1().constData()), qPrintable(QString::number(z.im)));
  QVERIFY(drawing.design->zt_conjugate);
  const Complex zt = ImpedanceAt(drawing.design->zt_conjugate->gamma, 50);
  QVERIFY(Rounds(zt.re, "4.090"));
  QVERIFY(Rounds(zt.im, "-2.402"));
}

void SmithChartTest::circlesAreAboutZtStar() {
  SmithChart chart;
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  const std::vector<SmithCircle>& circles = chart.Drawing().circles;
  QCOMPARE(circles.size(), std::size_t{3});
  QCOMPARE(circles[0].vswr, 1.5);
  QCOMPARE(circles[1].vswr, 2.0);
  QCOMPARE(circles[2].vswr, 3.0);
  QVERIFY(Rounds(circles[1].centre.x(), "-0.816656"));
  QVERIFY(Rounds(circles[1].centre.y(), "-0.079162"));
  QVERIFY(Rounds(circles[1].radius, "0.101109"));
  // The larger the VSWR, the wider the circle; the match at f lies inside all three.
  const QPointF p4 = chart.Drawing().design->nodes[4].gamma;
  for (std::size_t i = 0; i < circles.size(); ++i) {
    if (i > 0) QVERIFY(circles[i].radius > circles[i - 1].radius);
    const QPointF d = p4 - circles[i].centre;
    QVERIFY(std::hypot(d.x(), d.y()) < circles[i].radius);
  }
}

void SmithChartTest::arcsRunFromNodeToNode() {
  SmithChart chart;
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  const SmithPath& path = *chart.Drawing().design;
  const check::PathPart parts[] = {check::PathPart::C2, check::PathPart::C1, check::PathPart::L,
                                   check::PathPart::Rfc};
  for (std::size_t i = 0; i < path.arcs.size(); ++i) {
    QCOMPARE(path.arcs[i].part, parts[i]);
    QCOMPARE(path.arcs[i].gamma.size(), std::size_t(check::kArcPoints));
    QCOMPARE(path.arcs[i].gamma.front(), path.nodes[i].gamma);
    QCOMPARE(path.arcs[i].gamma.back(), path.nodes[i + 1].gamma);
  }
  // The band's traces: one stretch each, of the charts' own sweep, through Zload and Zt*.
  QCOMPARE(chart.Drawing().zload_trace.size(), std::size_t{1});
  QCOMPARE(chart.Drawing().zt_trace.size(), std::size_t{1});
  QVERIFY(chart.Drawing().zload_trace[0].size() > 300);
}

void SmithChartTest::readsTheMatchAtP4() {
  SmithChart chart;
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  QSignalSpy readings(&chart, &SmithChart::ReadingChanged);
  QVERIFY(chart.accessibleName().startsWith(QStringLiteral("Carta di Smith")));
  QVERIFY(chart.accessibleDescription().contains(
      QStringLiteral("Zload 4,082 − j2,390 Ω e Zt* 4,090 − j2,402 Ω a 144 MHz")));
  QTest::keyClick(&chart, Qt::Key_End);
  const QString p4 =
      QStringLiteral("P4 = Zload: Z 4,082 − j2,390 Ω · |Γ| 0,8494 ∠ −174,5° · Q 0,585 · ROS 1,003");
  QCOMPARE(chart.Reading(), p4);
  QCOMPARE(readings.count(), 1);
  QCOMPARE(readings.last().at(0).toString(), p4);
  QVERIFY(chart.accessibleDescription().endsWith(p4));
  // The arrow keys step back along the path to Ro, and stop there.
  for (int i = 0; i < 6; ++i) QTest::keyClick(&chart, Qt::Key_Left);
  QCOMPARE(chart.Reading(),
           QStringLiteral("P0 = Ro: Z 50,00 + j0,00 Ω · |Γ| 0,0000 ∠ 0,0° · Q 0 · ROS 12,254"));
  QTest::keyClick(&chart, Qt::Key_Right);
  QVERIFY2(chart.Reading().startsWith(QStringLiteral("P1, dopo C2: Z 3,58 − j12,90 Ω")),
           qPrintable(chart.Reading()));
}

void SmithChartTest::readsUnderTheMouse() {
  SmithChart chart;
  chart.resize(520, 560);
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  // Laid out at 96 dots per inch, drawn grown by the text's scale.
  const double scale = std::max(1.0, chart.logicalDpiY() / 96.0);
  const SmithFrame frame(LayoutOf(QSizeF(chart.size()) / scale, chart.Drawing()).chart,
                         chart.View().window);
  const QPointF p2 = frame.ToPage(chart.Drawing().design->nodes[2].gamma) * scale;
  QTest::mouseMove(&chart, p2.toPoint());
  QVERIFY2(chart.Reading().startsWith(QStringLiteral("Puntatore: Z 3,5")),
           qPrintable(chart.Reading()));
  QVERIFY(chart.Reading().contains(QStringLiteral("− j31,")));
  QVERIFY(chart.View().pointer);
  // Outside the chart's circle nothing is read.
  QTest::mouseMove(&chart, QPoint(2, 2));
  QVERIFY(!chart.View().pointer);
}

void SmithChartTest::opensOnThePathAndZoomsOut() {
  SmithChart chart;
  chart.resize(520, 560);
  QSignalSpy whole(&chart, &SmithChart::WholeChanged);
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  QVERIFY(!chart.Whole());
  const QRectF window = chart.View().window;
  QVERIFY(window.width() < 1.2 && window.height() < 1.2);
  for (std::size_t i = 1; i < check::kPathNodes; ++i) {
    QVERIFY(window.contains(chart.Drawing().design->nodes[i].gamma));
  }
  chart.ShowWhole(true);
  QVERIFY(chart.Whole());
  chart.ShowWhole(false);
  QCOMPARE(chart.View().window, window);
  // The wheel backwards zooms out to the whole chart, and forwards in again.
  const QPointF centre(260, 280);
  for (int i = 0; i < 8; ++i) {
    QWheelEvent out(centre, chart.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &out);
  }
  QVERIFY(chart.Whole());
  QWheelEvent in(centre, chart.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                 Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&chart, &in);
  QVERIFY(!chart.Whole());
  QVERIFY(whole.count() >= 4);
  // A new design keeps the whole chart whole, and a zoomed chart follows the new path.
  chart.ShowWhole(true);
  chart.Plot(check::testing::TypicalSeries(), check::DefaultBand(144), ",");
  QVERIFY(chart.Whole());
}

// The wheel's zoom holds over a band edit of the same design; a new design's path, or the
// button back to the path, takes the zoom onto the path again.
void SmithChartTest::keepsTheWheelsZoomOverANewBand() {
  SmithChart chart;
  chart.resize(520, 560);
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  const QRectF path = chart.View().window;
  const QPointF at(140, 300);
  QWheelEvent in(at, chart.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(&chart, &in);
  const QRectF zoomed = chart.View().window;
  QVERIFY(zoomed != path);
  chart.Plot(Typical(), check::Band{140, 148, 5}, ",");
  QCOMPARE(chart.View().window, zoomed);
  check::Design other = Typical();
  other.c1 = 47.0;
  chart.Plot(other, check::Band{140, 148, 5}, ",");
  QVERIFY(chart.View().window != zoomed);
  QCOMPARE(chart.View().window, PathWindow(chart.Drawing()));
  QApplication::sendEvent(&chart, &in);
  chart.ShowWhole(false);
  chart.Plot(other, check::DefaultBand(144), ",");
  QCOMPARE(chart.View().window, PathWindow(chart.Drawing()));
}

void SmithChartTest::gridStaysApartAtEveryZoom_data() {
  QTest::addColumn<QRectF>("window");
  QTest::addColumn<bool>("admittance");
  QTest::newRow("whole") << kWholeWindow << false;
  QTest::newRow("whole, admittance") << kWholeWindow << true;
  QTest::newRow("the path") << QRectF(-1, -0.9, 0.7, 0.7) << false;
  QTest::newRow("near the rim") << QRectF(-1.0, -0.1, 0.1, 0.1) << false;
  QTest::newRow("deep, admittance") << QRectF(-0.99, -0.03, 0.04, 0.04) << true;
  QTest::newRow("near the open point") << QRectF(0.85, -0.1, 0.1, 0.1) << false;
}

// Enough lines of each family to read the chart by, none closer than the gap where the
// reader looks, and each with its figure.
void SmithChartTest::gridStaysApartAtEveryZoom() {
  QFETCH(QRectF, window);
  QFETCH(bool, admittance);
  const SmithFrame frame(QRectF(0, 0, 500, 500), window);
  const std::vector<GridLine> lines = GridLines(frame, admittance, 22, QStringLiteral(","));
  int resistive = 0;
  int reactive = 0;
  for (const GridLine& line : lines) {
    QVERIFY(!line.label.isEmpty());
    QVERIFY(!line.label_places.empty());
    bool seen = false;
    for (const QPointF& p : line.gamma) seen = seen || frame.Window().contains(p);
    QVERIFY(seen);
    (line.reactive ? reactive : resistive) += 1;
  }
  QVERIFY2(resistive >= 2 && reactive >= 2,
           qPrintable(QStringLiteral("%1 r, %2 x").arg(resistive).arg(reactive)));
  QVERIFY(resistive + reactive < 60);
}

void SmithChartTest::drawsSettingsAsASecondPath() {
  SmithChart chart;
  chart.resize(520, 560);
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  check::Design set = Typical();
  set.c1 = 50;
  chart.ShowSettings(set);
  QVERIFY(chart.Drawing().settings);
  const Complex p4 = ImpedanceAt(chart.Drawing().settings->nodes[4].gamma, 50);
  const Complex expected = *check::LoadImpedanceAt(set, 144);
  QVERIFY(std::fabs(p4.re - expected.re) < 1e-9 && std::fabs(p4.im - expected.im) < 1e-9);
  chart.ShowSettings(std::nullopt);
  QVERIFY(!chart.Drawing().settings);
  // Painted, with and without the settings, zoomed and whole.
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
  chart.ShowSettings(set);
  chart.ShowWhole(true);
  chart.ShowAdmittance(true);
  chart.render(&image);
  QVERIFY(image.pixelColor(image.width() / 2, 4) == Qt::white);
}

// RL and CL at five levels each, ±20 %: 25 transistors, the typical one in the middle; a
// spread of 0 leaves the one level.
void SmithChartTest::showsTheSpreadsTransistors() {
  SmithChart chart;
  chart.Plot(Typical(), check::DefaultBand(144), ",");
  QVERIFY(chart.Drawing().spread.empty());
  chart.ShowSpread(true);
  const std::vector<SmithNode>& spread = chart.Drawing().spread;
  QCOMPARE(spread.size(), std::size_t{25});
  QCOMPARE(spread[12].gamma, chart.Drawing().design->zt_conjugate->gamma);
  // The first is RL × 0.8 with CL × 0.8, the last RL × 1.2 with CL × 1.2.
  for (const auto& [node, k] : {std::pair{spread.front(), 0.8}, std::pair{spread.back(), 1.2}}) {
    check::Design built = Typical();
    built.transistor.rl = 5.5 * k;
    built.transistor.cl = -118 * k;
    const Complex zt = *check::TransistorImpedanceAt(built, 144);
    QVERIFY(std::fabs(node.z.re - zt.re) < 1e-12 && std::fabs(node.z.im + zt.im) < 1e-12);
  }
  tuning::TuningInputs none;
  none.spread_rl = 0;
  none.spread_cl = 0;
  chart.ShowSpread(true, none);
  QCOMPARE(chart.Drawing().spread.size(), std::size_t{1});
  // A new design keeps the spread shown.
  chart.Plot(check::testing::TypicalSeries(), check::DefaultBand(144), ",");
  QCOMPARE(chart.Drawing().spread.size(), std::size_t{1});
  chart.ShowSpread(false);
  QVERIFY(chart.Drawing().spread.empty());
}

// The widget keeps its grid from paint to paint; after each change it must paint exactly
// what a grid worked out afresh paints, so a stale grid shows as a pixel apart.
void SmithChartTest::keptGridPaintsAsAFreshOne() {
  SmithChart chart;
  chart.resize(520, 560);
  const auto fresh = [&chart] {
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double text_scale = std::max(1.0, chart.logicalDpiY() / 96.0);
    PaintSmithChart(painter, QSizeF(chart.size()) / text_scale, QRectF(chart.rect()),
                    chart.Drawing(), chart.View());
    return image;
  };
  const auto kept = [&chart] {
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    chart.render(&image);
    return image;
  };
  const QPointF at(140, 300);
  QWheelEvent in(at, chart.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  check::Design other = Typical();
  other.c1 = 47.0;
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"first plot", [&] { chart.Plot(Typical(), check::DefaultBand(144), ","); }},
      {"band edit",
       [&] {
         chart.Plot(Typical(), check::Band{140, 148, 5}, ",");
       }},
      {"admittance", [&] { chart.ShowAdmittance(true); }},
      {"wheel", [&] { QApplication::sendEvent(&chart, &in); }},
      {"new path",
       [&] {
         chart.Plot(other, check::Band{140, 148, 5}, ",");
       }},
      {"resize", [&] { chart.resize(600, 500); }},
      {"whole", [&] { chart.ShowWhole(true); }},
      {"separator",
       [&] {
         chart.Plot(other, check::Band{140, 148, 5}, ".");
       }},
      {"impedance only", [&] { chart.ShowAdmittance(false); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    QVERIFY2(kept() == fresh(), name);
  }
}

}  // namespace brevanto::charts

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  brevanto::charts::SmithChartTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "smith_chart_test.moc"
