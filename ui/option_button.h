// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model option button two lines high: the round indicator on the left and the caption
// broken at spaces to the right of it, as the notes are, since a caption such as
// "Parametri del transistor parallelo" is wider than the button. Every arrow key moves the
// selection to the next or the previous button of the group, whichever way they stand, and
// a click anywhere on the button selects it, on either line of its caption.
#include <QRadioButton>

class QStyleOptionButton;

namespace brevanto::ui {

class OptionButton final : public QRadioButton {
  Q_OBJECT

 public:
  OptionButton(const QString& caption, QWidget* parent);

  // What the button draws, in its own coordinates: the indicator and the caption's lines.
  // A screen reader is told this rectangle (ui/accessibility.h), not the one line that a
  // plain radio button's caption would take.
  QRect DrawnRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

 private:
  QRect IndicatorRect(const QStyleOptionButton& option) const;
  QRect CaptionRect(const QStyleOptionButton& option) const;   // the lines of the caption
  QRect ContentsRect(const QStyleOptionButton& option) const;  // where the caption may go
};

}  // namespace brevanto::ui
