// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts speak Italian in the program's application, whatever the locale: the
// save dialog of the check window's files is Qt's own, translated.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "offscreen_test_main.h"
#include "pictures/qt_italian.h"
#include "ui/application.h"
#include "ui/check_dialogs.h"

namespace brevanto::ui {

class QtItalianTest : public QObject {
  Q_OBJECT

 private slots:
  void saveDialogButtonsAreItalian() {
    QStringList captions;
    bool native = true;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
      for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (const QAbstractButton* button : box->buttons()) captions << button->text();
      }
      dialog->reject();
    });
    const QString chosen = Dialogs().ask_save_path(
        nullptr, {QStringLiteral("Esporta SPICE"), QStringLiteral("Netlist SPICE (*.cir)"),
                  QStringLiteral("cir"), QStringLiteral("rete.cir")});
    QVERIFY(chosen.isEmpty());
    QVERIFY(!native);
    captions.replaceInStrings(QStringLiteral("&"), QString());
    QCOMPARE(captions.size(), 2);
    QVERIFY2(captions.contains(QStringLiteral("Salva")), qPrintable(captions.join(", ")));
    QVERIFY2(captions.contains(QStringLiteral("Annulla")), qPrintable(captions.join(", ")));
  }

  // Without the file Qt's texts stay as they are and the program goes on.
  void missingTranslationChangesNothing() {
    const QTemporaryDir empty;
    QVERIFY(!InstallQtItalian(empty.path()));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Salva"));
  }
};

}  // namespace brevanto::ui

// The program's own application object, in an English locale: the translation does not
// follow the locale.
int main(int, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const brevanto::testing::ScratchSettings settings;
  brevanto::ui::Application app(argv[0]);
  brevanto::ui::QtItalianTest test;
  return QTest::qExec(&test);
}

#include "qt_italian_test.moc"
