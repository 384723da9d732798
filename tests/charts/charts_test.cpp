// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts as they are drawn: a table of sweeps (a trace through the centre, one
// along the rim, the design whose Γ passes the polar axis' seam, a narrow and a huge
// band) laid out at the check window's smallest chart and at a roomy one, then the axis
// labels read back from the scene and the trace's points from its series.
#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "charts/axis_ticks.h"
#include "charts/chart_sweep.h"
#include "charts/reflection_chart.h"
#include "charts/return_loss_chart.h"
#include "check/worked_designs.h"

Q_DECLARE_METATYPE(brevanto::check::Design)
Q_DECLARE_METATYPE(brevanto::check::Band)

namespace brevanto::charts {

namespace {

// The typical stage designed at another frequency, with the parts the window shows.
check::Design TypicalAt(double f, double rfc, double l, double c1, double c2) {
  check::Design d = check::testing::TypicalParallel();
  d.f = f;
  d.rfc = rfc;
  d.l = l;
  d.c1 = c1;
  d.c2 = c2;
  return d;
}

// The typical 144 MHz stage as the window shows it after the three clicks.
check::Design Typical() {
  return check::testing::TypicalParallel();
}

// RL 0.5 Ω, CL 0, Po 1000 W at 144 MHz: Γ runs round the upper half and over the seam.
check::Design LowResistance() {
  check::Design d = Typical();
  d.transistor = {TransistorModel::ParallelModel, 0.5, 0, 0, 0};
  d.rfc = 3.87;
  d.l = 4.33;
  d.c1 = 246;
  d.c2 = 106;
  return d;
}

// C1 far too small: nearly all the power comes back, Γ stays by the rim.
check::Design Mismatched() {
  check::Design d = Typical();
  d.c1 = 1;
  return d;
}

std::optional<double> ReadLabel(QString text, const QLocale& locale) {
  text.replace(locale.decimalPoint(), QStringLiteral("."));
  const QByteArray bytes = text.toUtf8();
  double value = 0;
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
  if (error != std::errc() || end != bytes.data() + bytes.size()) return std::nullopt;
  return value;
}

struct Label {
  QString text;
  double value;
  QRectF box;
};

// The figures the chart draws below its plot area (the frequency axis) or to its left
// (the loss axis), from left to right or from bottom to top.
std::vector<Label> AxisLabels(const QChart& chart, Qt::Orientation orientation) {
  std::vector<Label> labels;
  const QRectF area = chart.plotArea();
  for (QGraphicsItem* item : chart.scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible()) continue;
    const QRectF box = text->sceneBoundingRect();
    const bool placed = orientation == Qt::Horizontal ? box.top() >= area.bottom() - 1
                                                      : box.right() <= area.left() + 1;
    const std::optional<double> value = ReadLabel(text->toPlainText(), QLocale());
    if (placed && value) labels.push_back({text->toPlainText(), *value, box});
  }
  std::sort(labels.begin(), labels.end(),
            [](const Label& a, const Label& b) { return a.value < b.value; });
  return labels;
}

// 1, 2 or 5 × a power of ten.
bool IsRoundStep(double step) {
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
  return std::any_of(std::begin({1.0, 2.0, 5.0}), std::end({1.0, 2.0, 5.0}),
                     [mantissa](double m) { return std::fabs(mantissa - m) < 1e-6; });
}

int Decimals(const QString& text) {
  const int point = text.indexOf(QLocale().decimalPoint());
  if (point < 0) return 0;
  const int exponent = text.indexOf(QLatin1Char('E'));
  return (exponent < 0 ? text.size() : exponent) - point - 1;
}

// Lays the chart out in a scene of its own and paints it once, so that every axis
// label stands where the chart draws it.
// The chart drawn at `size` (pixels at 96 dots per inch), grown with the font as the check
// window grows its charts: CTest runs some of these at a large font too.
class Drawn {
 public:
  Drawn(QChart& chart, const QSizeF& size) : chart_(chart) {
    scene_.addItem(&chart);
    const QSizeF grown = size * (QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 96);
    chart.resize(grown);
    if (QGraphicsLayout* layout = chart.layout()) layout->activate();
    QImage image(grown.toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    scene_.render(&painter);
  }
  ~Drawn() { scene_.removeItem(&chart_); }

 private:
  QChart& chart_;
  QGraphicsScene scene_;
};

// A chart that stays in its scene, as in the window's view, drawn as often as asked.
class Shown {
 public:
  Shown(QChart& chart, const QSizeF& size) : chart_(chart), size_(size) {
    scene_.addItem(&chart);
    chart.resize(size);
  }
  ~Shown() { scene_.removeItem(&chart_); }
  // Laid out at another size and back, as after the window's resize, then drawn.
  QImage Picture() {
    chart_.resize(size_ * 0.8);
    if (QGraphicsLayout* layout = chart_.layout()) layout->activate();
    chart_.resize(size_);
    QApplication::processEvents();
    if (QGraphicsLayout* layout = chart_.layout()) layout->activate();
    QApplication::processEvents();
    QImage image(size_.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene_.render(&painter);
    return image;
  }

 private:
  QChart& chart_;
  QSizeF size_;
  QGraphicsScene scene_;
};

const QSizeF kSmallest(380, 320);  // the check window's smallest chart
const QSizeF kRoomy(560, 500);

}  // namespace

class ChartsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void frequencyTicks_data();
  void frequencyTicks();
  void returnLossScale_data();
  void returnLossScale();
  void traceNeverCrossesTheSeam_data();
  void traceNeverCrossesTheSeam();
  void sweepOfTheirOwn_data();
  void sweepOfTheirOwn();
  void legendTellsEntriesApart();
  void extremeBands_data();
  void extremeBands();
  void circleNamesClearOfMarkers_data();
  void circleNamesClearOfMarkers();
  void onlyTheCurrentCurve_data();
  void onlyTheCurrentCurve();
};

void ChartsTest::frequencyTicks_data() {
  QTest::addColumn<double>("from");
  QTest::addColumn<double>("to");
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QSizeF>("size");
  QTest::addColumn<QStringList>("expected");  // empty: round and apart is all that is checked
  const QStringList typical{"138", "140", "142", "144", "146", "148", "150"};
  QTest::newRow("f ± 5 %, roomy") << 136.8 << 151.2 << "it_IT" << kRoomy << typical;
  QTest::newRow("f ± 5 %, smallest") << 136.8 << 151.2 << "it_IT" << kSmallest << QStringList();
  QTest::newRow("narrow band, roomy") << 143.99 << 144.01 << "it_IT" << kRoomy << QStringList();
  QTest::newRow("narrow band, smallest")
      << 143.99 << 144.01 << "it_IT" << kSmallest << QStringList();
  QTest::newRow("huge band in E form")
      << 0.001 << 9e6 << "it_IT" << kSmallest << QStringList{"2E+06", "4E+06", "6E+06", "8E+06"};
  QTest::newRow("thousands without a group separator")
      << 1000.0 << 9000.0 << "C" << kSmallest << QStringList();
  QTest::newRow("below one MHz") << 0.12 << 0.2 << "it_IT" << kSmallest << QStringList();
}

// Round ticks, labels with the decimals their step needs, never touching.
void ChartsTest::frequencyTicks() {
  QFETCH(double, from);
  QFETCH(double, to);
  QFETCH(QString, locale);
  QFETCH(QSizeF, size);
  QFETCH(QStringList, expected);
  QLocale::setDefault(QLocale(locale));
  ReturnLossChart chart;
  chart.Plot(Typical(), {from, to, 21});
  const Drawn drawn(chart, size);
  const std::vector<Label> labels = AxisLabels(chart, Qt::Horizontal);
  QStringList texts;
  for (const Label& label : labels) texts << label.text;
  if (!expected.isEmpty()) QCOMPARE(texts, expected);
  QVERIFY2(labels.size() >= 2, qPrintable(texts.join(" · ")));
  const double step = labels[1].value - labels[0].value;
  QVERIFY2(IsRoundStep(step), qPrintable(texts.join(" · ")));
  const int needed = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    QVERIFY2(!labels[i].text.contains(QLocale().groupSeparator()) || locale != "C",
             qPrintable(labels[i].text));
    QVERIFY(labels[i].value >= from && labels[i].value <= to);
    if (!labels[i].text.contains(QLatin1Char('E'))) {
      QCOMPARE(Decimals(labels[i].text), needed);
    }
    if (i == 0) continue;
    QVERIFY2(std::fabs((labels[i].value - labels[i - 1].value) - step) <= step * 1e-6,
             qPrintable(texts.join(" · ")));
    QVERIFY2(!labels[i].box.intersects(labels[i - 1].box), qPrintable(texts.join(" · ")));
  }
}

