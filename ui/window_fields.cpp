// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "formats/utf8.h"
#include "ui/form1.h"

namespace brevanto::ui {

// Each read or write looks its control up in the window by name and casts the widget to a line
// edit or a label, so no widget pointer is kept between calls. A name that gives neither reads as
// an empty text, and a write to it changes nothing. Messages are passed on to the window itself.
std::string WindowFields::Text(std::string_view control) const {
  QWidget* widget = window_.Control(FromUtf8(control));
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  return {};
}

void WindowFields::SetText(std::string_view control, std::string_view text) {
  QWidget* widget = window_.Control(FromUtf8(control));
  if (auto* box = qobject_cast<QLineEdit*>(widget)) box->setText(FromUtf8(text));
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(FromUtf8(text));
}

void WindowFields::ShowMessage(std::string_view message) {
  window_.ShowMessage(FromUtf8(message));
}

void WindowFields::ShowFieldMessage(std::string_view control, std::string_view message) {
  window_.ShowMessage(FromUtf8(message));
  auto* box = qobject_cast<QLineEdit*>(window_.Control(FromUtf8(control)));
  // The cast gives null for a label, and a hidden box is passed over, so the focus moves only to a
  // box on show.
  if (box == nullptr || !box->isVisible()) return;
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

TransistorModel WindowFields::SelectedModel() const {
  return window_.SelectedModel();
}

std::string WindowFields::DecimalSeparator() const {
  return QLocale().decimalPoint().toStdString();
}

}  // namespace brevanto::ui
