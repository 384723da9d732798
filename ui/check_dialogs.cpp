// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "ui/message_box.h"

namespace brevanto::ui {

namespace {

QString AskSavePath(QWidget* parent, const FileKind& kind) {
  QFileDialog dialog(parent, kind.caption);
  // Qt's own dialog takes Qt's Italian translation; a desktop's native one would not.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(kind.filter);
  dialog.setDefaultSuffix(kind.suffix);
  dialog.setDirectory(kind.folder.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          : kind.folder);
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