void ChartsTest::returnLossScale_data() {
  QTest::addColumn<check::Design>("design");
  QTest::addColumn<double>("top");
  // The typical peak, 55.31 dB at f itself, takes the scale to 60 dB.
  QTest::newRow("through the centre") << Typical() << 60.0;
  QTest::newRow("along the rim") << Mismatched() << 10.0;
  QTest::newRow("over the seam") << LowResistance() << 50.0;
}

// Tens of dB above the highest figure of the curve, at least 10 dB; the loss axis ends
// there and its labels stand apart at the smallest size.
void ChartsTest::returnLossScale() {
  QFETCH(check::Design, design);
  QFETCH(double, top);
  ReturnLossChart chart;
  chart.Plot(design, check::DefaultBand(design.f));
  QCOMPARE(chart.Top(), top);
  const Drawn drawn(chart, kSmallest);
  const std::vector<Label> labels = AxisLabels(chart, Qt::Vertical);
  QVERIFY(labels.size() >= 2);
  QCOMPARE(labels.front().value, 0.0);
  QCOMPARE(labels.back().value, top);
  for (std::size_t i = 1; i < labels.size(); ++i) {
    QVERIFY(!labels[i].box.intersects(labels[i - 1].box));
  }
}

void ChartsTest::traceNeverCrossesTheSeam_data() {
  QTest::addColumn<check::Design>("design");
  QTest::addColumn<check::Band>("band");
  QTest::addColumn<bool>("crosses");  // the Γ of the sweep passes the +90° ray
  QTest::newRow("through the centre") << Typical() << check::DefaultBand(144) << true;
  QTest::newRow("along the rim") << Mismatched() << check::Band{50, 500, 21} << false;
  QTest::newRow("over the seam") << LowResistance() << check::DefaultBand(144) << true;
  QTest::newRow("huge band") << Typical() << check::Band{1, 100000, 21} << true;
  QTest::newRow("below the seam") << Typical() << check::Band{100, 140, 21} << false;
}

