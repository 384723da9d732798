// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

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
  dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  dialog.selectFile(kind.name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void ShowMessage(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Brevanto"), message, QMessageBox::Ok,
                  parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

CheckDialogs& Dialogs() {
  static CheckDialogs dialogs{AskSavePath, ShowMessage};
  return dialogs;
}

}  // namespace brevanto::ui
