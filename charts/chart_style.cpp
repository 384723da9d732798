// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_style.h"

#include <QLegend>
#include <QLegendMarker>
#include <QLocale>

namespace brevanto::charts {

void StyleChart(QChart& chart, const QString& title) {
  chart.setTitle(title);
  chart.setTheme(QChart::ChartThemeLight);
  chart.setBackgroundRoundness(0);
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.setLocalizeNumbers(true);
  chart.setLocale(QLocale());
  chart.legend()->setAlignment(Qt::AlignBottom);
}

QString DesignFrequencyName(double f) {
  return QStringLiteral("f = %1 MHz").arg(QLocale().toString(f, 'g', 6));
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
