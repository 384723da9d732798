// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Axis figures an engineer reads at a glance: ticks on round values (1, 2 or 5 × a power
// of ten), each label with the decimals its step needs, and never so many that two labels
// touch; values of a million and more, or below a thousandth, in the E form.
#include <QLocale>
#include <QString>
#include <Qt>

class QValueAxis;

namespace brevanto::charts {

struct AxisTicks {
  double first = 0;  // the lowest tick, a multiple of step
  double step = 0;   // 1, 2 or 5 × 10^k
  int count = 0;     // ticks from first up to the end of the range
  int decimals = 0;  // after the decimal separator (of the mantissa in the E form)
  bool exponent = false;
};

// The finest round step that puts at most max_count ticks on [from, to] (from < to,
// both finite, max_count ≥ 1). Count 0 when the range is too narrow for its magnitude
// (a step below 1e-12 of the values) or its step would leave the doubles' range.
AxisTicks RoundTicks(double from, double to, int max_count);

// A tick's label as the axis draws it.
QString TickLabel(const AxisTicks& ticks, double value, const QLocale& locale);

// Sets the axis to [from, to] with the most round ticks whose labels, in the axis' font,
// stand apart along `length` pixels of a horizontal or vertical axis.
void FitTicks(QValueAxis& axis, double from, double to, double length, Qt::Orientation orientation);

}  // namespace brevanto::charts
