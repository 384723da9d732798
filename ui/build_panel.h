// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Realizzazione dei componenti" in the check window: the boxes of the parts as built
// (how L and RFC are wound, a measured Qu, the Q of C1 and C2), each coil's figures or why
// it cannot be wound, the warnings, what the figures are worth, and the losses at Po.
// The boxes are read as the band's are: the whole set at once, each text one number; a
// refused box gets its line beside it and the last good values stay in force, while the
// figures it feeds show greyed with its line under them.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "views/build_inputs.h"
#include "views/build_view.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace brevanto::ui {

class BuildPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit BuildPanel(QWidget* parent = nullptr);

  // The last good values of the boxes.
  const BuildValues& Values() const { return values_; }
  BuildTexts Texts() const;
  // The texts of the last good values: what is kept for the next run.
  const BuildTexts& GoodTexts() const { return good_texts_; }
  // Puts the texts into the boxes and reads them, as if typed.
  void SetTexts(const BuildTexts& texts);
  // The same for texts kept from an earlier run, of which those in `reset` were refused
  // and gave way to the initial ones: their rows say so until the next edit.
  void SetKeptTexts(const BuildTexts& texts, const std::vector<BuildInput>& reset);
  // The lines of the boxes refused now, one a line; empty when every box is good.
  std::string RefusalLines() const;

  // po: Po as the window shows it, for the losses' heading.
  void Show(const BuildView& view, std::string_view po);
  // No design to build: the boxes only.
  void ShowNoDesign();

 signals:
  // A box was edited: Values() holds the last good set, RefusalLines() what is refused.
  void ValuesEdited();

 private:
  void BoxEdited();
  // Every refused box gets its line beside it.
  void ReadBoxes();
  // The figures fed by a refused box greyed, with its lines below them.
  void ShowRefusals();

  std::array<QLineEdit*, kBuildInputCount> boxes_{};
  std::array<QLabel*, 3> messages_{};  // one a row of boxes: L, RFC, the capacitors
  std::vector<BuildRefusal> refusals_;
  BuildValues values_;
  BuildTexts good_texts_ = InitialBuildTexts();

  struct CoilTable {
    QLabel* heading = nullptr;
    QLabel* reason = nullptr;
    QTableWidget* table = nullptr;
    QLabel* refused = nullptr;   // the lines of its refused boxes
    QLabel* warnings = nullptr;  // the warnings on this coil
  };
  std::array<CoilTable, 2> coils_{};
  QLabel* whole_turns_note_ = nullptr;  // what "—" means in the rows of whole turns, once
  QLabel* losses_heading_ = nullptr;
  QLabel* losses_refused_ = nullptr;
  QTableWidget* losses_ = nullptr;
  QLabel* losses_gap_ = nullptr;
  QLabel* losses_note_ = nullptr;
};

}  // namespace brevanto::ui
