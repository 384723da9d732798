// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_style.h"

#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <algorithm>

namespace brevanto::charts {

void StyleChart(QChart& chart, const QString& title) {
  chart.setTitle(title);
  chart.setTheme(QChart::ChartThemeLight);
  chart.setBackgroundRoundness(0);
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.setLocalizeNumbers(true);
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  chart.setLocale(locale);
  chart.legend()->setAlignment(Qt::AlignBottom);
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

void AddSeries(QChart& chart, QAbstractSeries* series) {
  chart.addSeries(series);
  for (QAbstractAxis* axis : chart.axes()) series->attachAxis(axis);
}

void ShowStretches(QChart& chart, std::vector<QLineSeries*>& pool,
                   const std::vector<QList<QPointF>>& stretches, const QString& name) {
  while (pool.size() < std::max<std::size_t>(1, stretches.size())) {
    auto* series = new QLineSeries;
    series->setPen(TracePen());
    AddSeries(chart, series);
    if (pool.empty()) {
      series->setName(name);
    } else {
      HideFromLegend(chart, series);
    }
    pool.push_back(series);
  }
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const bool used = i < stretches.size();
    pool[i]->replace(used ? stretches[i] : QList<QPointF>());
    // A line emptied of its points keeps drawing its last path on polar axes: a series
    // left over is hidden as well (the first stays, for its name in the legend).
    if (i > 0) {
      pool[i]->setVisible(used);
      // Shown again, a series shows its legend entry again too: the trace keeps one.
      HideFromLegend(chart, pool[i]);
    }
  }
}

QString DesignFrequencyName(double f) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return QStringLiteral("f = %1 MHz").arg(locale.toString(f, 'g', 6));
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

QPen TracePen() {
  return QPen(QColor(0x1f, 0x4e, 0x9a), 2);
}

QColor DesignMarkerColour() {
  return QColor(0xc0, 0x1c, 0x28);
}

QPen DesignMarkerPen() {
  QPen pen(DesignMarkerColour(), 1.5);
  pen.setStyle(Qt::DashLine);
  return pen;
}

}  // namespace brevanto::charts
