// SPDX-License-Identifier: GPL-3.0-or-later
// The check window as a screen reader meets it, in an Italian locale: after the typical use
// typed and clicked in Form1, the match at f is read through the accessible tree alone
// (the window's interface, its tables found by their accessible names, the rows by the
// figure's name), never through the widgets; and in the typical, stale, refused and empty
// states every text a person sees on either page is one the tree gives.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <memory>

#include "message_box_catcher.h"
#include "offscreen_test_main.h"
#include "ui/check_opener.h"
#include "ui/check_settings.h"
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

// Every name, description and value the tree gives, below `from`, skipping what is hidden.
void Readable(QAccessibleInterface* from, QStringList& texts) {
  if (from == nullptr || from->state().invisible) return;
  for (const QAccessible::Text kind :
       {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
    if (const QString text = from->text(kind); !text.isEmpty()) texts << text;
  }
  for (int i = 0; i < from->childCount(); ++i) Readable(from->child(i), texts);
}

// Every focusable control below `from` that a screen reader would announce without a name;
// a part that hands its focus on (a view's viewport) is announced as the one it hands it to.
void Nameless(QAccessibleInterface* from, QStringList& found) {
  if (from == nullptr || from->state().invisible) return;
  const auto* widget = qobject_cast<const QWidget*>(from->object());
  if (from->state().focusable && from->text(QAccessible::Name).isEmpty() && widget != nullptr &&
      widget->focusProxy() == nullptr) {
    const QObject* object = from->object();
    found << QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
                 object->objectName() + QStringLiteral(" in ") +
                 (object->parent() != nullptr ? object->parent()->objectName() : QString());
  }
  for (int i = 0; i < from->childCount(); ++i) Nameless(from->child(i), found);
}

}  // namespace

class CheckAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    brevanto::ui::StoreBuildTexts(brevanto::InitialBuildTexts());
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
  void everyVisibleTextIsRead_data();
  void everyVisibleTextIsRead();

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

  void TypicalUse() {
    Type("Text9", "144");
    Type("Text1", "5.5");
    Type("Text4", "-118");
    Click("Command1");
    Click("Command2");
    Type("Text11", "10");
    Click("Command5");
  }
  brevanto::ui::CheckWindow* Open() {
    CheckOpener* opener = form_->findChild<CheckOpener*>();
    opener->OpenCheck();
    return opener->Window();
  }
  static void Paste(QWidget* window, const char* box, const char* text) {
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(box));
    QVERIFY(edit != nullptr);
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    QTest::keySequence(edit, QKeySequence::Paste);
  }

  std::unique_ptr<Form1> form_;
};

void CheckAccessibilityTest::everyVisibleTextIsRead_data() {
  QTest::addColumn<QString>("state");
  // What a refused box must say of itself: its accessible name, then its description.
  QTest::addColumn<QStringList>("refused");
  QTest::newRow("typical") << "typical" << QStringList{};
  QTest::newRow("stale") << "stale" << QStringList{};
  QTest::newRow("refused")
      << "refused"
      << QStringList{"Da, frequenza iniziale [MHz]",
                     "Da: soltanto numeri con il punto come separatore decimale, ad es. 136.8",
                     "Ø filo (L) [mm]", "Ø filo (L) deve essere maggiore di 0"};
  QTest::newRow("empty") << "empty" << QStringList{};
}

// Each page in turn: every label a person sees gives its text to the tree (as its name or
// its description), a refused box says why itself, the charts' descriptions hold the band
// and the worst figure in it, and no stop of the Tab chain is nameless.
void CheckAccessibilityTest::everyVisibleTextIsRead() {
  QFETCH(QString, state);
  QFETCH(QStringList, refused);
  if (state != "empty") TypicalUse();
  if (state == "stale") {
    Type("Text9", "150");
    Click("Command1");
  }
  QWidget* window = Open();
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  if (state == "refused") {
    Paste(window, "bandFrom", "1,5");
    Paste(window, "filo_l", "0");
  }
  auto* pages = window->findChild<QTabWidget*>(QStringLiteral("pages"));
  QVERIFY(pages != nullptr);
  QVERIFY(pages->isVisible());
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    QStringList texts;
    Readable(tree, texts);
    int seen = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      ++seen;
      // A caption's mnemonic is no part of what is read.
      const QString shown = QString(label->text()).remove(QLatin1Char('&'));
      QVERIFY2(texts.contains(shown), qPrintable(shown));
    }
    QVERIFY(seen > 0);
    QStringList nameless;
    Nameless(tree, nameless);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
  }
  for (qsizetype i = 0; i + 1 < refused.size(); i += 2) {
    QAccessibleInterface* box = Find(tree, QAccessible::EditableText, refused[i]);
    QVERIFY2(box != nullptr, qPrintable(refused[i]));
    QCOMPARE(box->text(QAccessible::Description), refused[i + 1]);
  }
  if (state == "typical") {
    pages->setCurrentIndex(0);
    for (const char* chart : {"Grafico della perdita di ritorno nella banda",
                              "Grafico polare del coefficiente di riflessione"}) {
      QAccessibleInterface* found = nullptr;
      for (const QAccessible::Role role :
           {QAccessible::Graphic, QAccessible::Client, QAccessible::Canvas, QAccessible::Pane}) {
        if (found == nullptr) found = Find(tree, role, QString::fromUtf8(chart));
      }
      QVERIFY2(found != nullptr, chart);
      const QString summary = found->text(QAccessible::Description);
      QVERIFY2(summary.contains(QStringLiteral("da 136,8 a 151,2 MHz in 21 punti")),
               qPrintable(summary));
      QVERIFY2(summary.contains(QStringLiteral("nella banda: ")), qPrintable(summary));
      QVERIFY2(summary.contains(QStringLiteral(" a 136,8 MHz")) ||
                   summary.contains(QStringLiteral(" a 151,2 MHz")),
               qPrintable(summary));
    }
  }
}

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
