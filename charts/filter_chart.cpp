// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/filter_chart.h"

#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "charts/axis_ticks.h"
#include "charts/chart_style.h"
#include "check/network.h"

namespace brevanto::charts {

namespace {

constexpr int kPoints = 551;
constexpr double kHighestShown = 160;
constexpr double kUnlaidLength = 300;

// A curve broken where its figure is absent; figures above the scale are clipped to it.
void AddPoint(std::vector<QList<QPointF>>& stretches, bool& broken, double f,
              const std::optional<double>& db) {
  if (!db) {
    broken = true;
    return;
  }
  if (broken) stretches.emplace_back();
  broken = false;
  stretches.back().append(QPointF(f, std::min(*db, kHighestShown)));
}

// The return loss beside the insertion loss: another colour, and thinner. (A dashed pen
// would part them in grey print too, but Qt strokes a dashed curve of hundreds of points
// some hundred times slower.)
void PaintReturnLoss(std::vector<QLineSeries*>& pool) {
  QPen pen = TracePen();
  pen.setColor(QColor(0x1b, 0x7a, 0x3d));
  pen.setWidthF(pen.widthF() * 0.6);
  for (QLineSeries* series : pool) series->setPen(pen);
}

}  // namespace

FilterChart::FilterChart() {
  StyleChart(*this, QStringLiteral("Filtro passa-basso: perdita di inserzione e di ritorno"));
  frequency_ = new QValueAxis;
  frequency_->setTitleText(QStringLiteral("f [MHz]"));
  loss_ = new QValueAxis;
  loss_->setTitleText(QStringLiteral("Perdita [dB]"));
  addAxis(frequency_, Qt::AlignBottom);
  addAxis(loss_, Qt::AlignLeft);
  ShowStretches(*this, insertion_, {}, QStringLiteral("Inserzione"));
  ShowStretches(*this, return_, {}, QStringLiteral("Ritorno"));
  PaintReturnLoss(return_);
  // 2…5 times Da, then A: the first named in the legend for all eight.
  for (int i = 0; i < 8; ++i) {
    auto* line = new QLineSeries;
    line->setPen(DesignMarkerPen());
    AddSeries(*this, line);
    if (i == 0) {
      line->setName(QStringLiteral("2…5 × Da, A"));
    } else {
      HideFromLegend(*this, line);
    }
    harmonics_.push_back(line);
  }
  connect(this, &QChart::plotAreaChanged, this, [this] { FitAxes(); });
}

void FilterChart::Plot(const check::Design& design, const check::Band& band) {
  std::vector<QList<QPointF>> insertion;
  std::vector<QList<QPointF>> reflection;
  right_ = std::max(1.0, 5.5 * band.to);
  double highest = 0;
  if (design.network.ladder && check::IsValidBand(band)) {
    bool broken_insertion = true;
    bool broken_return = true;
    for (int i = 1; i <= kPoints; ++i) {
      const double f = (right_ * i) / kPoints;
      const filter::FilterResponse r = check::FilterResponseAt(design, f);
      AddPoint(insertion, broken_insertion, f, r.insertion_loss_db);
      AddPoint(reflection, broken_return, f, r.return_loss_db);
      for (const auto& db : {r.insertion_loss_db, r.return_loss_db}) {
        if (db) highest = std::max(highest, std::min(*db, kHighestShown));
      }
    }
  }
  ShowStretches(*this, insertion_, insertion, QString());
  ShowStretches(*this, return_, reflection, QString());
  PaintReturnLoss(return_);
  top_ = std::max(10.0, std::ceil(highest / 10) * 10);
  std::size_t line = 0;
  for (const double edge : {band.from, band.to}) {
    for (int k = 2; k <= 5; ++k) {
      const double f = k * edge;
      harmonics_[line++]->replace(design.network.ladder
                                      ? QList<QPointF>{QPointF(f, 0), QPointF(f, top_)}
                                      : QList<QPointF>());
    }
  }
  FitAxes();
}

void FilterChart::FitAxes() {
  // Fitting the ticks resizes the labels, and so the plot area, which asks for a fit again:
  // one fit at a time, or the two could chase each other.
  if (fitting_) return;
  fitting_ = true;
  // A new range under the old tick interval could ask the axis for thousands of labels
  // before the interval follows: a few fixed ticks in between.
  for (QValueAxis* axis : {frequency_, loss_}) {
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(2);
  }
  const QRectF area = plotArea();
  FitTicks(*frequency_, 0, right_, area.width() > 0 ? area.width() : kUnlaidLength, Qt::Horizontal);
  FitTicks(*loss_, 0, top_, area.height() > 0 ? area.height() : kUnlaidLength, Qt::Vertical);
  fitting_ = false;
}

}  // namespace brevanto::charts