// Every drawn segment stays within 180° and off the 0°/360° seam; where the sweep's Γ
// passes the seam ray, the trace is split at the very point where the straight chord
// between the two neighbours meets it.
void ChartsTest::traceNeverCrossesTheSeam() {
  QFETCH(check::Design, design);
  QFETCH(check::Band, band);
  QFETCH(bool, crosses);
  const std::vector<check::MatchPoint> sweep = ChartSweep(design, band);
  const std::vector<std::vector<PolarPoint>> stretches = ReflectionStretches(sweep);
  int splits = 0;
  for (const std::vector<PolarPoint>& stretch : stretches) {
    for (std::size_t i = 0; i < stretch.size(); ++i) {
      QVERIFY(stretch[i].angle >= 0 && stretch[i].angle <= 360);
      if (i > 0) QVERIFY(std::fabs(stretch[i].angle - stretch[i - 1].angle) <= 180);
    }
  }
  // Each split point lies on the chord of the two sweep points around it.
  for (std::size_t i = 1; i < sweep.size(); ++i) {
    const Complex p = *sweep[i - 1].gamma;
    const Complex q = *sweep[i].gamma;
    if (!((p.re > 0 && q.re < 0) || (p.re < 0 && q.re > 0))) continue;
    const double im = p.im + (q.im - p.im) * (p.re / (p.re - q.re));
    if (im <= 0) continue;
    ++splits;
    const bool found = std::any_of(stretches.begin(), stretches.end(), [im](const auto& s) {
      return (s.back().angle == 0 || s.back().angle == 360) &&
             std::fabs(s.back().radius - im) < 1e-12;
    });
    QVERIFY2(found, qPrintable(QString::number(im)));
  }
  QCOMPARE(splits > 0, crosses);
  QCOMPARE(stretches.size(), static_cast<std::size_t>(splits + 1));

  // The chart draws those stretches: no series of the trace jumps across the seam.
  ReflectionChart chart;
  chart.Plot(design, band);
  qsizetype drawn = 0;
  for (QAbstractSeries* series : chart.series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    if (line == nullptr || line->pen().width() != 2) continue;
    drawn += line->count();
    for (qsizetype i = 1; i < line->count(); ++i) {
      QVERIFY(std::fabs(line->at(i).x() - line->at(i - 1).x()) <= 180);
    }
  }
  QVERIFY(drawn >= kChartPoints);
}

void ChartsTest::sweepOfTheirOwn_data() {
  QTest::addColumn<check::Band>("band");
  QTest::addColumn<int>("size");
  QTest::addColumn<bool>("has_f");
  QTest::newRow("f on the grid, two points typed") << check::Band{136.8, 151.2, 2} << 401 << true;
  QTest::newRow("f off the grid") << check::Band{140, 150.3, 21} << 402 << true;
  QTest::newRow("f at the band's start") << check::Band{144, 150, 10001} << 401 << true;
  QTest::newRow("f outside the band") << check::Band{150, 160, 201} << 401 << false;
}

