#include "ui/option_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace brevanto::ui {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void OptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);

  QStyleOptionButton indicator = option;
  indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

  const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
  painter.drawItemText(contents, flags, option.palette, isEnabled(), text(), QPalette::WindowText);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = painter.boundingRect(contents, flags, text()).adjusted(-1, 0, 1, 0) & rect();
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
  const qsizetype step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1 : group.size() - 1;
  OptionButton* next = group[(group.indexOf(this) + step) % group.size()];
  next->setFocus(Qt::OtherFocusReason);
  next->click();
}

}  // namespace brevanto::ui
