// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Smith chart of the match with what goes beside it: the buttons of the zoom, of the
// admittance grid and of the spread's transistors, the reading at the point the mouse or the
// keyboard stands on (in a line a screen reader reaches too), and the tuning at the bench,
// whose settings the chart draws as a second path.
#include <QWidget>
#include <optional>
#include <string_view>

#include "check/design.h"
#include "tuning/tuning_inputs.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace brevanto::charts {
class SmithChart;
}

namespace brevanto::ui {

class BenchTuning;

class SmithPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit SmithPanel(QWidget* parent = nullptr);

  void Plot(const check::Design& design, const check::Band& band, std::string_view separator);

  charts::SmithChart& Chart() const { return *chart_; }
  BenchTuning& Tuning() const { return *tuning_; }
  // The spread of the parts and the trimmers one has, for the transistors drawn and the
  // trimmers' ranges; nothing while a box of the tuning is refused, when neither is shown.
  void SetSpread(const std::optional<tuning::TuningInputs>& inputs);

 private:
  charts::SmithChart* chart_ = nullptr;
  QPushButton* whole_ = nullptr;
  QCheckBox* admittance_ = nullptr;
  QCheckBox* spread_ = nullptr;
  QLabel* reading_ = nullptr;
  BenchTuning* tuning_ = nullptr;
  std::optional<tuning::TuningInputs> inputs_ = tuning::TuningInputs{};
};

}  // namespace brevanto::ui
