// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/return_loss_chart.h"

#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "charts/chart_style.h"

namespace brevanto::charts {

namespace {

// Tens of dB above the highest figure, at least 10 dB: the design point stays inside.
double TopOfScale(const check::CheckReport& report) {
  double highest = 0;
  for (const check::MatchPoint& point : report.sweep) {
    if (point.return_loss_db) highest = std::max(highest, *point.return_loss_db);
  }
  if (report.at_design.return_loss_db) {
    highest = std::max(highest, *report.at_design.return_loss_db);
  }
  return std::max(10.0, std::ceil(highest / 10) * 10);
}

}  // namespace

std::unique_ptr<QChart> ReturnLossChart(const check::CheckReport& report, double f) {
  auto chart = std::make_unique<QChart>();
  StyleChart(*chart, QStringLiteral("Perdita di ritorno nella banda"));

  auto* frequency = new QValueAxis;
  frequency->setTitleText(QStringLiteral("f [MHz]"));
  frequency->setLabelFormat(QStringLiteral("%.1f"));
  if (!report.sweep.empty()) {
    frequency->setRange(report.sweep.front().f, report.sweep.back().f);
  }
  frequency->setTickCount(5);
  frequency->setMinorTickCount(1);
  auto* loss = new QValueAxis;
  loss->setTitleText(QStringLiteral("Perdita di ritorno [dB]"));
  loss->setLabelFormat(QStringLiteral("%.0f"));
  const double top = TopOfScale(report);
  loss->setRange(0, top);
  loss->setTickCount(static_cast<int>(top / 10) + 1);
  chart->addAxis(frequency, Qt::AlignBottom);
  chart->addAxis(loss, Qt::AlignLeft);

  // One line a stretch of present figures; only the first is named in the legend.
  QLineSeries* trace = nullptr;
  bool named = false;
  for (const check::MatchPoint& point : report.sweep) {
    if (!point.return_loss_db) {
      trace = nullptr;
      continue;
    }
    if (trace == nullptr) {
      trace = new QLineSeries;
      trace->setPen(TracePen());
      chart->addSeries(trace);
      trace->attachAxis(frequency);
      trace->attachAxis(loss);
      if (named) {
        HideFromLegend(*chart, trace);
      } else {
        trace->setName(QStringLiteral("Perdita di ritorno"));
        named = true;
      }
    }
    trace->append(point.f, *point.return_loss_db);
  }

  auto* marker = new QLineSeries;
  marker->setName(DesignFrequencyName(f));
  marker->setPen(DesignMarkerPen());
  marker->append(f, 0);
  marker->append(f, top);
  chart->addSeries(marker);
  marker->attachAxis(frequency);
  marker->attachAxis(loss);
  if (report.at_design.return_loss_db) {
    auto* dot = new QScatterSeries;
    dot->setColor(DesignMarkerColour());
    dot->setBorderColor(DesignMarkerColour());
    dot->setMarkerSize(8);
    dot->append(f, *report.at_design.return_loss_db);
    chart->addSeries(dot);
    dot->attachAxis(frequency);
    dot->attachAxis(loss);
    HideFromLegend(*chart, dot);
  }
  return chart;
}

}  // namespace brevanto::charts
