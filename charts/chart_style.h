// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look both charts share.
#include <QChart>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <vector>

class QLineSeries;

namespace brevanto::charts {

// A white plain background, the title, the user's locale in the axis figures (its
// decimal separator, never a group separator), no animation, the legend below with each
// series' own shape: a line for a line, the marker's shape for a marker.
void StyleChart(QChart& chart, const QString& title);

// Adds the series to the chart on all of the chart's axes.
void AddSeries(QChart& chart, QAbstractSeries* series);

// Lines drawn in stretches (a curve broken where it has no figure): the series of `pool`
// take the stretches' points in turn, new ones join the pool when there are more
// stretches than series, and those left over are emptied. Only the first is named in the
// legend. Reusing the series spares the chart rebuilding its items at every band edit.
void ShowStretches(QChart& chart, std::vector<QLineSeries*>& pool,
                   const std::vector<QList<QPointF>>& stretches, const QString& name);

// "f = 144 MHz", the name of the design frequency's marker, in the user's locale.
QString DesignFrequencyName(double f);

// Keeps a series out of the legend: a continuation of a line already named, or a marker
// that another series names.
void HideFromLegend(QChart& chart, QAbstractSeries* series);

QPen TracePen();         // the swept figure
QPen DesignMarkerPen();  // the design frequency
QColor DesignMarkerColour();

}  // namespace brevanto::charts
