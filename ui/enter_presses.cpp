// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/enter_presses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace brevanto::ui {

namespace {

// An event filter that turns a lone Enter press into click(), so the button's usual signals
// follow, and swallows that key event; everything else passes on.
class EnterPresses final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Enter alone; the keypad's Enter comes with the keypad modifier.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // The unchecked cast holds because PressOnEnter, which makes the filter, installs it on a
    // QAbstractButton.
    auto* button = static_cast<QAbstractButton*>(watched);
    if (!button->isEnabled() || !button->hasFocus()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void PressOnEnter(QAbstractButton& button) {
  // The button is the filter's parent and deletes it, so the caller keeps nothing.
  button.installEventFilter(new EnterPresses(&button));
}

}  // namespace brevanto::ui
