// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match at the collector drawn one of two ways, as the user chooses: the Smith chart of
// the match (the first choice) or Γ on polar axes. The choice is kept between runs.
#include <QWidget>

class QComboBox;
class QStackedWidget;

namespace brevanto::ui {

class SmithPanel;

class ChartChoice final : public QWidget {
  Q_OBJECT

 public:
  // `polar` is the view of the polar chart, which the choice takes over.
  ChartChoice(QWidget* polar, QWidget* parent);

  SmithPanel& Smith() const { return *smith_; }
  bool SmithShown() const;

 signals:
  // The polar chart has just come to the front.
  void PolarShown();

 private:
  QComboBox* choice_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  SmithPanel* smith_ = nullptr;
};

}  // namespace brevanto::ui
