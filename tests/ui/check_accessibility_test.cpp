// SPDX-License-Identifier: GPL-3.0-or-later
// The check window as a screen reader meets it, in an Italian locale: after the typical use
// typed and clicked in Form1, the match at f is read through the accessible tree alone
// (the window's interface, its tables found by their accessible names, the rows by the
// figure's name), never through the widgets.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <memory>

#include "message_box_catcher.h"
#include "offscreen_test_main.h"
#include "ui/check_opener.h"
#include "ui/check_window.h"
#include "ui/form1.h"

using brevanto::MessageBoxCatcher;
using brevanto::ui::CheckOpener;
using brevanto::ui::Form1;

namespace {

// The first descendant with the role and the name, depth first.
QAccessibleInterface* Find(QAccessibleInterface* from, QAccessible::Role role,
                           const QString& name) {
  if (from == nullptr) return nullptr;
  if (from->role() == role && from->text(QAccessible::Name) == name) return from;
  for (int i = 0; i < from->childCount(); ++i) {
    if (QAccessibleInterface* found = Find(from->child(i), role, name)) return found;
  }
  return nullptr;
}

// The text of the value column in the row whose first cell names the figure.
QString FigureIn(QAccessibleInterface* table, const QString& figure) {
  QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
  if (cells == nullptr) return QStringLiteral("(no table)");
  for (int row = 0; row < cells->rowCount(); ++row) {
    QAccessibleInterface* name = cells->cellAt(row, 0);
    if (name == nullptr || name->text(QAccessible::Name) != figure) continue;
    QAccessibleInterface* value = cells->cellAt(row, 1);
    return value != nullptr ? value->text(QAccessible::Name) : QStringLiteral("(no cell)");
  }
  return QStringLiteral("(no row)");
}

}  // namespace

class CheckAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    QLocale::setDefault(QLocale::c());
  }
  void matchAtTheDesignFrequency_data();
  void matchAtTheDesignFrequency();

 private:
  void Type(const char* box, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(form_->Control(QString::fromLatin1(box)));
    QVERIFY(edit != nullptr);
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  }
  void Click(const char* button) {
    const MessageBoxCatcher catcher(form_.get());
    QTest::mouseClick(qobject_cast<QAbstractButton*>(form_->Control(QString::fromLatin1(button))),
                      Qt::LeftButton);
    QCOMPARE(catcher.Texts(), QStringList{});
  }

  std::unique_ptr<Form1> form_;
};

void CheckAccessibilityTest::matchAtTheDesignFrequency_data() {
  QTest::addColumn<QString>("figure");
  QTest::addColumn<QString>("text");
  QTest::newRow("return loss") << "Perdita di ritorno"
                               << "55,31";
  QTest::newRow("|Γ|") << "|Γ|"
                       << "0,0017";
  QTest::newRow("VSWR") << "ROS (VSWR)"
                        << "1,003";
  QTest::newRow("Zt") << "Zt del transistor"
                      << "4,090 + j2,402";
  QTest::newRow("Zload") << "Zload vista dal collettore"
                         << "4,082 − j2,390";
}

void CheckAccessibilityTest::matchAtTheDesignFrequency() {
  QFETCH(QString, figure);
  QFETCH(QString, text);
  Type("Text9", "144");
  Type("Text1", "5.5");
  Type("Text4", "-118");
  Click("Command1");
  Click("Command2");
  Type("Text11", "10");
  Click("Command5");
  CheckOpener* opener = form_->findChild<CheckOpener*>();
  QVERIFY(opener != nullptr);
  opener->OpenCheck();
  QVERIFY(opener->Window() != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(opener->Window()));

  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(opener->Window());
  QVERIFY(window != nullptr);
  QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Brevanto : verifica della rete"));
  QAccessibleInterface* match =
      Find(window, QAccessible::Table, QStringLiteral("Adattamento alla frequenza di progetto"));
  QVERIFY(match != nullptr);
  QCOMPARE(FigureIn(match, figure), text);
}

BREVANTO_OFFSCREEN_TEST_MAIN(CheckAccessibilityTest)
#include "check_accessibility_test.moc"
