// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tuning on screen as at the bench: C1 and C2 as set ("C1 regolato", "C2 regolato", pF) and
// the transistor's factors ("RL ×", "CL ×" or "XL ×"), starting at the design's values.
// They never change the design: they say what a builder with this transistor would see
// with these settings, the return loss and VSWR at f, the exact C1* and C2* for that
// transistor, and a setting outside a trimmer's range. Nothing of them is kept between runs
// or reaches the sheet, the files or "Copia i risultati".
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "check/design.h"
#include "tuning/exact_tuning.h"
#include "tuning/tuning_inputs.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTimer;

namespace brevanto::ui {

class BenchTuning final : public QWidget {
  Q_OBJECT

 public:
  explicit BenchTuning(QWidget* parent = nullptr);

  // The design held; a new design brings the settings back to its values, a new band keeps
  // them.
  void SetDesign(const check::Design& design, const check::Band& band, std::string_view separator);
  // The spread and the trimmers one has, for the ranges the settings are held to; nothing
  // while a box of the tuning is refused, when no range holds.
  void SetInputs(const std::optional<tuning::TuningInputs>& inputs);

  // The design with the settings and the factors, or nothing while they are the design's.
  std::optional<check::Design> Settings() const;
  // The ranges now held (the typed trimmers, else those computed over the grid).
  const std::optional<tuning::CapacitanceRange>& C1Range() const { return c1_range_; }
  const std::optional<tuning::CapacitanceRange>& C2Range() const { return c2_range_; }
  // Computes the grid's ranges now rather than when the edits pause.
  void ComputeRanges();

 signals:
  void SettingsChanged();

 private:
  void Reset();
  void UseExact();
  void ShowFigures();

  check::Design design_;
  check::Band band_;
  std::string separator_ = ",";
  bool held_ = false;
  std::optional<tuning::TuningInputs> inputs_ = tuning::TuningInputs{};
  std::optional<tuning::CapacitanceRange> c1_range_;
  std::optional<tuning::CapacitanceRange> c2_range_;
  std::optional<tuning::ExactTuning> exact_;

  QDoubleSpinBox* c1_ = nullptr;
  QDoubleSpinBox* c2_ = nullptr;
  QDoubleSpinBox* rl_ = nullptr;
  QDoubleSpinBox* cl_ = nullptr;
  QLabel* cl_label_ = nullptr;
  QLabel* match_ = nullptr;
  QLabel* exact_line_ = nullptr;
  QLabel* outside_ = nullptr;
  QPushButton* use_exact_ = nullptr;
  QTimer* ranges_timer_ = nullptr;
};

}  // namespace brevanto::ui
