// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main() for a window test: the offscreen platform unless the caller asked for another,
// so the tests run headless by default and can still be watched on a real display; and
// QSettings in a scratch folder, so that a test never reads or writes the user's settings.
// The offscreen platform's screen is 1920 x 1200 at 96 dots per inch, a desktop's, unless
// the caller describes another (QT_QPA_PLATFORM=offscreen:configfile=FILE).
#include <QApplication>
#include <QFile>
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

  // The offscreen platform on one screen of 1920 x 1200, described in the scratch folder.
  void UseOffscreenScreen() const {
    const QString path = folder_.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, )"
               R"("height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace brevanto::testing

#define BREVANTO_OFFSCREEN_TEST_MAIN(TestClass)                                       \
  int main(int argc, char** argv) {                                                   \
    const brevanto::testing::ScratchSettings settings;                                \
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");                           \
    if (platform.isEmpty() || platform == "offscreen") settings.UseOffscreenScreen(); \
    QApplication app(argc, argv);                                                     \
    TestClass test;                                                                   \
    return QTest::qExec(&test, argc, argv);                                           \
  }
