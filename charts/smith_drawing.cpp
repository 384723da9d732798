// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/smith_drawing.h"

#include <algorithm>

#include "charts/chart_sweep.h"
#include "check/impedance.h"
#include "formats/utf8.h"
#include "tuning/build_grid.h"
#include "tuning/exact_tuning.h"
#include "views/smith_texts.h"

namespace brevanto::charts {

namespace {

// The traces as stretches of Γ, broken at a point without a value.
std::vector<std::vector<QPointF>> Stretches(const std::vector<std::optional<Complex>>& trace,
                                            double ro) {
  std::vector<std::vector<QPointF>> stretches;
  bool after_gap = true;
  for (const std::optional<Complex>& z : trace) {
    const std::optional<QPointF> gamma = z ? GammaOf(*z, ro) : std::nullopt;
    if (!gamma) {
      after_gap = true;
      continue;
    }
    if (after_gap) stretches.emplace_back();
    stretches.back().push_back(*gamma);
    after_gap = false;
  }
  return stretches;
}

// The smallest box round the points given so far.
struct Bounds {
  double left = 0, right = 0, bottom = 0, top = 0;
  bool empty = true;
  void Include(const QPointF& p) {
    if (empty) {
      left = right = p.x();
      bottom = top = p.y();
      empty = false;
      return;
    }
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    bottom = std::min(bottom, p.y());
    top = std::max(top, p.y());
  }
};

}  // namespace

std::optional<QPointF> GammaOf(Complex z, double ro) {
  const std::optional<Complex> gamma = check::ReflectionAgainst(z, ro);
  if (!gamma) return std::nullopt;
  return QPointF(gamma->re, gamma->im);
}

std::optional<SmithPath> SmithPathOf(const check::Design& design, double f) {
  const std::optional<check::MatchPath> path = check::MatchPathAt(design, f);
  if (!path) return std::nullopt;
  SmithPath drawn;
  for (std::size_t i = 0; i < path->nodes.size(); ++i) {
    const std::optional<QPointF> gamma = GammaOf(path->nodes[i], design.ro);
    if (!gamma) return std::nullopt;
    drawn.nodes[i] = {path->nodes[i], *gamma};
  }
  for (std::size_t i = 0; i < path->arcs.size(); ++i) {
    drawn.arcs[i].part = path->arcs[i].part;
    for (const Complex& z : path->arcs[i].points) {
      if (const std::optional<QPointF> gamma = GammaOf(z, design.ro)) {
        drawn.arcs[i].gamma.push_back(*gamma);
      }
    }
  }
  if (path->zt_conjugate) {
    drawn.zt = Complex{path->zt_conjugate->re, -path->zt_conjugate->im};
    if (const std::optional<QPointF> gamma = GammaOf(*path->zt_conjugate, design.ro)) {
      drawn.zt_conjugate = SmithNode{*path->zt_conjugate, *gamma};
    }
  }
  return drawn;
}

SmithDrawing SmithDrawingOf(const check::Design& design, const check::Band& band,
                            std::string_view separator) {
  SmithDrawing drawing;
  drawing.ro = design.ro;
  drawing.f = design.f;
  drawing.separator = std::string(separator);
  drawing.design = SmithPathOf(design, design.f);
  const check::BandTraces traces = check::TracesOf(ChartSweep(design, band));
  drawing.zload_trace = Stretches(traces.zload, design.ro);
  drawing.zt_trace = Stretches(traces.zt_conjugate, design.ro);
  if (drawing.design && drawing.design->zt) {
    for (const double vswr : check::kVswrCircles) {
      if (const std::optional<check::VswrCircle> circle =
              check::VswrCircleAbout(*drawing.design->zt, design.ro, vswr)) {
        drawing.circles.push_back(
            {vswr, QPointF(circle->centre.re, circle->centre.im), circle->radius});
      }
    }
  }
  if (const std::optional<check::MatchPath> path = check::MatchPathAt(design, design.f)) {
    drawing.summary = FromUtf8(PathSummary(*path, design.ro, separator));
  } else {
    drawing.summary = QStringLiteral("Nessun percorso: la rete non ha un'impedenza finita a f.");
  }
  return drawing;
}

std::vector<SmithNode> SpreadOf(const check::Design& design, const check::Band& band,
                                const tuning::TuningInputs& inputs) {
  std::vector<SmithNode> spread;
  if (!check::IsValidBand(band)) return spread;
  const tuning::GridLevels levels = tuning::LevelsOf(design, band, inputs);
  for (const double rl : levels.rl) {
    for (const double cl : levels.cl) {
      tuning::BuildFactors factors;
      factors.rl = rl;
      factors.cl = cl;
      const std::optional<Complex> zt =
          check::TransistorImpedanceAt(tuning::BuildDesign(design, factors), design.f);
      if (!zt) continue;
      const Complex conjugate{zt->re, -zt->im};
      if (const std::optional<QPointF> gamma = GammaOf(conjugate, design.ro)) {
        spread.push_back({conjugate, *gamma});
      }
    }
  }
  return spread;
}

QRectF PathWindow(const SmithDrawing& drawing) {
  if (!drawing.design) return kWholeWindow;
  Bounds bounds;
  const SmithPath& path = *drawing.design;
  // P0 = Ro is the chart's centre; the C2 arc runs from there to the interesting part.
  for (std::size_t i = 1; i < path.nodes.size(); ++i) bounds.Include(path.nodes[i].gamma);
  for (std::size_t i = 1; i < path.arcs.size(); ++i) {
    for (const QPointF& point : path.arcs[i].gamma) bounds.Include(point);
  }
  if (path.zt_conjugate) bounds.Include(path.zt_conjugate->gamma);
  for (const SmithCircle& circle : drawing.circles) {
    bounds.Include(circle.centre - QPointF(circle.radius, circle.radius));
    bounds.Include(circle.centre + QPointF(circle.radius, circle.radius));
  }
  const QRectF box(bounds.left, bounds.bottom, bounds.right - bounds.left,
                   bounds.top - bounds.bottom);
  const double side = std::max(box.width(), box.height());
  const double margin = std::max(0.02, side * 0.12);
  QRectF window = box.adjusted(-margin, -margin, margin, margin);
  // Never wider than the whole chart.
  window = window.intersected(kWholeWindow);
  if (window.width() <= 0 || window.height() <= 0) return kWholeWindow;
  return window;
}

QColor PartColour(check::PathPart part) {
  switch (part) {
    case check::PathPart::C2: return QColor(0x26, 0xa2, 0x69);   // green
    case check::PathPart::C1: return QColor(0x1c, 0x71, 0xd8);   // blue
    case check::PathPart::L: return QColor(0x91, 0x41, 0xac);    // purple
    case check::PathPart::Rfc: return QColor(0xc6, 0x46, 0x00);  // orange
  }
  return Qt::black;
}

QColor SettingsColour() {
  return QColor(0xe0, 0x1b, 0x8c);  // magenta, unlike every part
}

}  // namespace brevanto::charts
