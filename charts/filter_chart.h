// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harmonic filter's insertion loss and return loss from 0 to 5.5·A, with the
// harmonics 2 … 5 of the band's edges Da and A marked: where the filter passes, where it
// stops, and what it does to each harmonic.
#include <QChart>
#include <vector>

#include "check/design.h"

class QLineSeries;
class QValueAxis;

namespace brevanto::charts {

// The curves come from the design's network (design.network, with its losses); a design
// without a filter gives empty curves.
class FilterChart final : public QChart {
 public:
  FilterChart();

  void Plot(const check::Design& design, const check::Band& band);

  // The top of the loss scale: tens of dB above the highest figure shown, at most 160 dB.
  double Top() const { return top_; }

 private:
  void FitAxes();

  QValueAxis* frequency_ = nullptr;
  QValueAxis* loss_ = nullptr;
  std::vector<QLineSeries*> insertion_;
  std::vector<QLineSeries*> return_;
  std::vector<QLineSeries*> harmonics_;  // one vertical line a harmonic
  bool fitting_ = false;                 // FitAxes under way: its own changes of the plot area wait
  double right_ = 1;
  double top_ = 10;
};

}  // namespace brevanto::charts
