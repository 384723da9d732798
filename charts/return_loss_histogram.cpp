// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/return_loss_histogram.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/axis_ticks.h"
#include "charts/chart_style.h"

namespace brevanto::charts {

namespace {

constexpr double kBinDb = 1;
// Before the first plot, and whenever the plot area is still empty.
constexpr double kUnlaidLength = 300;

// Tens of dB above both the 99th-percentile build and the target, at least 30 dB, at most
// 100: the builds beyond share the last bin.
double TopOfScale(std::span<const double> sorted, double target_db) {
  double high = target_db;
  if (!sorted.empty()) {
    const double p99 = sorted[(sorted.size() - 1) * 99 / 100];
    if (std::isfinite(p99)) high = std::max(high, p99);
  }
  return std::clamp(std::ceil((high + 1) / 10) * 10, 30.0, 100.0);
}

}  // namespace

ReturnLossHistogram::ReturnLossHistogram() {
  StyleChart(*this, QStringLiteral("Perdita di ritorno delle costruzioni a caso, come costruite"));
  loss_ = new QValueAxis;
  loss_->setTitleText(QStringLiteral("Perdita di ritorno [dB]"));
  share_ = new QValueAxis;
  share_->setTitleText(QStringLiteral("Costruzioni [%]"));
  addAxis(loss_, Qt::AlignBottom);
  addAxis(share_, Qt::AlignLeft);

  outline_ = new QLineSeries(this);
  bars_ = new QAreaSeries(outline_);
  bars_->setName(QStringLiteral("Costruzioni per dB"));
  QPen pen = TracePen();
  pen.setWidthF(1);
  bars_->setPen(pen);
  QColor fill = pen.color();
  fill.setAlpha(110);
  bars_->setBrush(fill);
  AddSeries(*this, bars_);
  target_ = new QLineSeries;
  target_->setPen(DesignMarkerPen());
  AddSeries(*this, target_);
  connect(this, &QChart::plotAreaChanged, this, [this] { FitAxes(); });
}

void ReturnLossHistogram::Plot(std::span<const double> return_losses, double target_db,
                               const QString& target_name) {
  top_ = TopOfScale(return_losses, target_db);
  const auto bins = static_cast<std::size_t>(top_ / kBinDb);
  std::vector<double> counts(bins, 0);
  for (const double db : return_losses) {
    // Beyond the scale, and +∞, in the last bin; the cast only sees a value inside it.
    const double last = static_cast<double>(bins - 1);
    const double at = std::isfinite(db) ? std::min(std::max(db, 0.0) / kBinDb, last) : last;
    counts[static_cast<std::size_t>(at)] += 1;
  }
  const double n = return_losses.empty() ? 1 : static_cast<double>(return_losses.size());
  // A step outline: up and across each bin, down to 0 at the end.
  QList<QPointF> outline{QPointF(0, 0)};
  highest_share_ = 0;
  for (std::size_t b = 0; b < bins; ++b) {
    const double share = (counts[b] * 100) / n;
    highest_share_ = std::max(highest_share_, share);
    const double left = static_cast<double>(b) * kBinDb;
    outline.append(QPointF(left, share));
    outline.append(QPointF(left + kBinDb, share));
  }
  outline.append(QPointF(top_, 0));
  outline_->replace(outline);
  highest_share_ = std::max(5.0, std::ceil(highest_share_ / 5) * 5);
  target_->setName(target_name);
  // The legend lays its labels out again for the new name; drawn without a window, it
  // would otherwise keep the widths of the names it had.
  legend()->hide();
  legend()->show();
  target_->replace({QPointF(target_db, 0), QPointF(target_db, highest_share_)});
  FitAxes();
}

void ReturnLossHistogram::FitAxes() {
  const QRectF area = plotArea();
  const double width = area.width() > 0 ? area.width() : kUnlaidLength;
  const double height = area.height() > 0 ? area.height() : kUnlaidLength;
  FitTicks(*loss_, 0, top_, width, Qt::Horizontal);
  FitTicks(*share_, 0, highest_share_, height, Qt::Vertical);
}

}  // namespace brevanto::charts
