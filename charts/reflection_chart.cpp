// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/reflection_chart.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "calc/units.h"
#include "charts/chart_style.h"
#include "charts/chart_sweep.h"

namespace brevanto::charts {

namespace {

// Qt's polar axes start at the top and turn clockwise; Γ's angle starts at the right and
// turns anticlockwise. The chart's position for an angle θ in degrees is 90° − θ, in
// [0, 360).
double ChartAngle(double degrees) {
  const double position = std::fmod(90 - degrees, 360.0);
  return position < 0 ? position + 360 : position;
}

// Γ of a match point on the chart: its angle, and the |Γ| the point already holds.
std::optional<PolarPoint> ToPolar(const check::MatchPoint& match) {
  if (!match.gamma || !match.gamma_magnitude) return std::nullopt;
  const double degrees = (std::atan2(match.gamma->im, match.gamma->re) * 180) / kPi;
  return PolarPoint{ChartAngle(degrees), *match.gamma_magnitude};
}

QCategoryAxis* AngleAxis() {
  auto* axis = new QCategoryAxis;
  axis->setRange(0, 360);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Positions 30°, 60° … 360° of the chart, labelled with Γ's angle there.
  for (int position = 30; position <= 360; position += 30) {
    int degrees = 90 - position;
    if (degrees <= -180) degrees += 360;
    axis->append(QStringLiteral("%1°").arg(QLocale().toString(degrees)), position);
  }
  return axis;
}

// Circles every 0.1, stronger at 0.5 and 1; their figures are named on the circles by
// the chart itself, away from the markers, so the axis draws none.
QValueAxis* MagnitudeAxis() {
  auto* axis = new QValueAxis;
  axis->setRange(0, 1);
  axis->setTickCount(3);
  axis->setMinorTickCount(4);
  axis->setLabelsVisible(false);
  return axis;
}

const QColor kGrey(0x5e, 0x5c, 0x64);

// A name written on a circle of the chart, at a place PlaceLabels chooses.
QScatterSeries* CircleName(const QString& text) {
  auto* name = new QScatterSeries;
  name->setMarkerSize(4);
  name->setColor(kGrey);
  name->setBorderColor(kGrey);
  name->setPointLabelsFormat(text);
  name->setPointLabelsColor(kGrey);
  name->setPointLabelsVisible(true);
  name->setPointLabelsClipping(false);
  return name;
}

// A dashed circle of constant VSWR.
QLineSeries* VswrCircle(double vswr, Qt::PenStyle style) {
  const double radius = ReflectionForVswr(vswr);
  auto* circle = new QLineSeries;
  QPen pen(kGrey, 1);
  pen.setStyle(style);
  circle->setPen(pen);
  for (int angle = 0; angle <= 360; angle += 5) circle->append(angle, radius);
  return circle;
}

QScatterSeries* Marker(const QString& name, QScatterSeries::MarkerShape shape, double size,
                       const QColor& fill, const QColor& border) {
  auto* marker = new QScatterSeries;
  marker->setName(name);
  marker->setMarkerShape(shape);
  marker->setMarkerSize(size);
  marker->setColor(fill);
  marker->setBorderColor(border);
  return marker;
}

bool OnSeamRay(const Complex& gamma) {
  return gamma.re == 0 && gamma.im > 0;
}

// Places of the circles' names, in order of preference: the lower left first, where a
// matched network's trace seldom goes.
constexpr std::array<double, 18> kLabelAngles{250, 230, 210, 190, 270, 290, 170, 150, 310,
                                              130, 330, 110, 350, 90,  70,  50,  30,  10};

}  // namespace

std::vector<std::vector<PolarPoint>> ReflectionStretches(
    const std::vector<check::MatchPoint>& sweep) {
  std::vector<std::vector<PolarPoint>> stretches;
  Complex previous;
  bool after_gap = true;  // the next point starts a stretch
  // Which end of the seam the trace stands at while it runs on the seam ray: 0 coming from
  // the right half of the plane, 360 from the left.
  double seam_end = 0;
  for (const check::MatchPoint& match : sweep) {
    const std::optional<PolarPoint> polar = ToPolar(match);
    if (!polar) {
      after_gap = true;
      continue;
    }
    const Complex& gamma = *match.gamma;
    if (after_gap) {
      stretches.emplace_back();
    } else {
      const Complex& p = previous;
      const bool across = (p.re > 0 && gamma.re < 0) || (p.re < 0 && gamma.re > 0);
      if (across) {
        // Where the straight chord from p to Γ meets the imaginary axis.
        const double share = p.re / (p.re - gamma.re);
        const double im = p.im + (gamma.im - p.im) * share;
        if (im > 0) {
          const double from_end = p.re > 0 ? 0 : 360;
          stretches.back().push_back({from_end, im});
          stretches.emplace_back();
          stretches.back().push_back({360 - from_end, im});
        }
      } else if (OnSeamRay(p) && gamma.re != 0 && (gamma.re > 0) != (seam_end == 0)) {
        // Leaving the seam ray to the other side from where the trace reached it.
        const double radius = p.im;
        stretches.emplace_back();
        stretches.back().push_back({360 - seam_end, radius});
      }
    }
    if (gamma.re != 0) seam_end = gamma.re > 0 ? 0 : 360;
    PolarPoint point = *polar;
    if (OnSeamRay(gamma)) point.angle = seam_end;
    stretches.back().push_back(point);
    previous = gamma;
    after_gap = false;
  }
  return stretches;
}

double ReflectionForVswr(double vswr) {
  return (vswr - 1) / (vswr + 1);
}

ReflectionChart::ReflectionChart() {
  StyleChart(*this, QStringLiteral("Coefficiente di riflessione Γ al collettore"));
  addAxis(AngleAxis(), QPolarChart::PolarOrientationAngular);
  addAxis(MagnitudeAxis(), QPolarChart::PolarOrientationRadial);

  const QLocale locale;
  struct Circle {
    double vswr;
    Qt::PenStyle style;
  };
  for (const Circle& circle :
       {Circle{1.5, Qt::DotLine}, Circle{2, Qt::DashLine}, Circle{3, Qt::DashDotLine}}) {
    QLineSeries* line = VswrCircle(circle.vswr, circle.style);
    AddSeries(*this, line);
    HideFromLegend(*this, line);
    labels_.push_back({CircleName(QStringLiteral("ROS %1").arg(locale.toString(circle.vswr))),
                       ReflectionForVswr(circle.vswr)});
  }
  labels_.push_back({CircleName(locale.toString(0.5)), 0.5});
  labels_.push_back({CircleName(locale.toString(1)), 1});
  for (const CircleLabel& label : labels_) {
    AddSeries(*this, label.series);
    HideFromLegend(*this, label.series);
  }

  ShowStretches(*this, trace_, {}, QStringLiteral("Γ nella banda"));
  // Where the band starts, so the direction of the trace can be read: a hollow square,
  // unlike the trace's line in the legend.
  start_ = Marker(QStringLiteral("inizio banda"), QScatterSeries::MarkerShapeRectangle, 8,
                  Qt::white, TracePen().color());
  AddSeries(*this, start_);
  design_ = Marker(QString(), QScatterSeries::MarkerShapeCircle, 9, DesignMarkerColour(),
                   DesignMarkerColour());
  AddSeries(*this, design_);
  connect(this, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
}

void ReflectionChart::Plot(const check::Design& design, const check::Band& band) {
  const std::vector<check::MatchPoint> sweep = ChartSweep(design, band);
  std::vector<QList<QPointF>> stretches;
  for (const std::vector<PolarPoint>& stretch : ReflectionStretches(sweep)) {
    QList<QPointF>& points = stretches.emplace_back();
    points.reserve(static_cast<qsizetype>(stretch.size()));
    for (const PolarPoint& point : stretch) points.append(QPointF(point.angle, point.radius));
  }
  ShowStretches(*this, trace_, stretches, QString());

  markers_.clear();
  const std::optional<PolarPoint> start = sweep.empty() ? std::nullopt : ToPolar(sweep.front());
  const std::optional<PolarPoint> at_f = ToPolar(check::MatchAt(design, design.f));
  start_->replace(start ? QList<QPointF>{QPointF(start->angle, start->radius)} : QList<QPointF>());
  design_->setName(DesignFrequencyName(design.f));
  design_->replace(at_f ? QList<QPointF>{QPointF(at_f->angle, at_f->radius)} : QList<QPointF>());
  markers_ = {start, at_f};
  PlaceLabels();
}

void ReflectionChart::PlaceLabels() {
  const QRectF area = plotArea();
  const double rim = std::min(area.width(), area.height()) / 2;
  // Screen place of a chart point, in pixels from the centre, y downwards.
  auto place = [rim](double angle, double radius) {
    const double turn = (angle * kPi) / 180;
    return QPointF((radius * rim) * std::sin(turn), -((radius * rim) * std::cos(turn)));
  };
  std::vector<QRectF> taken;
  for (const std::optional<PolarPoint>& marker : markers_) {
    if (!marker) continue;
    const QPointF centre = place(marker->angle, marker->radius);
    taken.push_back(QRectF(centre - QPointF(7, 7), QSizeF(14, 14)));
  }
  for (const CircleLabel& label : labels_) {
    const QFontMetricsF metrics(label.series->pointLabelsFont());
    const double width = metrics.horizontalAdvance(label.series->pointLabelsFormat()) + 4;
    const double height = metrics.height() + 2;
    double chosen = kLabelAngles.front();
    QRectF chosen_box;
    for (const double angle : kLabelAngles) {
      const QPointF anchor = place(angle, label.radius);
      // Qt writes a point's label centred above it.
      const QRectF box(anchor.x() - width / 2, anchor.y() - height - 3, width, height + 3);
      const bool free = std::none_of(taken.begin(), taken.end(),
                                     [&box](const QRectF& other) { return box.intersects(other); });
      if (chosen_box.isNull()) chosen_box = box;
      if (free) {
        chosen = angle;
        chosen_box = box;
        break;
      }
    }
    taken.push_back(chosen_box);
    label.series->replace({QPointF(chosen, label.radius)});
  }
}

}  // namespace brevanto::charts
