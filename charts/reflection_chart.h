// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Γ at the collector over the band on polar axes: |Γ| from 0 at the centre to 1 at the
// rim, its angle in degrees with 0° to the right and positive (inductive) angles upwards,
// circles of constant VSWR 1.5, 2 and 3, and the design frequency marked. Not a Smith
// chart: Γ is referred to the transistor's own impedance, which changes with frequency,
// so arcs of constant r and x would mislead.
#include <QPolarChart>
#include <optional>
#include <vector>

#include "calc/complex.h"
#include "check/design.h"
#include "check/match.h"

class QLineSeries;
class QScatterSeries;

namespace brevanto::charts {

// A point of the chart: its angular position in degrees as Qt's polar axis counts it
// (0 at the top, clockwise, 0 to 360) and |Γ|.
struct PolarPoint {
  double angle = 0;
  double radius = 0;
};

// The trace of Γ in stretches whose consecutive points lie within 180° of each other and
// never pass the axis' 0°/360° seam (Γ's +90° ray): a chord between two neighbours that
// meets the seam ray is split there, both stretches ending at that very point. A point
// without Γ breaks the trace.
std::vector<std::vector<PolarPoint>> ReflectionStretches(
    const std::vector<check::MatchPoint>& sweep);

class ReflectionChart final : public QPolarChart {
 public:
  ReflectionChart();

  // Γ of the design over the band, from the charts' own sweep; the chart keeps its series
  // and axes and only their points change.
  void Plot(const check::Design& design, const check::Band& band);

 private:
  struct CircleLabel {
    QScatterSeries* series;
    double radius;
  };
  // Puts the circles' names where they touch neither the markers nor each other.
  void PlaceLabels();

  std::vector<QLineSeries*> trace_;
  QScatterSeries* start_ = nullptr;
  QScatterSeries* design_ = nullptr;
  std::vector<CircleLabel> labels_;
  std::vector<std::optional<PolarPoint>> markers_;
};

// |Γ| = (VSWR − 1) / (VSWR + 1).
double ReflectionForVswr(double vswr);

}  // namespace brevanto::charts
