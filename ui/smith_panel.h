// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Smith chart of the match with what goes beside it: the buttons of the zoom and of the
// admittance grid, and the reading at the point the mouse or the keyboard stands on, in a
// line a screen reader reaches too.
#include <QWidget>
#include <string_view>

#include "check/design.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace brevanto::charts {
class SmithChart;
}

namespace brevanto::ui {

class SmithPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit SmithPanel(QWidget* parent = nullptr);

  void Plot(const check::Design& design, const check::Band& band, std::string_view separator);

  charts::SmithChart& Chart() const { return *chart_; }
  // The column beside the chart, under the reading: room for the tuning.
  QVBoxLayout& Side() const { return *side_; }

 private:
  charts::SmithChart* chart_ = nullptr;
  QPushButton* whole_ = nullptr;
  QCheckBox* admittance_ = nullptr;
  QLabel* reading_ = nullptr;
  QVBoxLayout* side_ = nullptr;
};

}  // namespace brevanto::ui
