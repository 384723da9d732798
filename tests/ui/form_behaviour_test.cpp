// SPDX-License-Identifier: GPL-3.0-or-later
// What Form1 does: start-up in the parallel model, the two layouts and the order of their
// steps, "Azzera" in both models, the keyboard's round in both models, no default button,
// the message box, a typical use clicked through, and the two ways the program ends.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>

#include "commands/all_fields.h"
#include "entry/field_messages.h"
#include "message_box_catcher.h"
#include "offscreen_test_main.h"
#include "ui/form1.h"
#include "ui/window_fields.h"

using brevanto::MessageBoxCatcher;
using brevanto::ui::Form1;

namespace {

// The controls that belong to one model; the note on Ls goes with the Ls box, which the
// series model has not.
const QStringList kParallelOnly{"Text1",  "Label1",  "Label11", "Label2", "Label40", "Text4",
                                "Text10", "Label55", "Label56", "Label7", "Label8",  "Label57"};
const QStringList kSeriesOnly{"Label3", "Text2",  "Label6", "Label4",
                              "Text5",  "Label5", "Label9", "Label10"};

const std::map<QString, Qt::Key> kArrows{
    {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}};

QString Text(const QWidget* control) {
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  return qobject_cast<const QLabel*>(control)->text();
}

// Records the order in which controls are shown (+) and hidden (-).
class VisibilityLog final : public QObject {
 public:
  QStringList steps;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) steps << "+" + watched->objectName();
    if (event->type() == QEvent::HideToParent) steps << "-" + watched->objectName();
    return false;
  }
};

}  // namespace

class FormBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void startUp();
  void layouts_data();
  void layouts();
  void layoutSteps_data();
  void layoutSteps();
  void reset_data();
  void reset();
  void tabOrder_data();
  void tabOrder();
  void enterAndEscapePressNoButton();
  void enterPressesTheFocusedButton_data();
  void enterPressesTheFocusedButton();
  void messageBox_data();
  void messageBox();
  void focusAfterMessage_data();
  void focusAfterMessage();
  void typicalUseWithDecimalComma();
  void programEnds_data();
  void programEnds();

 private:
  QWidget* Control(const QString& name) const { return window_->Control(name); }
  // Every control, on the face that holds them at their places.
  QList<QWidget*> Controls() const {
    return window_->findChild<QWidget*>(QStringLiteral("face"))
        ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }
  QAbstractButton* Button(const QString& name) const {
    return qobject_cast<QAbstractButton*>(Control(name));
  }
  void Type(const QString& box, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Control(box));
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  QStringList Click(const QString& button) {
    const MessageBoxCatcher catcher(window_.get());
    QTest::mouseClick(Button(button), Qt::LeftButton);
    [&] { QVERIFY2(catcher.Faults().isEmpty(), qPrintable(catcher.Faults().join('\n'))); }();
    return catcher.Texts();
  }
  QStringList FieldTexts() const {
    QStringList texts;
    for (std::string_view field : brevanto::field::kAll) {
      texts << Text(Control(QString::fromUtf8(field.data(), field.size())));
    }
    return texts;
  }

  std::unique_ptr<Form1> window_;
};

void FormBehaviourTest::init() {
  QLocale::setDefault(QLocale::c());
  window_ = std::make_unique<Form1>();
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FormBehaviourTest::startUp() {
  QVERIFY(Button("Option1")->isChecked());
  QVERIFY(!Button("Option2")->isChecked());
  QCOMPARE(QApplication::focusWidget(), Control("Text1"));
}

void FormBehaviourTest::layouts_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<bool>("series");
  QTest::newRow("start-up") << QStringList{} << false;
  QTest::newRow("series") << QStringList{"Option2"} << true;
  QTest::newRow("series and back") << QStringList{"Option2", "Option1"} << false;
  QTest::newRow("parallel clicked again") << QStringList{"Option1"} << false;
  QTest::newRow("series clicked twice") << QStringList{"Option2", "Option2"} << true;
  QTest::newRow("series by its caption's first line") << QStringList{"Option2 caption"} << true;
  QTest::newRow("arrow down in the group") << QStringList{"Down"} << true;
  QTest::newRow("arrow left from the first") << QStringList{"Left"} << true;
  QTest::newRow("arrow down and up") << QStringList{"Down", "Up"} << false;
}

