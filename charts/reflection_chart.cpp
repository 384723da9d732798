// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/reflection_chart.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <array>
#include <cmath>
#include <vector>

#include "calc/units.h"
#include "charts/chart_style.h"

namespace brevanto::charts {

namespace {

// Qt's polar axes start at the top and turn clockwise; Γ's angle starts at the right and
// turns anticlockwise. The chart's position for an angle θ in degrees is 90° − θ, in
// [0, 360).
double ChartAngle(double degrees) {
  const double position = std::fmod(90 - degrees, 360.0);
  return position < 0 ? position + 360 : position;
}

struct PolarPoint {
  double angle = 0;   // chart position, degrees
  double radius = 0;  // |Γ|
};

std::optional<PolarPoint> ToPolar(const std::optional<Complex>& gamma) {
  if (!gamma) return std::nullopt;
  const double degrees = (std::atan2(gamma->im, gamma->re) * 180) / kPi;
  return PolarPoint{ChartAngle(degrees), std::hypot(gamma->re, gamma->im)};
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

QValueAxis* MagnitudeAxis() {
  auto* axis = new QValueAxis;
  axis->setRange(0, 1);
  // Figures at 0, 0.5 and 1 only, fainter circles every 0.1: the VSWR circles stay legible.
  axis->setTickCount(3);
  axis->setMinorTickCount(4);
  axis->setLabelFormat(QStringLiteral("%.1f"));
  return axis;
}

void Attach(QChart& chart, QAbstractSeries* series) {
  chart.addSeries(series);
  for (QAbstractAxis* axis : chart.axes()) series->attachAxis(axis);
}

// A dashed circle of constant VSWR, named on the circle itself rather than in the legend,
// at `label_angle` of the chart's axis: the lower left, where a matched network's trace
// seldom goes, a different angle for each circle so that the names stand apart.
void AddVswrCircle(QChart& chart, double vswr, Qt::PenStyle style, double label_angle) {
  const QColor grey(0x5e, 0x5c, 0x64);
  const double radius = ReflectionForVswr(vswr);
  auto* circle = new QLineSeries;
  QPen pen(grey, 1);
  pen.setStyle(style);
  circle->setPen(pen);
  for (int angle = 0; angle <= 360; angle += 5) circle->append(angle, radius);
  Attach(chart, circle);
  HideFromLegend(chart, circle);

  auto* name = new QScatterSeries;
  name->setMarkerSize(4);
  name->setColor(grey);
  name->setBorderColor(grey);
  name->setPointLabelsFormat(QStringLiteral("ROS %1").arg(QLocale().toString(vswr)));
  name->setPointLabelsColor(grey);
  name->setPointLabelsVisible(true);
  name->append(label_angle, radius);
  Attach(chart, name);
  HideFromLegend(chart, name);
}

// The trace of Γ in stretches that never jump across the axis' 0°/360° seam: where two
// neighbours lie on either side of it, both stretches end on the seam at the radius
// between them.
std::vector<std::vector<PolarPoint>> Stretches(const std::vector<check::MatchPoint>& sweep) {
  std::vector<std::vector<PolarPoint>> stretches;
  std::optional<PolarPoint> previous;
  for (const check::MatchPoint& match : sweep) {
    const std::optional<PolarPoint> point = ToPolar(match.gamma);
    if (!point) {
      previous.reset();
      continue;
    }
    if (!previous) {
      stretches.emplace_back();
    } else if (std::fabs(point->angle - previous->angle) > 180) {
      // Unwrap the pair so that they are close, then meet the seam at 360 (or 0).
      const bool rising = point->angle < previous->angle;  // crosses 360 upwards
      const double from = previous->angle;
      const double to = rising ? point->angle + 360 : point->angle - 360;
      const double seam = rising ? 360 : 0;
      const double share = (to - from) != 0 ? (seam - from) / (to - from) : 0;
      const double radius = previous->radius + (point->radius - previous->radius) * share;
      stretches.back().push_back({seam, radius});
      stretches.emplace_back();
      stretches.back().push_back({rising ? 0.0 : 360.0, radius});
    }
    stretches.back().push_back(*point);
    previous = point;
  }
  return stretches;
}

}  // namespace

double ReflectionForVswr(double vswr) {
  return (vswr - 1) / (vswr + 1);
}

std::unique_ptr<QPolarChart> ReflectionChart(const check::CheckReport& report, double f) {
  auto chart = std::make_unique<QPolarChart>();
  StyleChart(*chart, QStringLiteral("Coefficiente di riflessione Γ al collettore"));
  chart->addAxis(AngleAxis(), QPolarChart::PolarOrientationAngular);
  chart->addAxis(MagnitudeAxis(), QPolarChart::PolarOrientationRadial);

  AddVswrCircle(*chart, 1.5, Qt::DotLine, 250);
  AddVswrCircle(*chart, 2, Qt::DashLine, 230);
  AddVswrCircle(*chart, 3, Qt::DashDotLine, 210);

  bool named = false;
  for (const std::vector<PolarPoint>& stretch : Stretches(report.sweep)) {
    auto* trace = new QLineSeries;
    trace->setPen(TracePen());
    for (const PolarPoint& point : stretch) trace->append(point.angle, point.radius);
    Attach(*chart, trace);
    if (named) {
      HideFromLegend(*chart, trace);
    } else {
      trace->setName(QStringLiteral("Γ nella banda"));
      named = true;
    }
  }
  // Where the band starts, so the direction of the trace can be read.
  if (!report.sweep.empty()) {
    if (const std::optional<PolarPoint> start = ToPolar(report.sweep.front().gamma)) {
      auto* first = new QScatterSeries;
      first->setName(QStringLiteral("inizio banda"));
      first->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
      first->setMarkerSize(7);
      first->setColor(TracePen().color());
      first->setBorderColor(TracePen().color());
      first->append(start->angle, start->radius);
      Attach(*chart, first);
    }
  }
  if (const std::optional<PolarPoint> design = ToPolar(report.at_design.gamma)) {
    auto* dot = new QScatterSeries;
    dot->setName(DesignFrequencyName(f));
    dot->setMarkerSize(9);
    dot->setColor(DesignMarkerColour());
    dot->setBorderColor(DesignMarkerColour());
    dot->append(design->angle, design->radius);
    Attach(*chart, dot);
  }
  return chart;
}

}  // namespace brevanto::charts
