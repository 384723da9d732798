// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the random builds' return loss as built spreads: the share of builds in each 1 dB
// bin, with the target return loss marked. The builds left of the mark miss it without
// retuning.
#include <QChart>
#include <span>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace brevanto::charts {

class ReturnLossHistogram final : public QChart {
 public:
  ReturnLossHistogram();

  // return_losses in dB, ascending (+∞ for a perfect match: the last bin holds it), and the
  // target's mark with its name ("Obiettivo 15 dB"); the chart keeps its series and only
  // their points change.
  void Plot(std::span<const double> return_losses, double target_db, const QString& target_name);

  // The right end of the scale, dB: the last bin takes every build beyond it.
  double Top() const { return top_; }

 private:
  void FitAxes();

  QValueAxis* loss_ = nullptr;
  QValueAxis* share_ = nullptr;
  QLineSeries* outline_ = nullptr;
  QAreaSeries* bars_ = nullptr;
  QLineSeries* target_ = nullptr;
  double top_ = 40;
  double highest_share_ = 10;
};

}  // namespace brevanto::charts
