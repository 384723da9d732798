// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessibleWidget>

#include "ui/circuit_picture.h"
#include "ui/option_button.h"

namespace brevanto::ui {

namespace {

// Gives Qt accessible interfaces for two of the window's widgets. Qt calls the installed factory
// with an object, and a null answer leaves that object to other factories. An option button is
// reported as a radio button whose name, state and rectangle are read from the widget at each
// query, so nothing here can go stale.
class OptionButtonInterface final : public QAccessibleWidget {
 public:
  explicit OptionButtonInterface(OptionButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the button wins over its text.
    if (kind == QAccessible::Name && Button()->accessibleName().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }

  QRect rect() const override {
    const QRect drawn = Button()->DrawnRect();
    // Only the corner needs mapping to the screen, as the size is the same there.
    return {Button()->mapToGlobal(drawn.topLeft()), drawn.size()};
  }

  QStringList actionNames() const override {
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == toggleAction() || action == pressAction()) {
      // Going through click() makes the button emit its signals as for a mouse.
      Button()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  OptionButton* Button() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* Interface(const QString&, QObject* object) {
  if (auto* picture = qobject_cast<CircuitPicture*>(object)) {
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  }
  if (auto* button = qobject_cast<OptionButton*>(object)) return new OptionButtonInterface(button);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Interface);
    return true;
  }();
  (void)installed;
}

}  // namespace brevanto::ui
