// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Return loss in dB against frequency in MHz over the band, with the design frequency
// marked: how far from the match the network drifts across the band.
#include <QChart>
#include <vector>

#include "check/design.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace brevanto::charts {

// Figures in the user's locale. A point where the return loss is absent (a perfect match,
// or a transistor model that delivers no power there) breaks the line.
class ReturnLossChart final : public QChart {
 public:
  ReturnLossChart();

  // The curve of the design over the band, from the charts' own sweep; the chart keeps
  // its series and axes and only their points and ranges change.
  void Plot(const check::Design& design, const check::Band& band);

  // The top of the loss scale: tens of dB above the highest figure, at least 10 dB.
  double Top() const { return top_; }

 private:
  void FitAxes();

  QValueAxis* frequency_ = nullptr;
  QValueAxis* loss_ = nullptr;
  std::vector<QLineSeries*> trace_;
  QLineSeries* marker_ = nullptr;
  QScatterSeries* dot_ = nullptr;
  check::Band band_;
  double top_ = 10;
};

}  // namespace brevanto::charts
