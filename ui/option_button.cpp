// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/option_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace brevanto::ui {

namespace {
// Draws a radio button with a wrapping caption and moves the selection among its siblings by arrow
// key. The style supplies the places of indicator and contents, and one set of flags both measures
// and draws the caption. Painting and DrawnRect therefore agree on where things stand.
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}  // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

QRect OptionButton::IndicatorRect(const QStyleOptionButton& option) const {
  return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

QRect OptionButton::ContentsRect(const QStyleOptionButton& option) const {
  return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

// Clipped to the button, since a caption with too many lines measures taller than its contents
// area.
QRect OptionButton::CaptionRect(const QStyleOptionButton& option) const {
  return fontMetrics().boundingRect(ContentsRect(option), kCaptionFlags, text()) & rect();
}

QRect OptionButton::DrawnRect() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return IndicatorRect(option) | CaptionRect(option);
}

void OptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);

  // A copy, because the caption's rectangles below are still worked out from the whole button's
  // rect.
  QStyleOptionButton indicator = option;
  indicator.rect = IndicatorRect(option);
  painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
  painter.drawItemText(ContentsRect(option), kCaptionFlags, option.palette, isEnabled(), text(),
                       QPalette::WindowText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = CaptionRect(option).adjusted(-1, 0, 1, 0) & rect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  const QList<OptionButton*> group =
      parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
  // Stepping back is size - 1 forward, so the index never goes negative: of three buttons, index 0
  // goes to (0 + 2) % 3 = 2.
  const qsizetype step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1 : group.size() - 1;
  OptionButton* next = group[(group.indexOf(this) + step) % group.size()];
  next->setFocus(Qt::OtherFocusReason);
  // click() also emits the signals that a mouse click would.
  next->click();
}

}  // namespace brevanto::ui