// A layout changes visibility only: every text typed in either model, and the results,
// are still there afterwards.
void FormBehaviourTest::layouts() {
  QFETCH(QStringList, clicks);
  QFETCH(bool, series);
  for (const char* box : {"Text1", "Text4", "Text10", "Text2", "Text5"}) Type(box, "1.5");
  qobject_cast<QLabel*>(Control("Label31"))->setText("46.4E+00");
  const QStringList texts = FieldTexts();

  Control("Option1")->setFocus();
  for (const QString& click : clicks) {
    if (const auto arrow = kArrows.find(click); arrow != kArrows.end()) {
      QTest::keyClick(QApplication::focusWidget(), arrow->second);
    } else if (click.endsWith(" caption")) {
      // The far end of the first line, where the caption stands well above the indicator.
      QWidget* option = Control(click.section(' ', 0, 0));
      QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(option->width() - 20, 3));
    } else {
      Click(click);
    }
  }

  QCOMPARE(Button("Option2")->isChecked(), series);
  QCOMPARE(Button("Option1")->isChecked(), !series);
  for (QWidget* control : Controls()) {
    const QString name = control->objectName();
    const bool shown = kParallelOnly.contains(name) ? !series
                       : kSeriesOnly.contains(name) ? series
                                                    : true;
    QVERIFY2(control->isVisible() == shown, qPrintable(name));
  }
  QCOMPARE(FieldTexts(), texts);
}

void FormBehaviourTest::layoutSteps_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("series") << "Option2"
                          << QStringList{"-Text1",  "-Label1", "-Label11", "-Label2",  "-Label40",
                                         "-Text4",  "+Label3", "+Text2",   "+Label6",  "+Label4",
                                         "+Text5",  "+Label5", "-Text10",  "-Label55", "-Label56",
                                         "-Label7", "-Label8", "-Label57", "+Label9",  "+Label10"};
  QTest::newRow("parallel") << "Option1"
                            << QStringList{"+Text1",   "+Label1",  "+Label11", "+Label2",
                                           "+Label40", "+Text4",   "-Label3",  "-Text2",
                                           "-Label6",  "-Label4",  "-Text5",   "-Label5",
                                           "+Text10",  "+Label55", "+Label56", "-Label9",
                                           "-Label10", "+Label7",  "+Label8",  "+Label57"};
}

void FormBehaviourTest::layoutSteps() {
  QFETCH(QString, option);
  QFETCH(QStringList, steps);
  if (option == "Option1") Click("Option2");
  VisibilityLog log;
  for (QWidget* control : Controls()) {
    control->installEventFilter(&log);
  }
  Click(option);
  QCOMPARE(log.steps, steps);
}

void FormBehaviourTest::reset_data() {
  QTest::addColumn<QString>("option");
  QTest::newRow("parallel") << "Option1";
  QTest::newRow("series") << "Option2";
}

// Every box of both models and every result empties, Ls keeps its text, and Ro and Lpar
// do not go back to 50 and 6.
void FormBehaviourTest::reset() {
  QFETCH(QString, option);
  Click(option);
  for (std::string_view field : brevanto::field::kAll) {
    const QString name = QString::fromUtf8(field.data(), field.size());
    if (auto* box = qobject_cast<QLineEdit*>(Control(name))) {
      if (box->text().isEmpty()) box->setText("12.5");
    } else {
      qobject_cast<QLabel*>(Control(name))->setText("12.5E+00");
    }
  }
  QStringList visible;
  for (QWidget* control : Controls()) {
    if (control->isVisible()) visible << control->objectName();
  }

  QCOMPARE(Click("Command3"), QStringList{});

  for (std::string_view field : brevanto::field::kAll) {
    const QString name = QString::fromUtf8(field.data(), field.size());
    QCOMPARE(Text(Control(name)), name == "Text10" ? QStringLiteral("0") : QString());
  }
  QVERIFY(Button(option)->isChecked());
  QStringList visible_after;
  for (QWidget* control : Controls()) {
    if (control->isVisible()) visible_after << control->objectName();
  }
  QCOMPARE(visible_after, visible);
}

void FormBehaviourTest::tabOrder_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<bool>("backwards");
  QTest::addColumn<QStringList>("round");
  const QStringList parallel{"Text1",    "Text3",    "Text4",    "Text6",    "Option1",
                             "Text7",    "Text8",    "Text9",    "Command1", "Command2",
                             "Command3", "Command4", "Command5", "Text11",   "Text10"};
  const QStringList series{"Text2",    "Text3",    "Text5",    "Text6",    "Option2",
                           "Text7",    "Text8",    "Text9",    "Command1", "Command2",
                           "Command3", "Command4", "Command5", "Text11"};
  auto reversed = [](QStringList round) {
    std::reverse(round.begin() + 1, round.end());
    return round;
  };
  QTest::newRow("parallel, Tab") << "Option1" << false << parallel;
  QTest::newRow("parallel, Shift+Tab") << "Option1" << true << reversed(parallel);
  QTest::newRow("series, Tab") << "Option2" << false << series;
  QTest::newRow("series, Shift+Tab") << "Option2" << true << reversed(series);
}