// At least 401 points whatever Punti says, in increasing order, f exactly among them
// when it lies in the band.
void ChartsTest::sweepOfTheirOwn() {
  QFETCH(check::Band, band);
  QFETCH(int, size);
  QFETCH(bool, has_f);
  const std::vector<check::MatchPoint> sweep = ChartSweep(Typical(), band);
  QCOMPARE(static_cast<int>(sweep.size()), size);
  QCOMPARE(sweep.front().f, band.from);
  QCOMPARE(sweep.back().f, band.to);
  for (std::size_t i = 1; i < sweep.size(); ++i) QVERIFY(sweep[i].f > sweep[i - 1].f);
  const bool found = std::any_of(sweep.begin(), sweep.end(),
                                 [](const check::MatchPoint& p) { return p.f == 144; });
  QCOMPARE(found, has_f);
}

// One entry for the trace however often it is broken, and the trace (a line), the
// band's start (a hollow square) and f (a red dot) each drawn as what they are.
void ChartsTest::legendTellsEntriesApart() {
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  ReflectionChart chart;
  chart.Plot(LowResistance(), check::DefaultBand(144));
  const Drawn drawn(chart, kSmallest);
  QCOMPARE(chart.legend()->markerShape(), QLegend::MarkerShapeFromSeries);
  QStringList shown;
  for (QLegendMarker* marker : chart.legend()->markers()) {
    if (marker->isVisible()) shown << marker->label();
  }
  QCOMPARE(shown, (QStringList{"Γ nella banda", "inizio banda", "f = 144 MHz"}));
  QList<QBrush> fills;
  for (QLegendMarker* marker : chart.legend()->markers()) {
    if (marker->isVisible() && marker->type() == QLegendMarker::LegendMarkerTypeXY &&
        marker->series()->type() == QAbstractSeries::SeriesTypeScatter) {
      fills << marker->brush();
    }
  }
  QCOMPARE(fills.size(), 2);
  QVERIFY(fills[0].color() != fills[1].color());
}

void ChartsTest::extremeBands_data() {
  QTest::addColumn<check::Band>("band");
  // Qt Charts draws no frequency axis for a range it takes as empty (below its fuzzy
  // comparison, or of the size of the smallest doubles); the chart must still come out.
  QTest::addColumn<bool>("labelled");
  QTest::newRow("narrower than the doubles at 144 MHz")
      << check::Band{144, 144.00000000000003, 2} << false;
  QTest::newRow("a trillionth of f") << check::Band{144, 144.0000000001, 2} << true;
  QTest::newRow("near the smallest doubles") << check::Band{1e-300, 3e-300, 2} << false;
  QTest::newRow("near the largest doubles") << check::Band{1e300, 1.7e308, 2} << true;
}

// Any valid band draws in finite time, with figures and never "inf" or "nan".
void ChartsTest::extremeBands() {
  QFETCH(check::Band, band);
  QFETCH(bool, labelled);
  QVERIFY(check::IsValidBand(band));
  ReturnLossChart loss;
  loss.Plot(Typical(), band);
  const Drawn drawn(loss, kSmallest);
  QStringList texts;
  for (QGraphicsItem* item : loss.scene()->items()) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) texts << text->toPlainText();
  }
  const QString all = texts.join(QLatin1Char(' ')).toLower();
  QVERIFY2(!all.contains(QStringLiteral("inf")) && !all.contains(QStringLiteral("nan")),
           qPrintable(all));
  if (labelled) QVERIFY2(!AxisLabels(loss, Qt::Horizontal).empty(), qPrintable(all));
  ReflectionChart gamma;
  gamma.Plot(Typical(), band);
  const Drawn drawn_gamma(gamma, kSmallest);
}

void ChartsTest::circleNamesClearOfMarkers_data() {
  QTest::addColumn<check::Design>("design");
  QTest::addColumn<check::Band>("band");
  QTest::addColumn<QSizeF>("size");
  QTest::newRow("through the centre, smallest")
      << Typical() << check::DefaultBand(144) << kSmallest;
  QTest::newRow("through the centre, roomy") << Typical() << check::DefaultBand(144) << kRoomy;
  QTest::newRow("along the rim") << Mismatched() << check::Band{50, 500, 21} << kSmallest;
  QTest::newRow("over the seam") << LowResistance() << check::DefaultBand(144) << kSmallest;
  // f off the band: the start marker alone, in the lower left where the names begin.
  QTest::newRow("start in the lower left") << Typical() << check::Band{100, 120, 21} << kSmallest;
}

