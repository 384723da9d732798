// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Filtro passa-basso" in the check window: the boxes of the harmonic filter after the
// match, its elements ideal and as built with the coils' windings, its design figures, the
// chart of its insertion and return loss, the chain's harmonics against the spurious limit
// with the verdict in words and in colour, the filter parts at Po, the C1 and C2 that match
// the filter, and the notes. The boxes are read as the parts as built are: the whole set at
// once; a refused box gets its line and the last good values stay in force. The losses
// switch is one of its inputs but stands on the check's first page (LossesBox).
#include <QWidget>
#include <array>

#include "views/check_view.h"
#include "views/filter_inputs.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace brevanto::charts {
class FilterChart;
}

namespace brevanto::ui {

class FilterPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit FilterPanel(QWidget* parent = nullptr);

  const FilterValues& Values() const { return values_; }
  FilterTexts Texts() const;
  const FilterTexts& GoodTexts() const { return good_texts_; }
  // Puts the texts into the boxes and reads them, as if typed.
  void SetTexts(const FilterTexts& texts);

  // "Perdite dei componenti nella risposta", for the check's first page.
  QCheckBox* LossesBox() const { return losses_; }

  void Show(const CheckView& view);
  // While a band box is refused, the chart (marked at the last good band's harmonics) shows
  // greyed with `lines` (FiguresOfEarlierValues) under it. Empty: the band is current.
  void GreyBandFigures(const QString& lines);

 signals:
  void ValuesEdited();

 private:
  void BoxEdited();
  bool ReadBoxes();

  QCheckBox* on_ = nullptr;
  QCheckBox* losses_ = nullptr;
  std::array<QLineEdit*, kFilterInputCount> lines_{};    // the boxes typed into
  std::array<QComboBox*, kFilterInputCount> choices_{};  // the order, the series, the limit
  QLabel* message_ = nullptr;
  FilterValues values_;
  FilterTexts good_texts_ = InitialFilterTexts();

  QWidget* results_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* reason_ = nullptr;
  QTableWidget* summary_ = nullptr;
  QLabel* lines_text_ = nullptr;
  QTableWidget* elements_ = nullptr;
  QLabel* warnings_ = nullptr;
  QChartView* chart_view_ = nullptr;
  charts::FilterChart* chart_ = nullptr;
  QLabel* band_refused_ = nullptr;  // under the chart while a band box is refused
  QTableWidget* harmonics_ = nullptr;
  QLabel* limit_ = nullptr;
  QLabel* verdict_ = nullptr;
  QTableWidget* parts_ = nullptr;
  QTableWidget* retuned_ = nullptr;
  QLabel* retuned_line_ = nullptr;
  QLabel* notes_ = nullptr;
};

}  // namespace brevanto::ui
