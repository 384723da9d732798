// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways from Form1 to the design check, kept apart from the window's own behaviour: a
// context menu ("Verifica della rete…", "Copia i risultati", "Salva la scheda di
// progetto…") on the window's background, the picture and the labels, and below the
// input boxes' own edit menu; the keyboard's menu key and Shift+F10 on any control; a
// double click on the picture, whose tooltip says so. It owns the one check window and
// has it follow Form1 after each calculation button, "Azzera" and a model switch.
#include <QObject>
#include <QPoint>
#include <memory>

#include "ui/window_fields.h"

class QMenu;

namespace brevanto::ui {

class CheckPanel;
class CheckWindow;
class Form1;

class CheckOpener final : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the window and every control in it.
  explicit CheckOpener(Form1& window);
  ~CheckOpener() override;

  // Shows the check window, or raises it when it is open already; the first time, loads
  // the check module, or says in a message box that it cannot.
  void OpenCheck();
  // Every input and result text with its name and unit, one a line, on the clipboard.
  void CopyResults();
  // The design sheet of the texts now in Form1, over the check window's band.
  void SaveSheet();

  // Null until the check is first opened.
  CheckPanel* Panel() const { return check_.get(); }
  // The same, as the module's window: defined in the module, for code that links it.
  CheckWindow* Window() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddEntries(QMenu& menu);
  void ShowMenu(QWidget* target, const QPoint& global_position);
  void Follow();

  Form1& window_;
  WindowFields fields_;
  std::unique_ptr<CheckPanel> check_;
};

}  // namespace brevanto::ui
