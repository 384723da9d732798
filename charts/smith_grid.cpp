// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/smith_grid.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

#include "calc/units.h"

namespace brevanto::charts {

namespace {

using Gamma = std::complex<double>;

// The grid's figures, the coarsest first: each step of the list halves or fifths the
// spacing of the one before, down to a thousandth of Ro.
constexpr std::array<double, 79> kValues{
    1,     0.5,   2,     0.2,   5,     0.1,   0.3,   0.4,   0.6,   0.7,   0.8,   0.9,
    1.5,   3,     4,     10,    20,    0.05,  0.15,  0.25,  0.35,  0.45,  1.2,   1.4,
    1.6,   1.8,   50,    0.02,  0.04,  0.06,  0.08,  0.01,  0.03,  0.07,  0.09,  0.12,
    0.14,  0.16,  0.18,  0.22,  0.24,  0.26,  0.28,  0.32,  0.34,  0.36,  0.38,  0.005,
    0.015, 0.025, 0.035, 0.045, 0.055, 0.065, 0.075, 0.085, 0.095, 0.002, 0.004, 0.006,
    0.008, 0.001, 0.003, 0.007, 0.009, 0.42,  0.44,  0.46,  0.48,  0.55,  0.65,  0.75,
    0.85,  0.95,  2.5,   6,     7,     8,     100};

constexpr int kSamples = 240;

Gamma ToGamma(Gamma z) {
  return (z - 1.0) / (z + 1.0);
}

QPointF Point(Gamma g, bool mirrored) {
  return mirrored ? QPointF(-g.real(), -g.imag()) : QPointF(g.real(), g.imag());
}

// The circle of constant r, from the rim's open point round and back.
std::vector<QPointF> ResistanceCircle(double r, bool mirrored) {
  std::vector<QPointF> points;
  const double centre = r / (1 + r);
  const double radius = 1 / (1 + r);
  for (int k = 0; k <= kSamples; ++k) {
    const double turn = (2 * kPi * k) / kSamples;
    points.push_back(
        Point(Gamma(centre + radius * std::cos(turn), radius * std::sin(turn)), mirrored));
  }
  return points;
}

// The arc of constant x inside the unit circle, from the rim to the open point Γ = 1,
// evenly in the angle about its own centre.
std::vector<QPointF> ReactanceArc(double x, bool mirrored) {
  const Gamma centre(1, 1 / x);
  const double radius = 1 / std::fabs(x);
  const Gamma rim = ToGamma(Gamma(0, x));
  const double from = std::arg(rim - centre);
  const double to = std::arg(Gamma(1, 0) - centre);
  double sweep = to - from;
  if (sweep > kPi) sweep -= 2 * kPi;
  if (sweep < -kPi) sweep += 2 * kPi;
  std::vector<QPointF> points;
  for (int k = 0; k <= kSamples; ++k) {
    const double angle = from + (sweep * k) / kSamples;
    points.push_back(Point(centre + std::polar(radius, angle), mirrored));
  }
  return points;
}

bool Visible(const std::vector<QPointF>& line, const QRectF& window) {
  return std::any_of(line.begin(), line.end(),
                     [&window](const QPointF& p) { return window.contains(p); });
}

}  // namespace

QString ChartFigure(double value, const QString& decimal_separator) {
  QString text = QLocale::c().toString(value, 'g', 6);
  text.replace(QLatin1Char('.'), decimal_separator);
  text.replace(QLatin1Char('-'), QChar(0x2212));
  return text;
}

SmithFrame::SmithFrame(const QRectF& area, const QRectF& window) : area_(area) {
  const double sx = window.width() > 0 ? area.width() / window.width() : 1;
  const double sy = window.height() > 0 ? area.height() / window.height() : 1;
  scale_ = std::min(sx, sy);
  const QSizeF size(area.width() / scale_, area.height() / scale_);
  window_ = QRectF(window.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF SmithFrame::ToPage(const QPointF& gamma) const {
  return {area_.left() + (gamma.x() - window_.left()) * scale_,
          area_.top() + (window_.bottom() - gamma.y()) * scale_};
}

QPointF SmithFrame::ToGamma(const QPointF& page) const {
  return {window_.left() + (page.x() - area_.left()) / scale_,
          window_.bottom() - (page.y() - area_.top()) / scale_};
}

std::vector<GridLine> GridLines(const SmithFrame& frame, bool admittance, double gap,
                                const QString& decimal_separator) {
  // The probe: the frame's centre, kept just inside the chart, as the normalised impedance
  // (or admittance) there. Lines are spaced where the reader looks.
  Gamma centre(frame.Window().center().x(), frame.Window().center().y());
  if (admittance) centre = -centre;
  if (std::abs(centre) > 0.98) centre *= 0.98 / std::abs(centre);
  const Gamma probe = (1.0 + centre) / (1.0 - centre);
  const double scale = frame.Scale();

  std::vector<GridLine> lines;
  std::vector<Gamma> taken_r;
  std::vector<Gamma> taken_x;
  auto far_enough = [gap, scale](const std::vector<Gamma>& taken, Gamma at) {
    return std::all_of(taken.begin(), taken.end(),
                       [&](Gamma other) { return std::abs(other - at) * scale >= gap; });
  };
  // The rim (r = 0) and the real axis (x = 0) always; they bound every other line.
  taken_r.push_back(ToGamma(Gamma(0, probe.imag())));
  taken_x.push_back(ToGamma(Gamma(probe.real(), 0)));
  for (const double value : kValues) {
    const Gamma at_r = ToGamma(Gamma(value, probe.imag()));
    if (far_enough(taken_r, at_r)) {
      GridLine line{value,
                    false,
                    ResistanceCircle(value, admittance),
                    ChartFigure(value, decimal_separator),
                    {}};
      if (Visible(line.gamma, frame.Window())) {
        taken_r.push_back(at_r);
        // Best on the real axis, then round the circle either way.
        const std::size_t half = kSamples / 2;
        for (std::size_t k = 0; k <= half; ++k) {
          line.label_places.push_back(line.gamma[half - k]);
          if (k != 0) line.label_places.push_back(line.gamma[half + k]);
        }
        lines.push_back(std::move(line));
      }
    }
    for (const double x : {value, -value}) {
      const Gamma at_x = ToGamma(Gamma(probe.real(), x));
      if (!far_enough(taken_x, at_x)) continue;
      GridLine line{x, true, ReactanceArc(x, admittance), ChartFigure(x, decimal_separator), {}};
      if (!Visible(line.gamma, frame.Window())) continue;
      taken_x.push_back(at_x);
      // Best at the rim, then along the arc towards the open point.
      line.label_places = line.gamma;
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

namespace {

// Exactly the same rectangle: QRectF's own comparison allows a fuzz, and a frame a hair
// apart draws its lines a hair apart.
bool Same(const QRectF& a, const QRectF& b) {
  return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

}  // namespace

const std::vector<GridLine>& GridLinesCache::Lines(const SmithFrame& frame, bool admittance,
                                                   double gap, const QString& decimal_separator) {
  Entry& entry = admittance ? admittance_ : impedance_;
  if (!entry.filled || !Same(entry.area, frame.Area()) || !Same(entry.window, frame.Window()) ||
      entry.gap != gap || entry.separator != decimal_separator) {
    entry.lines = GridLines(frame, admittance, gap, decimal_separator);
    entry.area = frame.Area();
    entry.window = frame.Window();
    entry.gap = gap;
    entry.separator = decimal_separator;
    entry.filled = true;
  }
  return entry.lines;
}

}  // namespace brevanto::charts
