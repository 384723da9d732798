// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/message_box.h"

namespace brevanto::ui {

// Resolves one C entry in a library found relative to the program's folder and keeps the table it
// returns. The path is a static handed out by reference, so a change to it counts only until the
// first successful load: after that the kept table is returned without a look at the path.
QString& CheckModuleFile() {
  static QString file = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                        QStringLiteral(BREVANTO_CHECK_MODULE_FROM_BIN));
  return file;
}

const CheckModule* LoadCheckModule(QWidget* parent) {
  // Only success is kept: after a failure this stays null, and the next call tries again and shows
  // its message again.
  static const CheckModule* loaded = nullptr;
  if (loaded != nullptr) return loaded;
  // Never unloaded: the check window and its charts come from it until the program ends.
  QLibrary library(CheckModuleFile());
  using Entry = const CheckModule* (*)();
  if (auto entry = reinterpret_cast<Entry>(library.resolve(kCheckModuleEntry))) {
    loaded = entry();
    if (loaded != nullptr) return loaded;
  }
  ShowMessageBox(parent,
                 QStringLiteral("La verifica della rete non è disponibile: il modulo "
                                "%1 manca o non si carica (%2).")
                     .arg(QDir::toNativeSeparators(CheckModuleFile()), library.errorString()));
  return nullptr;
}

}  // namespace brevanto::ui
