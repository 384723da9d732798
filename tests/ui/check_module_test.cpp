// SPDX-License-Identifier: GPL-3.0-or-later
// The check module as the installed program meets it: opened by its path on first use, by
// a program that does not link it. A module that is missing or is no module gets one
// message box, and the main window goes on as before; the real one opens the check.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "message_box_catcher.h"
#include "offscreen_test_main.h"
#include "ui/check_module.h"
#include "ui/check_opener.h"
#include "ui/form1.h"

using brevanto::MessageBoxCatcher;
using brevanto::ui::CheckModuleFile;
using brevanto::ui::CheckOpener;
using brevanto::ui::Form1;

class CheckModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  // Runs before the real module is loaded: once loaded, it stays.
  void unusable_data();
  void unusable();
  void realModule();

 private:
  CheckOpener* Opener() const { return form_->findChild<CheckOpener*>(); }

  QString real_module_;
  QTemporaryDir folder_;
  std::unique_ptr<Form1> form_;
};

void CheckModuleTest::initTestCase() {
  real_module_ = CheckModuleFile();
  QVERIFY2(QFile::exists(real_module_), qPrintable(real_module_));
  QVERIFY(folder_.isValid());
}

void CheckModuleTest::init() {
  form_ = std::make_unique<Form1>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void CheckModuleTest::cleanup() {
  form_.reset();
  CheckModuleFile() = real_module_;
}

void CheckModuleTest::unusable_data() {
  QTest::addColumn<QString>("contents");  // the file's bytes; none: no file at all
  QTest::addColumn<QString>("way");       // how the user asks for the check
  QTest::newRow("missing, from the menu") << QString() << "open";
  QTest::newRow("missing, saving the sheet") << QString() << "sheet";
  QTest::newRow("missing, double click") << QString() << "double click";
  QTest::newRow("not a library") << "not a shared object\n"
                                 << "open";
}

void CheckModuleTest::unusable() {
  QFETCH(QString, contents);
  QFETCH(QString, way);
  const QString path = folder_.filePath(QStringLiteral("libbrevanto-check.so"));
  QFile::remove(path);
  if (!contents.isNull()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents.toUtf8());
  }
  CheckModuleFile() = path;

  const std::map<QString, std::function<void()>> ways{
      {QStringLiteral("open"), [this] { Opener()->OpenCheck(); }},
      {QStringLiteral("sheet"), [this] { Opener()->SaveSheet(); }},
      {QStringLiteral("double click"),
       [this] { QTest::mouseDClick(form_->Control(QStringLiteral("Image1")), Qt::LeftButton); }}};
  for (int attempt = 1; attempt <= 2; ++attempt) {  // the second time, the same message
    const MessageBoxCatcher catcher(form_.get());
    ways.at(way)();
    QCOMPARE(catcher.Texts().size(), 1);
    QCOMPARE(catcher.Faults(), QStringList{});
    QVERIFY2(catcher.Texts().front().contains(path), qPrintable(catcher.Texts().front()));
    QVERIFY(catcher.Texts().front().startsWith(
        QStringLiteral("La verifica della rete non è disponibile")));
    QCOMPARE(Opener()->Panel(), nullptr);
  }

  // The window's own work goes on.
  qobject_cast<QLineEdit*>(form_->Control(QStringLiteral("Text9")))->setText(QStringLiteral("144"));
  qobject_cast<QLineEdit*>(form_->Control(QStringLiteral("Text1")))->setText(QStringLiteral("5.5"));
  qobject_cast<QLineEdit*>(form_->Control(QStringLiteral("Text4")))
      ->setText(QStringLiteral("-118"));
  const MessageBoxCatcher catcher(form_.get());
  qobject_cast<QPushButton*>(form_->Control(QStringLiteral("Command1")))->click();
  QCOMPARE(catcher.Texts(), QStringList{});
  QCOMPARE(qobject_cast<QLineEdit*>(form_->Control(QStringLiteral("Text7")))->text(),
           QStringLiteral("42.6E+00"));
}

void CheckModuleTest::realModule() {
  const MessageBoxCatcher catcher(form_.get());
  Opener()->OpenCheck();
  QCOMPARE(catcher.Texts(), QStringList{});
  QVERIFY(Opener()->Panel() != nullptr);
  QVERIFY(Opener()->Panel()->isVisible());
  QCOMPARE(Opener()->Panel()->windowTitle(), QStringLiteral("Brevanto : verifica della rete"));
}

BREVANTO_OFFSCREEN_TEST_MAIN(CheckModuleTest)
#include "check_module_test.moc"
