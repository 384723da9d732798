// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/qt_italian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace brevanto {

bool InstallQtItalian() {
  return InstallQtItalian(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallQtItalian(const QString& folder) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  // Owned by the application, so it lasts as long as the texts it translates.
  auto* translator = new QTranslator(application);
  if (!translator->load(QStringLiteral("qtbase_it"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace brevanto
