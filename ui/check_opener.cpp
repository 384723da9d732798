// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_opener.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "formats/utf8.h"
#include "ui/check_module.h"
#include "ui/form1.h"
#include "views/check_view.h"
#include "views/field_listing.h"

namespace brevanto::ui {

namespace {

// Watches Form1 and its controls through one event filter and turns menu requests, and a double
// click on the picture, into the check, the copied results or the design sheet. The check window
// is made on the first opening, then kept in check_ and refreshed when it is opened again or when
// a command is done while it is visible. Opening the check and saving the sheet both go through
// the module, and both stop silently when it is null because the loader has already told the user.
bool OpensMenu(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// Where a menu opened from the keyboard stands: at a box's text cursor, else in the
// middle of the control.
QPoint KeyboardMenuPosition(QWidget& widget) {
  // Both points are in the widget's own coordinates, so one mapToGlobal() serves either case.
  const QPoint local = qobject_cast<QLineEdit*>(&widget) != nullptr
                           ? widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center()
                           : widget.rect().center();
  return widget.mapToGlobal(local);
}

}  // namespace

CheckOpener::CheckOpener(Form1& window) : QObject(&window), window_(window), fields_(window) {
  setObjectName(QStringLiteral("CheckOpener"));
  window.installEventFilter(this);
  // The controls are collected once, at every depth: one added to the window later would not be
  // watched.
  for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(this);
  if (QWidget* picture = window.Control(QStringLiteral("Image1"))) {
    picture->setToolTip(QStringLiteral("Doppio clic: verifica della rete"));
  }
  connect(&window, &Form1::CommandDone, this, &CheckOpener::Follow);
}

// Defined here because the header only declares CheckPanel, and the unique_ptr needs the complete
// type to delete it.
CheckOpener::~CheckOpener() = default;

void CheckOpener::OpenCheck() {
  if (!check_) {
    const CheckModule* module = LoadCheckModule(&window_);
    if (module == nullptr) return;
    // The panel works on references to fields_ and the records. check_ is declared after fields_,
    // so it is destroyed first and the fields outlive it.
    check_.reset(module->open_window(fields_, window_.Records()));
    check_->setWindowIcon(window_.windowIcon());
  } else {
    check_->Refresh();
  }
  check_->show();
  check_->raise();
  check_->activateWindow();
}

void CheckOpener::CopyResults() {
  QGuiApplication::clipboard()->setText(FromUtf8(FieldsAsText(fields_, window_.Records())));
}

void CheckOpener::SaveSheet() {
  const CheckModule* module = LoadCheckModule(&window_);
  if (module == nullptr) return;
  module->save_sheet(&window_, fields_, window_.Records(),
                     check_ ? check_->TypedBand() : std::nullopt);
}

void CheckOpener::Follow() {
  // A hidden window is skipped; OpenCheck() refreshes it before showing it again.
  if (check_ && check_->isVisible()) check_->Refresh();
}

void CheckOpener::AddEntries(QMenu& menu) {
  menu.addAction(QStringLiteral("Verifica della rete…"), this, &CheckOpener::OpenCheck);
  menu.addAction(QStringLiteral("Copia i risultati"), this, &CheckOpener::CopyResults);
  menu.addAction(QStringLiteral("Salva la scheda di progetto…"), this, &CheckOpener::SaveSheet);
}

void CheckOpener::ShowMenu(QWidget* target, const QPoint& global_position) {
  // An input box keeps its own edit menu, with the check's entries below it.
  std::unique_ptr<QMenu> menu;
  if (auto* box = qobject_cast<QLineEdit*>(target)) {
    // The standard menu belongs to the caller. exec() below returns only once the menu is closed,
    // so the unique_ptr can then delete either kind.
    menu.reset(box->createStandardContextMenu());
    menu->addSeparator();
  } else {
    menu = std::make_unique<QMenu>(&window_);
  }
  menu->setObjectName(QStringLiteral("CheckMenu"));
  AddEntries(*menu);
  menu->exec(global_position);
}

bool CheckOpener::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  switch (event->type()) {
    case QEvent::ContextMenu:
      ShowMenu(widget, static_cast<QContextMenuEvent*>(event)->globalPos());
      // True keeps the event from the control, whose own menu would otherwise open as well.
      return true;
    case QEvent::KeyPress:
      if (!OpensMenu(*static_cast<QKeyEvent*>(event))) return false;
      ShowMenu(widget, KeyboardMenuPosition(*widget));
      return true;
    case QEvent::MouseButtonDblClick:
      // widget is not null here, so if the window has no such control nothing matches and the
      // double click passes on.
      if (widget != window_.Control(QStringLiteral("Image1"))) return false;
      OpenCheck();
      return true;
    case QEvent::Close:
      // The program ends with Form1: the check window goes with it.
      if (widget == &window_ && check_) check_->close();
      return false;
    default: return false;
  }
}

}  // namespace brevanto::ui
