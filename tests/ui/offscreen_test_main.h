// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main() for a window test: the offscreen platform unless the caller asked for another,
// so the tests run headless by default and can still be watched on a real display; and
// QSettings in a scratch folder, so that a test never reads or writes the user's settings.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace brevanto::testing {

// QSettings of every format and scope in a folder of its own while it lives.
class ScratchSettings {
 public:
  ScratchSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(format, scope, folder_.path());
      }
    }
  }
  QString Path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

}  // namespace brevanto::testing

#define BREVANTO_OFFSCREEN_TEST_MAIN(TestClass)           \
  int main(int argc, char** argv) {                       \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
      qputenv("QT_QPA_PLATFORM", "offscreen");            \
    }                                                     \
    const brevanto::testing::ScratchSettings settings;    \
    QApplication app(argc, argv);                         \
    TestClass test;                                       \
    return QTest::qExec(&test, argc, argv);               \
  }
