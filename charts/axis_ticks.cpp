// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/axis_ticks.h"

#include <QFontMetricsF>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace brevanto::charts {

namespace {

// m × 10^k, correctly rounded: a negative power is a division by an exact power of ten.
double RoundStep(int m, int k) {
  return k >= 0 ? m * std::pow(10.0, k) : m / std::pow(10.0, -k);
}

// Room between two labels, in pixels.
constexpr double kLabelGap = 8;
constexpr int kMostTicks = 11;
// The finest step against the values it separates.
constexpr double kFinestStep = 1e-12;

}  // namespace

AxisTicks RoundTicks(double from, double to, int max_count) {
  const double span = to - from;
  const double rough = span / std::max(1, max_count - 1);
  const int lowest = static_cast<int>(std::floor(std::log10(rough)));
  const double largest = std::max(std::fabs(from), std::fabs(to));
  AxisTicks ticks;
  ticks.exponent = largest >= 1e6 || largest < 1e-3;
  constexpr std::array<int, 3> kMantissas{1, 2, 5};
  for (int k = lowest; k <= lowest + 2; ++k) {
    for (const int m : kMantissas) {
      const double step = RoundStep(m, k);
      // A step beyond the doubles' range, or so fine against the values that every label
      // would need a dozen decimals and Qt would cut them short, gives no round ticks.
      if (!std::isfinite(step) || step == 0 || step < largest * kFinestStep) return ticks;
      const double first = std::ceil(from / step);
      const double last = std::floor(to / step);
      const double count = last - first + 1;
      if (!(count <= max_count)) continue;
      ticks.first = first * step;
      ticks.step = step;
      ticks.count = std::max(0, static_cast<int>(count));
      const int magnitude = static_cast<int>(std::floor(std::log10(largest)));
      ticks.decimals = ticks.exponent ? std::max(0, magnitude - k) : std::max(0, -k);
      return ticks;
    }
  }
  return ticks;
}

QString TickLabel(const AxisTicks& ticks, double value, const QLocale& locale) {
  return locale.toString(value, ticks.exponent ? 'E' : 'f', ticks.decimals);
}

void FitTicks(QValueAxis& axis, double from, double to, double length,
              Qt::Orientation orientation) {
  const QFontMetricsF metrics(axis.labelsFont());
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  AxisTicks chosen = RoundTicks(from, to, 2);
  for (int max_count = kMostTicks; max_count > 2; --max_count) {
    const AxisTicks ticks = RoundTicks(from, to, max_count);
    if (ticks.count < 2) continue;
    double along = metrics.height();
    if (orientation == Qt::Horizontal) {
      along = 0;
      for (int i = 0; i < ticks.count; ++i) {
        const double value = ticks.first + ticks.step * i;
        along = std::max(along, metrics.horizontalAdvance(TickLabel(ticks, value, locale)));
      }
    }
    const double spacing = (ticks.step / (to - from)) * length;
    if (spacing >= along + kLabelGap) {
      chosen = ticks;
      break;
    }
  }
  axis.setRange(from, to);
  axis.setMinorTickCount(0);
  if (chosen.count == 0) {
    // No round value to show: the two ends alone, with every digit they need.
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setTickCount(2);
    axis.setLabelFormat(QStringLiteral("%.15g"));
    return;
  }
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(chosen.first);
  axis.setTickInterval(chosen.step);
  axis.setLabelFormat(QStringLiteral("%.%1%2")
                          .arg(chosen.decimals)
                          .arg(chosen.exponent ? QLatin1Char('E') : QLatin1Char('f')));
}

}  // namespace brevanto::charts