// One stop on the selected option button, none on hidden boxes, and back to the start.
void FormBehaviourTest::tabOrder() {
  QFETCH(QString, option);
  QFETCH(bool, backwards);
  QFETCH(QStringList, round);
  Click(option);
  Control(round.front())->setFocus();
  QStringList visited{QApplication::focusWidget()->objectName()};
  for (qsizetype i = 0; i < round.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, round + QStringList{round.front()});
}

// No default button: Enter in a box and Escape on a button press nothing.
void FormBehaviourTest::enterAndEscapePressNoButton() {
  Type("Text9", "144");
  Type("Text1", "5.5");
  Type("Text4", "-118");
  const QStringList texts = FieldTexts();
  const MessageBoxCatcher catcher(window_.get());
  Control("Text9")->setFocus();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(Control("Text9"), key);
  }
  Control("Command2")->setFocus();
  QTest::keyClick(Control("Command2"), Qt::Key_Escape);
  QCOMPARE(catcher.Texts(), QStringList{});
  QCOMPARE(FieldTexts(), texts);
  QVERIFY(window_->isVisible());
}

void FormBehaviourTest::enterPressesTheFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Enter and the keypad's Enter press the button that holds the focus, as Space does; the
// focus stays on it and the Tab chain is the same.
void FormBehaviourTest::enterPressesTheFocusedButton() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  Type("Text9", "144");
  Type("Text1", "5.5");
  Type("Text4", "-118");
  const MessageBoxCatcher catcher(window_.get());
  Control("Command1")->setFocus();
  QTest::keyClick(Control("Command1"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Text(Control("Text7")), QStringLiteral("42.6E+00"));
  QCOMPARE(Text(Control("Text8")), QStringLiteral("31.7E+00"));
  QCOMPARE(QApplication::focusWidget(), Control("Command1"));
  QTest::keyClick(Control("Command1"), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Control("Command2"));
  QTest::keyClick(Control("Command2"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Text(Control("Label31")), QStringLiteral("46.4E+00"));
  QCOMPARE(catcher.Texts(), QStringList{});
}

void FormBehaviourTest::messageBox_data() {
  QTest::addColumn<QString>("f");
  QTest::addColumn<QString>("cl");
  QTest::addColumn<QString>("message");
  const auto missing = [](const char* field) {
    const std::string_view text = brevanto::MessagesFor(field).missing;
    return QString::fromUtf8(text.data(), text.size());
  };
  QTest::newRow("frequency missing") << ""
                                     << "-118" << missing("Text9");
  QTest::newRow("capacitance missing, with an accent") << "144"
                                                       << "" << missing("Text4");
}

// The command's one message comes in the window's own box, and no field changes.
void FormBehaviourTest::messageBox() {
  QFETCH(QString, f);
  QFETCH(QString, cl);
  QFETCH(QString, message);
  Type("Text9", f);
  Type("Text1", "5.5");
  Type("Text4", cl);
  const QStringList texts = FieldTexts();
  QCOMPARE(Click("Command1"), QStringList{message});
  QCOMPARE(FieldTexts(), texts);
}

void FormBehaviourTest::focusAfterMessage_data() {
  QTest::addColumn<bool>("series");
  QTest::addColumn<QStringList>("typed");  // box, text, box, text ...
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("focus");  // the box that gets the focus, or the button itself
  const QStringList parallel{"Text9", "144", "Text1", "5.5", "Text4", "-118"};
  QTest::newRow("parallel RL rejected")
      << false << QStringList{"Text9", "144", "Text1", "5,5"} << "Command1"
      << "Text1";
  QTest::newRow("series RL rejected, the same text as the parallel RL's")
      << true << QStringList{"Text9", "144", "Text2", "2,99", "Text5", "2.74"} << "Command1"
      << "Text2";
  QTest::newRow("parallel f missing") << false << QStringList{"Text9", ""} << "Command2"
                                      << "Text9";
  QTest::newRow("Lpar beyond range")
      << false << parallel + QStringList{"Text6", "1e999"} << "Command2"
      << "Text6";
  QTest::newRow("C1 missing is about a label")
      << false << parallel + QStringList{"Text7", "42.6", "Text8", "31.7", "Text11", "10"}
      << "Command5"
      << "Command5";
  QTest::newRow("zero frequency is a limit")
      << false << parallel + QStringList{"Text9", "0"} << "Command1"
      << "Command1";
  QTest::newRow("no match") << false << parallel + QStringList{"Text7", "42.6", "Text8", "0"}
                            << "Command2"
                            << "Command2";
}

// Once a message about a box is closed, the focus is in that box with its text selected,
// so that typing replaces the rejected text; any other message leaves the focus alone.
void FormBehaviourTest::focusAfterMessage() {
  QFETCH(bool, series);
  QFETCH(QStringList, typed);
  QFETCH(QString, button);
  QFETCH(QString, focus);
  if (series) Button("Option2")->click();
  for (qsizetype i = 0; i + 1 < typed.size(); i += 2) Type(typed[i], typed[i + 1]);
  QCOMPARE(Click(button).size(), 1);
  // The focus within the window, as it comes back when the platform activates the window
  // again (the offscreen platform leaves that to the caller).
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QCOMPARE(QApplication::focusWidget(), Control(focus));
  if (auto* box = qobject_cast<QLineEdit*>(Control(focus))) {
    QCOMPARE(box->selectedText(), Text(box));
    QVERIFY(box->text().isEmpty() || box->hasSelectedText());
  }
}

// The 144 MHz stage of the README, typed and clicked as a user would, in a locale whose
// decimal separator is a comma: the texts read back keep their point, Vce and Ic show the
// separator in force at the moment of the click.
void FormBehaviourTest::typicalUseWithDecimalComma() {
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  Type("Text9", "144");
  Type("Text1", "5.5");
  Type("Text4", "-118");
  QCOMPARE(Click("Command1"), QStringList{});
  QCOMPARE(Text(Control("Text7")), QStringLiteral("42.6E+00"));
  QCOMPARE(Text(Control("Text8")), QStringLiteral("31.7E+00"));

  QCOMPARE(Click("Command2"), QStringList{});
  const QStringList results{"46.4E+00", "57.2E+00", "35.9E-01",
                            "31.3E+00", "35.9E-01", "-31.3E+00"};
  QStringList shown;
  for (const char* label : {"Label31", "Label32", "Label33", "Label34", "Label35", "Label36"}) {
    shown << Text(Control(label));
  }
  QCOMPARE(shown, results);

  Type("Text11", "10");
  QCOMPARE(Click("Command5"), QStringList{});
  QCOMPARE(Text(Control("Label48")), QStringLiteral("10,5E+00"));
  QCOMPARE(Text(Control("Label49")), QStringLiteral("22,1E-01"));

  QLocale::setDefault(QLocale::c());
  QCOMPARE(Click("Command5"), QStringList{});
  QCOMPARE(Text(Control("Label48")), QStringLiteral("10.5E+00"));
  QCOMPARE(Text(Control("Label49")), QStringLiteral("22.1E-01"));

  // The window records what C1 and C2 were computed from, and shows nothing of it: a new f
  // sized again leaves C1 and C2 of 144 MHz on display, with f, RFC and L changed since.
  brevanto::ui::WindowFields fields(*window_);
  QVERIFY(MatchBelongsToShownTexts(window_->Records(), fields));
  Type("Text9", "150");
  QCOMPARE(Click("Command1"), QStringList{});
  const brevanto::MatchBelonging belonging = MatchBelongsToShownTexts(window_->Records(), fields);
  QVERIFY(!belonging);
  QStringList changed;
  for (const brevanto::ChangedInput& input : belonging.changed) {
    changed << QString::fromStdString(std::string(input.control) + " " + input.then + " " +
                                      input.now);
  }
  QCOMPARE(changed,
           (QStringList{"Text9 144 150", "Text7 42.6E+00 40.8E+00", "Text8 31.7E+00 29.7E+00"}));
  QCOMPARE(Text(Control("Label31")), QStringLiteral("46.4E+00"));
}

void FormBehaviourTest::programEnds_data() {
  QTest::addColumn<bool>("esci");
  QTest::newRow("Esci") << true;
  QTest::newRow("window closed") << false;
}

// The program's event loop ends at once, with no question asked.
void FormBehaviourTest::programEnds() {
  QFETCH(bool, esci);
  qobject_cast<QLabel*>(Control("Label31"))->setText("46.4E+00");
  const MessageBoxCatcher catcher(window_.get());
  QTimer::singleShot(0, window_.get(), [&] {
    if (esci) {
      QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    } else {
      window_->close();
    }
  });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
  QCOMPARE(QCoreApplication::exec(), 0);
  QCOMPARE(catcher.Texts(), QStringList{});
}

BREVANTO_OFFSCREEN_TEST_MAIN(FormBehaviourTest)
#include "form_behaviour_test.moc"