// The names on the circles (ROS 1,5, 2, 3 and the radii 0,5 and 1), written centred above
// their points, touch neither the start and f markers nor each other.
void ChartsTest::circleNamesClearOfMarkers() {
  QFETCH(check::Design, design);
  QFETCH(check::Band, band);
  QFETCH(QSizeF, size);
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  ReflectionChart chart;
  chart.Plot(design, band);
  const Drawn drawn(chart, size);
  std::vector<QRectF> names;
  std::vector<QRectF> markers;
  for (QAbstractSeries* series : chart.series()) {
    auto* scatter = qobject_cast<QScatterSeries*>(series);
    if (scatter == nullptr || scatter->count() == 0) continue;
    const QPointF place = chart.mapToPosition(scatter->at(0), scatter);
    if (scatter->pointLabelsVisible()) {
      const QFontMetricsF metrics(scatter->pointLabelsFont());
      const double width = metrics.horizontalAdvance(scatter->pointLabelsFormat());
      names.push_back(
          QRectF(place.x() - width / 2, place.y() - metrics.height() - 2, width, metrics.height()));
    } else {
      const double half = scatter->markerSize() / 2;
      markers.push_back(QRectF(place - QPointF(half, half), QSizeF(2 * half, 2 * half)));
    }
  }
  QCOMPARE(names.size(), std::size_t{5});
  QVERIFY(!markers.empty());
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const QRectF& marker : markers) QVERIFY(!names[i].intersects(marker));
    for (std::size_t j = i + 1; j < names.size(); ++j) QVERIFY(!names[i].intersects(names[j]));
  }
}

void ChartsTest::onlyTheCurrentCurve_data() {
  QTest::addColumn<check::Design>("before");
  QTest::addColumn<check::Design>("after");
  // Whether the pictures are compared too. A chart laid out first at 30 MHz keeps, in a
  // scene without a view, the places of its first layout at its next paint, while its
  // model already holds the new ones; in the window, whose view lays it out again, it
  // shows as a new chart does.
  QTest::addColumn<bool>("pictures");
  QTest::newRow("over the seam, then through the centre") << LowResistance() << Typical() << true;
  // Designed at 30 MHz, then at 500 MHz, as typed into the main window.
  QTest::newRow("f 30, then f 500")
      << TypicalAt(30, 204, 218, 187, 294) << TypicalAt(500, 12.3, 2.43, 14.7, 12.3) << false;
  // Broken in two, then whole, then broken again: the second stretch comes back, without
  // a second entry in the legend.
  QTest::newRow("over the seam, through the centre, over the seam")
      << LowResistance() << LowResistance() << true;
}

// A chart that drew one design, then the typical one, then another, draws what a new chart
// of the last alone draws: nothing of an earlier curve stays, however its stretches fell,
// and the legend names the trace once.
void ChartsTest::onlyTheCurrentCurve() {
  QFETCH(check::Design, before);
  QFETCH(check::Design, after);
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  ReflectionChart reused;
  Shown shown(reused, kRoomy);
  reused.Plot(before, check::DefaultBand(before.f));
  (void)shown.Picture();
  reused.Plot(Typical(), check::DefaultBand(144));
  (void)shown.Picture();
  reused.Plot(after, check::DefaultBand(after.f));
  const QImage again = shown.Picture();

  ReflectionChart fresh;
  Shown fresh_shown(fresh, kRoomy);
  fresh.Plot(after, check::DefaultBand(after.f));
  const QImage expected = fresh_shown.Picture();

  // The drawing's model: the series shown, with their points (a reused chart may keep
  // more, hidden); the legend's entries.
  const auto drawing = [](const QChart& chart) {
    QStringList lines;
    for (QAbstractSeries* series : chart.series()) {
      if (!series->isVisible()) continue;
      QString line = series->name();
      if (auto* xy = qobject_cast<QXYSeries*>(series)) {
        for (const QPointF& point : xy->points()) {
          line += QStringLiteral(" %1,%2").arg(point.x()).arg(point.y());
        }
      }
      lines << line;
    }
    for (QLegendMarker* marker : chart.legend()->markers()) {
      if (marker->isVisible()) lines << QStringLiteral("legend ") + marker->label();
    }
    return lines;
  };
  QCOMPARE(drawing(reused), drawing(fresh));
  QFETCH(bool, pictures);
  if (!pictures) return;
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x)
      differing += again.pixel(x, y) != expected.pixel(x, y);
  }
  if (differing != 0) {
    again.save(QStringLiteral("reused.png"));
    expected.save(QStringLiteral("fresh.png"));
  }
  QCOMPARE(differing, 0);
}

}  // namespace brevanto::charts

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  brevanto::charts::ChartsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "charts_test.moc"
