// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/return_loss_chart.h"

#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "charts/axis_ticks.h"
#include "charts/chart_style.h"
#include "charts/chart_sweep.h"

namespace brevanto::charts {

namespace {

// Tens of dB above the highest figure, at least 10 dB: the design point stays inside.
double TopOfScale(const std::vector<check::MatchPoint>& sweep) {
  double highest = 0;
  for (const check::MatchPoint& point : sweep) {
    if (point.return_loss_db) highest = std::max(highest, *point.return_loss_db);
  }
  // Rounds up to the next ten: 23.4 gives 30, exactly 30 stays 30, and a sweep without figures
  // gives 10.
  return std::max(10.0, std::ceil(highest / 10) * 10);
}

// Before the first plot, and whenever the plot area is still empty.
constexpr double kUnlaidLength = 300;

}  // namespace

ReturnLossChart::ReturnLossChart() {
  StyleChart(*this, QStringLiteral("Perdita di ritorno nella banda"));
  frequency_ = new QValueAxis;
  frequency_->setTitleText(QStringLiteral("f [MHz]"));
  loss_ = new QValueAxis;
  loss_->setTitleText(QStringLiteral("Perdita di ritorno [dB]"));
  // Both axes must be in the chart before any series, because AddSeries attaches a series only to
  // the axes present at that moment.
  addAxis(frequency_, Qt::AlignBottom);
  addAxis(loss_, Qt::AlignLeft);

  // With no stretches yet, this still creates the first series, which takes the legend name; Plot
  // can then pass an empty name.
  ShowStretches(*this, trace_, {}, QStringLiteral("Perdita di ritorno"));
  marker_ = new QLineSeries;
  marker_->setPen(DesignMarkerPen());
  AddSeries(*this, marker_);
  dot_ = new QScatterSeries;
  dot_->setColor(DesignMarkerColour());
  dot_->setBorderColor(DesignMarkerColour());
  dot_->setMarkerSize(8);
  AddSeries(*this, dot_);
  // The dashed line's legend entry, renamed at each plot, stands for the dot too.
  HideFromLegend(*this, dot_);
  // The labels that fit depend on the room the chart is given.
  connect(this, &QChart::plotAreaChanged, this, [this] { FitAxes(); });
}

void ReturnLossChart::Plot(const check::Design& design, const check::Band& band) {
  const std::vector<check::MatchPoint> sweep = ChartSweep(design, band);
  // The band and the top are kept because FitAxes also runs when the plot area changes, with no
  // design at hand.
  band_ = band;
  top_ = TopOfScale(sweep);

  std::vector<QList<QPointF>> stretches;
  // Starting as broken makes the first point with a figure open a stretch, so back() has one to
  // append to. Figures at points 1 to 3 and from 5 on, with none at 4, give two stretches.
  bool broken = true;
  for (const check::MatchPoint& point : sweep) {
    if (!point.return_loss_db) {
      broken = true;
      continue;
    }
    if (broken) stretches.emplace_back();
    broken = false;
    stretches.back().append(QPointF(point.f, *point.return_loss_db));
  }
  ShowStretches(*this, trace_, stretches, QString());

  const double f = design.f;
  marker_->setName(DesignFrequencyName(f));
  marker_->replace({QPointF(f, 0), QPointF(f, top_)});
  // Computed apart from the sweep, which lacks the design frequency when it lies outside the band.
  const check::MatchPoint at_f = check::MatchAt(design, f);
  dot_->replace(at_f.return_loss_db ? QList<QPointF>{QPointF(f, *at_f.return_loss_db)}
                                    : QList<QPointF>());
  FitAxes();
}

void ReturnLossChart::FitAxes() {
  // Without a valid band there is no frequency range to fit, so both axes stay as they were.
  if (!check::IsValidBand(band_)) return;
  const QRectF area = plotArea();
  FitTicks(*frequency_, band_.from, band_.to, area.width() > 0 ? area.width() : kUnlaidLength,
           Qt::Horizontal);
  FitTicks(*loss_, 0, top_, area.height() > 0 ? area.height() : kUnlaidLength, Qt::Vertical);
}

}  // namespace brevanto::charts
