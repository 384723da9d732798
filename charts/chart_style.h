// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look both charts share.
#include <QChart>
#include <QPen>
#include <QString>

namespace brevanto::charts {

// A white plain background, the title, the user's locale in the axis figures, no
// animation, the legend below.
void StyleChart(QChart& chart, const QString& title);

// "f = 144 MHz", the name of the design frequency's marker, in the user's locale.
QString DesignFrequencyName(double f);

// Keeps a series out of the legend: a continuation of a line already named, or a marker
// that another series names.
void HideFromLegend(QChart& chart, QAbstractSeries* series);

QPen TracePen();         // the swept figure
QPen DesignMarkerPen();  // the design frequency
QColor DesignMarkerColour();

}  // namespace brevanto::charts
