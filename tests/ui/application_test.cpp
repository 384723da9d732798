// SPDX-License-Identifier: GPL-3.0-or-later
// The program reads no command line: the options Qt would take for itself change nothing.
// CTest runs this with Qt's own options after the program name (-reverse, -style Windows,
// -title, -geometry), as a user could type them.
#include <QStyle>
#include <QTest>

#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/form1.h"

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void givenTheProgramNameAlone() {
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Brevanto"));
  }

  void qtOptionsChangeNothing() {
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY2(QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0,
             qPrintable(QApplication::style()->name()));
    brevanto::ui::Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Brevanto : stadio finale con induttanza"));
    QCOMPARE(window.size(), QSize(brevanto::ui::Pixels(brevanto::ui::kClientWidth),
                                  brevanto::ui::Pixels(brevanto::ui::kClientHeight)));
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  brevanto::ui::Application app(argv[0]);
  ApplicationTest test;
  // The test's own options are not wanted either: the rest of argv is for Qt to ignore.
  (void)argc;
  return QTest::qExec(&test, 1, argv);
}

#include "application_test.moc"
