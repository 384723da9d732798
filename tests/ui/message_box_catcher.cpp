// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace brevanto {

namespace {

// A repeating timer drives Poll, which judges a visible modal window with FaultOf, appends the
// result to boxes_ and then dismisses the window. Texts and Faults read that list in the order of
// capture. Polling needs a running event loop, so nothing is recorded while the thread is blocked.
QString FaultOf(const QMessageBox& box, const QWidget* owner) {
  QStringList faults;
  if (box.parentWidget() != owner) faults << "not owned by the window";
  if (!box.isModal()) faults << "not modal";
  if (box.windowTitle() != QStringLiteral("Brevanto")) {
    faults << "caption \"" + box.windowTitle() + "\"";
  }
  if (box.icon() != QMessageBox::NoIcon) faults << "has an icon";
  if (!box.informativeText().isEmpty() || !box.detailedText().isEmpty()) {
    faults << "more than one text";
  }
  const QList<QAbstractButton*> buttons = box.buttons();
  // The size test must come first: front() on an empty list is undefined.
  if (buttons.size() != 1 || box.standardButton(buttons.front()) != QMessageBox::Ok) {
    faults << "not one OK button alone";
  }
  // Without faults the join is empty, which Faults() takes as a pass; two give, say, "not modal;
  // has an icon".
  return faults.join(QStringLiteral("; "));
}

}  // namespace

MessageBoxCatcher::MessageBoxCatcher(QWidget* owner) : owner_(owner) {
  timer_.setInterval(1);
  connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::Poll);
  timer_.start();
}

void MessageBoxCatcher::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) {
    boxes_.push_back({QString(), QStringLiteral("a modal window that is not a message box")});
    modal->close();
    return;
  }
  // Recorded before the click, while the box is still open to inspect.
  boxes_.push_back({box->text(), FaultOf(*box, owner_)});
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    box->reject();
  }
}

QStringList MessageBoxCatcher::Texts() const {
  QStringList texts;
  for (const CaughtBox& box : boxes_) texts << box.text;
  return texts;
}

QStringList MessageBoxCatcher::Faults() const {
  QStringList faults;
  for (const CaughtBox& box : boxes_) {
    // Skipping passes means indexes don't match Texts(): two boxes with one fault give two texts
    // but one entry here.
    if (!box.fault.isEmpty()) faults << box.fault;
  }
  return faults;
}

}  // namespace brevanto
