// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/message_box.h"

namespace brevanto::ui {

namespace {

// The folder the chooser opens in: the one asked for while it is a folder, else the user's
// documents, else the home folder. A kept folder may since have been removed or replaced
// by a file, and the chooser would open on it with an empty "Cerca in".
QString OpeningFolder(const QString& asked) {
  for (const QString& folder :
       {asked, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

QString AskSavePath(QWidget* parent, const FileKind& kind) {
  QFileDialog dialog(parent, kind.caption);
  // Qt's own dialog takes Qt's Italian translation; a desktop's native one would not.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(kind.filter);
  dialog.setDefaultSuffix(kind.suffix);
  dialog.setDirectory(OpeningFolder(kind.folder));
  dialog.selectFile(kind.name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

CheckDialogs& Dialogs() {
  static CheckDialogs dialogs{AskSavePath, ShowMessageBox};
  return dialogs;
}

}  // namespace brevanto::ui
