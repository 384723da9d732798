// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two dialogs of the design check's files: the file chooser and the message box.
// Everything that asks for a file or reports on one goes through these, so that a test
// can answer in the user's place.
#include <QString>
#include <functional>

class QWidget;

namespace brevanto::ui {

struct FileKind {
  QString caption;  // "Esporta SPICE"
  QString filter;   // "Netlist SPICE (*.cir)"
  QString suffix;   // "cir", added when the user types none
  QString name;     // the name suggested, without a folder: "rete-144MHz.cir"
  // The folder the chooser opens in; empty, or no longer a folder: the user's documents.
  QString folder = {};
};

struct CheckDialogs {
  // The path chosen, or empty when the user cancels.
  std::function<QString(QWidget* parent, const FileKind& kind)> ask_save_path;
  // One modal message with an OK button and the caption "Brevanto".
  std::function<void(QWidget* parent, const QString& message)> show_message;
};

// The dialogs in use: a QFileDialog in the kind's folder and a QMessageBox,
// unless a test has put others in their place.
CheckDialogs& Dialogs();

}  // namespace brevanto::ui
