// SPDX-License-Identifier: GPL-3.0-or-later
// The design check from Form1: the ways to open it (context menus, the keyboard's menu key
// and Shift+F10, a double click on the picture), one window at a time, following Form1
// after each command and the model switch, the line shown when the texts make no design,
// the band boxes, the figures of the typical use, "Copia i risultati", and the three files
// with their dialogs, write errors and the design sheet's text.
#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "message_box_catcher.h"
#include "offscreen_test_main.h"
#include "ui/check_dialogs.h"
#include "ui/check_opener.h"
#include "ui/check_settings.h"
#include "ui/check_window.h"
#include "ui/form1.h"
#include "views/build_inputs.h"

using brevanto::MessageBoxCatcher;
using brevanto::ui::CheckOpener;
using brevanto::ui::CheckWindow;
using brevanto::ui::Dialogs;
using brevanto::ui::FileKind;
using brevanto::ui::Form1;

namespace {

const QStringList kCheckEntries{"Verifica della rete…", "Copia i risultati",
                                "Salva la scheda di progetto…"};
constexpr char kNoPower[] =
    "Per le sollecitazioni dei componenti scrivere Po e premere \"Calcola Vce e Ic\"";

// Answers the next popup menu as a user would: records its entries ("-" for a separator),
// then selects the one asked for and presses Enter.
class MenuAnswer final : public QObject {
 public:
  explicit MenuAnswer(QString choice) : choice_(std::move(choice)) {
    connect(&timer_, &QTimer::timeout, this, &MenuAnswer::Poll);
    timer_.start(1);
  }
  QStringList entries;

 private:
  void Poll() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !entries.isEmpty()) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
      if (action->text() == choice_) chosen = action;
    }
    if (chosen == nullptr) {
      menu->close();
      return;
    }
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
  }

  QString choice_;
  QTimer timer_;
};

// The file chooser and the message box of the check, answered by the test.
struct DialogLog {
  QString path;  // what the chooser answers; empty cancels
  QList<FileKind> asked;
  QStringList messages;
};

}  // namespace

class CheckWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void opens_data();
  void opens();
  void oneWindowAtATime();
  void follows_data();
  void follows();
  void band_data();
  void band();
  void bandRefusedGreysWhatItFeeds_data();
  void bandRefusedGreysWhatItFeeds();
  void bandEditKeepsTheDesignHeld_data();
  void bandEditKeepsTheDesignHeld();
  void staleDesign();
  void figures_data();
  void figures();
  void negativeRl();
  void chartsShowTheFocus();
  void copyResults_data();
  void copyResults();
  void files_data();
  void files();
  void sheetFromWindow();
  void sheetMarksResultsOfOtherTexts();
  void buildFigures_data();
  void buildFigures();
  void buildRefused_data();
  void buildRefused();
  void buildKeptBetweenRuns();
  void matchChartChoiceKeptBetweenRuns();
  void exportsSuggestNameAndFolder();
  void chooserOpensInAFolder();
  void keptWhenTheProgramEnds_data();
  void keptWhenTheProgramEnds();
  void enterPressesAButton();
  void fitsTheScreen_data();
  void fitsTheScreen();
  void sheetFromMainWindowBuildsAsTyped();
  void buildTabOrder();
  void staleStressMarked();
  void buildRefusedGreysWhatItFeeds_data();
  void buildRefusedGreysWhatItFeeds();
  void keptTextRefusedGivesWay();
  void pagesWithoutDesign_data();
  void pagesWithoutDesign();
  void rfcWarningOnBothPages();
  void bandEditLeavesHiddenPartsHidden();
  void buildPageLayout();
  void wholeTurnsNoteOnce_data();
  void wholeTurnsNoteOnce();
  void lossesSayWhichCoil();

 private:
  QWidget* Control(const QString& name) const { return form_->Control(name); }
  void Type(const QString& box, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Control(box));
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Clicks a button of Form1, closing (and failing on) any message box it shows.
  QStringList Click(const QString& button) {
    const MessageBoxCatcher catcher(form_.get());
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(button)), Qt::LeftButton);
    return catcher.Texts();
  }
  void TypicalUse(bool series = false, bool with_power = true);
  CheckOpener* Opener() const { return form_->findChild<CheckOpener*>(); }
  CheckWindow* Check() const { return Opener()->Window(); }
  template <class T>
  T* InCheck(const QString& name) const {
    return Check()->findChild<T*>(name);
  }
  // What the check window shows, in one line: its gap line, or the heading of the match
  // and the first stress figure (or the line saying why there is none).
  QString Shown() const;
  QString Cell(const QString& table, int row, int column = 1) const {
    QTableWidgetItem* item = InCheck<QTableWidget>(table)->item(row, column);
    return item != nullptr ? item->text() : QStringLiteral("(none)");
  }
  // Replaces a box's text in one edit, as pasting does (or deleting, for no text).
  void PasteBand(const QString& name, const QString& text) {
    auto* box = InCheck<QLineEdit>(name);
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Delete);
    } else {
      QApplication::clipboard()->setText(text);
      QTest::keySequence(box, QKeySequence::Paste);
    }
  }
  QString Sweep() const {
    const auto& sweep = Check()->View().report.sweep;
    if (sweep.empty()) return QStringLiteral("empty");
    return QStringLiteral("%1 %2 %3")
        .arg(QLocale::c().toString(sweep.front().f), QLocale::c().toString(sweep.back().f))
        .arg(sweep.size());
  }
  QString PdfText(const QString& path) const;
  // A new run of the program: a fresh Form1 and, once opened, a fresh check window.
  void Restart() {
    form_ = std::make_unique<Form1>();
    form_->show();
  }

  std::unique_ptr<Form1> form_;
  DialogLog dialogs_;
  std::unique_ptr<QTemporaryDir> folder_;
  // The program's own file chooser, kept before the tests answer in its place.
  std::function<QString(QWidget*, const FileKind&)> real_chooser_;
};

void CheckWindowTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  real_chooser_ = Dialogs().ask_save_path;
}

void CheckWindowTest::init() {
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  dialogs_ = {};
  // Each test starts from the parts' initial texts, whatever the one before kept.
  brevanto::ui::StoreBuildTexts(brevanto::InitialBuildTexts());
  brevanto::ui::StoreSmithChartShown(true);
  folder_ = std::make_unique<QTemporaryDir>();
  Dialogs().ask_save_path = [this](QWidget*, const FileKind& kind) {
    dialogs_.asked << kind;
    return dialogs_.path;
  };
  Dialogs().show_message = [this](QWidget*, const QString& message) {
    dialogs_.messages << message;
  };
  form_ = std::make_unique<Form1>();
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void CheckWindowTest::cleanup() {
  form_.reset();
  QLocale::setDefault(QLocale::c());
}

void CheckWindowTest::TypicalUse(bool series, bool with_power) {
  if (series) {
    Click("Option2");
    Type("Text2", "2.99");
    Type("Text5", "2.74");
  } else {
    Type("Text1", "5.5");
    Type("Text4", "-118");
  }
  Type("Text9", "144");
  QCOMPARE(Click("Command1"), QStringList{});
  QCOMPARE(Click("Command2"), QStringList{});
  if (!with_power) return;
  Type("Text11", "10");
  QCOMPARE(Click("Command5"), QStringList{});
}

QString CheckWindowTest::Shown() const {
  auto* gap = InCheck<QLabel>("gap");
  if (!gap->isHidden()) return "gap: " + gap->text();
  const QString stress = InCheck<QTableWidget>("stress")->isHidden()
                             ? InCheck<QLabel>("stressGap")->text()
                             : Cell("stress", 0);
  return InCheck<QLabel>("network")->text().section(':', 1).trimmed() + " | " + Cell("match", 3) +
         " | " + stress;
}

QString CheckWindowTest::PdfText(const QString& path) const {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral(BREVANTO_PDFTOTEXT), {path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Each way in opens the check; an input box keeps its own edit menu above the check's
// entries.
void CheckWindowTest::opens_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("edit_menu");
  QTest::newRow("right click on the picture") << "Image1"
                                              << "mouse" << false;
  QTest::newRow("right click on a label") << "Label12"
                                          << "mouse" << false;
  QTest::newRow("right click on a result label") << "Label31"
                                                 << "mouse" << false;
  QTest::newRow("right click on the background") << "Form1"
                                                 << "mouse" << false;
  QTest::newRow("right click in an input box") << "Text9"
                                               << "mouse" << true;
  QTest::newRow("menu key in an input box") << "Text9"
                                            << "menu key" << true;
  QTest::newRow("menu key on a button") << "Command2"
                                        << "menu key" << false;
  QTest::newRow("Shift+F10 on an option button") << "Option1"
                                                 << "Shift+F10" << false;
  QTest::newRow("Shift+F10 in an input box") << "Text11"
                                             << "Shift+F10" << true;
  QTest::newRow("double click on the picture") << "Image1"
                                               << "double click" << false;
}

void CheckWindowTest::opens() {
  QFETCH(QString, control);
  QFETCH(QString, how);
  QFETCH(bool, edit_menu);
  QWidget* target = control == "Form1" ? form_.get() : Control(control);
  QVERIFY(target != nullptr);
  QCOMPARE(Opener()->Window(), nullptr);  // nothing opens by itself

  const MenuAnswer answer(kCheckEntries.front());
  if (how == "mouse") {
    const QPoint at = control == "Form1" ? QPoint(5, 5) : target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
  } else if (how == "double click") {
    QTest::mouseDClick(target, Qt::LeftButton);
  } else {
    target->setFocus();
    QTest::keyClick(target, how == "menu key" ? Qt::Key_Menu : Qt::Key_F10,
                    how == "menu key" ? Qt::NoModifier : Qt::ShiftModifier);
  }

  QVERIFY(Check() != nullptr);
  QVERIFY(Check()->isVisible());
  QCOMPARE(Check()->windowTitle(), QStringLiteral("Brevanto : verifica della rete"));
  if (how == "double click") {
    QCOMPARE(answer.entries, QStringList{});
    QCOMPARE(target->toolTip(), QStringLiteral("Doppio clic: verifica della rete"));
    return;
  }
  // The check's three entries come last; a box's own entries stand above a separator.
  QCOMPARE(answer.entries.mid(answer.entries.size() - 3), kCheckEntries);
  QCOMPARE(answer.entries.size() > 4, edit_menu);
  if (edit_menu) QCOMPARE(answer.entries.at(answer.entries.size() - 4), QStringLiteral("-"));
}

void CheckWindowTest::oneWindowAtATime() {
  Opener()->OpenCheck();
  CheckWindow* first = Check();
  first->close();
  QTest::mouseDClick(Control("Image1"), Qt::LeftButton);
  Opener()->OpenCheck();
  QCOMPARE(Check(), first);
  QVERIFY(first->isVisible());
  int windows = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<CheckWindow*>(widget) != nullptr) ++windows;
  }
  QCOMPARE(windows, 1);

  // The program ends with Form1: the check window goes with it.
  form_->close();
  QVERIFY(!first->isVisible());
}

// The window shows the check of Form1's texts after each button and the model switch,
// and nothing new while the user types.
void CheckWindowTest::follows_data() {
  QTest::addColumn<QStringList>("before");  // clicks before the check opens
  QTest::addColumn<QStringList>("typed");   // box=text, typed once it is open
  QTest::addColumn<QString>("click");
  QTest::addColumn<QString>("shown_before");
  QTest::addColumn<QString>("shown_after");
  const QString typical =
      "RFC 42,6 nH, L 31,7 nH, C1 46,4 pF, C2 57,2 pF, Lpar 6 nH, Ro 50 Ω. | 55,31";
  QTest::newRow("Calcola C1 e C2 brings the figures")
      << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1"} << QStringList{}
      << "Command2"
      << "gap: Calcolare prima C1 e C2 (\"Calcola C1 e C2\")" << typical + " | " + kNoPower;
  QTest::newRow("Calcola Vce e Ic brings the stress")
      << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1", "Command2"}
      << QStringList{"Text11=10"} << "Command5" << typical + " | " + kNoPower
      << typical + " | 56,3";
  QTest::newRow("Dimensiona RFC e L after a new RL")
      << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1", "Command2"}
      << QStringList{"Text1=6"} << "Command1" << typical + " | " + kNoPower
      << "gap: C1 e C2 sono stati calcolati con altri valori (RL era 5.5, ora 6; RFC era "
         "42.6E+00, ora 46.4E+00; L era 31.7E+00, ora 32.9E+00): premere \"Calcola C1 e C2\"";
  QTest::newRow("Azzera") << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1",
                                         "Command2"}
                          << QStringList{} << "Command3" << typical + " | " + kNoPower
                          << "gap: Hai dimenticato di scrivere la frequenza in MHz";
  QTest::newRow("the series model")
      << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1", "Command2"}
      << QStringList{} << "Option2" << typical + " | " + kNoPower
      << "gap: Hai dimenticato di scrivere la resistenza di uscita del transistor RL in ohm";
  QTest::newRow("RFC emptied, Calcola C1 e C2 refused")
      << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1", "Command2"}
      << QStringList{"Text7="} << "Command2" << typical + " | " + kNoPower
      << "gap: Hai dimenticato di scrivere RFC in nH";
  QTest::newRow("f typed as 0") << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1",
                                               "Command2"}
                                << QStringList{"Text9=0"} << "Command2"
                                << typical + " | " + kNoPower
                                << "gap: Per la verifica la frequenza f deve essere maggiore di 0";
  QTest::newRow("f beyond the band's range")
      << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1", "Command2"}
      << QStringList{"Text9=1E308"} << "Command2" << typical + " | " + kNoPower
      << "gap: Con questa frequenza f la banda della verifica va oltre i numeri calcolabili";
  QTest::newRow("Po rejected")
      << QStringList{"Text9=144", "Text1=5.5", "Text4=-118", "Command1", "Command2"}
      << QStringList{"Text11=1O"} << "Command5" << typical + " | " + kNoPower
      << typical +
             " | Errore di inserimento dati per Po. Puoi scrivere soltanto numeri razionali con il "
             "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , "
             "5E3";
}

void CheckWindowTest::follows() {
  QFETCH(QStringList, before);
  QFETCH(QStringList, typed);
  QFETCH(QString, click);
  QFETCH(QString, shown_before);
  QFETCH(QString, shown_after);
  for (const QString& step : before) {
    if (step.contains('=')) {
      Type(step.section('=', 0, 0), step.section('=', 1));
    } else {
      QCOMPARE(Click(step), QStringList{});
    }
  }
  Opener()->OpenCheck();
  for (const QString& step : typed) Type(step.section('=', 0, 0), step.section('=', 1));
  QCOMPARE(Shown(), shown_before);  // typing alone changes nothing
  Click(click);
  QCOMPARE(Shown(), shown_after);
}

// A good band is taken at once; a bad text gets its message and the last good band stays.
// Each row pastes one text into one box of the band 140 to 148 MHz in 5 points.
void CheckWindowTest::band_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("sweep");  // first, last and count of the frequencies shown
  const QString good = "140 148 5";
  const QString bad_number = " soltanto numeri con il punto come separatore decimale, ad es. ";
  const QString bad_points = "Punti: un numero intero da 2 a 10001";
  const QString not_above = "A deve essere maggiore di Da";
  QTest::newRow("Da changed") << "bandFrom"
                              << "142"
                              << ""
                              << "142 148 5";
  QTest::newRow("A with an exponent") << "bandTo"
                                      << "1.5E2"
                                      << ""
                                      << "140 150 5";
  QTest::newRow("Punti with a point") << "bandPoints"
                                      << "3.0"
                                      << ""
                                      << "140 148 3";
  QTest::newRow("two points") << "bandPoints"
                              << "2"
                              << ""
                              << "140 148 2";
  QTest::newRow("the most points") << "bandPoints"
                                   << "10001"
                                   << ""
                                   << "140 148 10001";
  QTest::newRow("Da empty") << "bandFrom"
                            << ""
                            << "Scrivere in Da la frequenza iniziale in MHz" << good;
  QTest::newRow("A empty") << "bandTo"
                           << ""
                           << "Scrivere in A la frequenza finale in MHz" << good;
  QTest::newRow("Punti empty") << "bandPoints"
                               << ""
                               << "Scrivere in Punti il numero di frequenze" << good;
  QTest::newRow("decimal comma in Da") << "bandFrom"
                                       << "142,5"
                                       << "Da:" + bad_number + "136.8" << good;
  QTest::newRow("a leading blank in Da")
      << "bandFrom"
      << " 136.8"
      << "Da: togli gli spazi, soltanto il numero, ad es. 136.8" << good;
  QTest::newRow("a letter in A") << "bandTo"
                                 << "14b"
                                 << "A:" + bad_number + "151.2" << good;
  QTest::newRow("A beyond a double") << "bandTo"
                                     << "1E999"
                                     << "A va oltre i numeri calcolabili" << good;
  QTest::newRow("Da 0") << "bandFrom"
                        << "0"
                        << "Da deve essere maggiore di 0" << good;
  QTest::newRow("Da negative") << "bandFrom"
                               << "-1"
                               << "Da deve essere maggiore di 0" << good;
  QTest::newRow("A below Da") << "bandTo"
                              << "139" << not_above << good;
  QTest::newRow("A equal to Da") << "bandTo"
                                 << "140" << not_above << good;
  QTest::newRow("one point") << "bandPoints"
                             << "1" << bad_points << good;
  QTest::newRow("too many points") << "bandPoints"
                                   << "10002" << bad_points << good;
  QTest::newRow("half a point") << "bandPoints"
                                << "2.5" << bad_points << good;
}

void CheckWindowTest::band() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(QString, sweep);
  TypicalUse();
  Opener()->OpenCheck();
  // The default band, f ± 5 % in 21 points.
  QCOMPARE(InCheck<QLineEdit>("bandFrom")->text(), QStringLiteral("136.8"));
  QCOMPARE(InCheck<QLineEdit>("bandTo")->text(), QStringLiteral("151.2"));
  QCOMPARE(InCheck<QLineEdit>("bandPoints")->text(), QStringLiteral("21"));
  QCOMPARE(Check()->View().report.sweep.size(), std::size_t{21});

  PasteBand("bandFrom", "140");
  PasteBand("bandTo", "148");
  PasteBand("bandPoints", "5");
  QCOMPARE(InCheck<QLabel>("bandMessage")->text(), QString());
  PasteBand(box, text);
  QCOMPARE(InCheck<QLabel>("bandMessage")->text(), message);
  QCOMPARE(Sweep(), sweep);
  // No file of a band the boxes do not show: the buttons say why they are disabled, also
  // after a good edit of the parts as built, which shows the figures again.
  for (const bool after_build_edit : {false, true}) {
    if (after_build_edit) PasteBand("passo_l", "2.5");
    for (const char* name : {"exportSpice", "exportTouchstone", "saveSheet"}) {
      QCOMPARE(InCheck<QAbstractButton>(name)->isEnabled(), message.isEmpty());
      QCOMPARE(InCheck<QAbstractButton>(name)->toolTip(), message);
    }
  }

  // The band holds for this f after a button; a new f brings back its default band.
  Click("Command2");
  QCOMPARE(Sweep(), sweep);
  QVERIFY(InCheck<QAbstractButton>("saveSheet")->isEnabled());
  Type("Text9", "150");
  Click("Command1");
  Click("Command2");
  QCOMPARE(InCheck<QLineEdit>("bandFrom")->text(), QStringLiteral("142.5"));
  QCOMPARE(Sweep(), QStringLiteral("142.5 157.5 21"));
}

namespace {

// Whether a widget draws any colour, as a chart of current figures does with its traces;
// greyed, it draws in greys only.
bool DrawsColour(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      if (image.pixelColor(x, y).hsvSaturation() > 80) return true;
    }
  }
  return false;
}

}  // namespace

// While a band box is refused, the charts drawn over the last good band, whichever chart of
// the match is shown, are greyed and say so in their description before their summary (the
// band and the worst figure in it), with the band's line under them; an edit of the parts
// as built, which draws them again, keeps them so. A good band brings all back.
void CheckWindowTest::bandRefusedGreysWhatItFeeds_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("smith");
  QTest::addColumn<QString>("line");
  QTest::newRow("Da with a comma, the Smith chart")
      << "bandFrom"
      << "142,5" << true
      << "Da: soltanto numeri con il punto come separatore decimale, ad es. 136.8";
  QTest::newRow("A below Da, the polar chart") << "bandTo"
                                               << "130" << false << "A deve essere maggiore di Da";
  QTest::newRow("Punti empty, the Smith chart")
      << "bandPoints"
      << "" << true << "Scrivere in Punti il numero di frequenze";
}

void CheckWindowTest::bandRefusedGreysWhatItFeeds() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(bool, smith);
  QFETCH(QString, line);
  TypicalUse();
  Opener()->OpenCheck();
  if (!smith) InCheck<QComboBox>("matchChart")->setCurrentIndex(1);
  QApplication::processEvents();
  const QStringList charts{"returnLossChart", smith ? "smithChart" : "reflectionChart"};
  QStringList summaries;
  for (const QString& name : charts) {
    auto* chart = InCheck<QWidget>(name);
    QVERIFY2(chart->isEnabled() && DrawsColour(*chart), qPrintable(name));
    summaries << chart->accessibleDescription();
  }

  const QString said = "Cifre degli ultimi valori validi, non di quelli scritti:\n" + line;
  const QString before = InCheck<QLineEdit>(box)->text();
  PasteBand(box, text);
  for (const bool after_build_edit : {false, true}) {
    if (after_build_edit) PasteBand("passo_l", "2.5");
    for (qsizetype c = 0; c < charts.size(); ++c) {
      auto* chart = InCheck<QWidget>(charts[c]);
      QVERIFY2(!chart->isEnabled(), qPrintable(charts[c]));
      QVERIFY2(!DrawsColour(*chart), qPrintable(charts[c]));
      QCOMPARE(chart->accessibleDescription(), said + "\n" + summaries[c]);
    }
    auto* under_charts = InCheck<QLabel>("refused_band");
    QVERIFY(under_charts != nullptr && under_charts->isVisibleTo(Check()));
    QCOMPARE(under_charts->text(), said);
  }

  PasteBand(box, before);
  PasteBand("passo_l", "2.0");
  for (qsizetype c = 0; c < charts.size(); ++c) {
    auto* chart = InCheck<QWidget>(charts[c]);
    QVERIFY2(chart->isEnabled() && DrawsColour(*chart), qPrintable(charts[c]));
    QCOMPARE(chart->accessibleDescription(), summaries[c]);
  }
  QVERIFY(!InCheck<QLabel>("refused_band")->isVisibleTo(Check()));
}

// Text typed in Form1 and not yet clicked stays out of the check: a band edit checks again
// the design the window holds.
void CheckWindowTest::bandEditKeepsTheDesignHeld_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::newRow("f") << "Text9"
                     << "150";
  QTest::newRow("RFC") << "Text7"
                       << "50";
  QTest::newRow("Po") << "Text11"
                      << "20";
}

void CheckWindowTest::bandEditKeepsTheDesignHeld() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  TypicalUse();
  Opener()->OpenCheck();
  const QString shown = Shown();
  Type(box, text);
  PasteBand("bandPoints", "5");
  QCOMPARE(Sweep(), QStringLiteral("136.8 151.2 5"));
  QCOMPARE(Shown(), shown);
  QCOMPARE(Check()->View().design.f, 144.0);
  QCOMPARE(Check()->View().design.rfc, 42.6);
  QCOMPARE(Check()->View().design.po.value_or(0), 10.0);
}

// The typical use, then 150 in f and "Dimensiona RFC e L": C1 and C2 shown are those of
// 144 MHz, so the check shows one line naming what changed, no figure, and writes no file.
void CheckWindowTest::staleDesign() {
  TypicalUse();
  Opener()->OpenCheck();
  Type("Text9", "150");
  QCOMPARE(Click("Command1"), QStringList{});
  const QString line =
      "C1 e C2 sono stati calcolati con altri valori (f era 144, ora 150; RFC era 42.6E+00, ora "
      "40.8E+00; L era 31.7E+00, ora 29.7E+00): premere \"Calcola C1 e C2\"";
  QCOMPARE(Shown(), "gap: " + line);
  for (const char* name : {"match", "stress", "harmonics", "returnLossChart", "network"}) {
    QVERIFY2(!InCheck<QWidget>(name)->isVisibleTo(Check()), name);
  }
  for (const char* name : {"exportSpice", "exportTouchstone", "saveSheet"}) {
    QVERIFY2(!InCheck<QAbstractButton>(name)->isEnabled(), name);
    QCOMPARE(InCheck<QAbstractButton>(name)->toolTip(), line);
  }
  // The main window's "Salva la scheda di progetto…" gives the same line, and no sheet.
  Opener()->SaveSheet();
  QCOMPARE(dialogs_.asked.size(), 0);
  QCOMPARE(dialogs_.messages, QStringList{line});
  // "Copia i risultati" keeps every text, marking the results of other texts.
  Opener()->CopyResults();
  const QString copied = QApplication::clipboard()->text();
  for (const char* expected :
       {"\nf = 150 MHz\n", "\nRFC = 40.8E+00 nH\n", "\nC1 = 46.4E+00 pF (da ricalcolare)\n",
        "\nVce picco = 10,5E+00 V (da ricalcolare)\n"}) {
    QVERIFY2(copied.contains(QString::fromUtf8(expected)), qPrintable(copied));
  }

  // "Calcola C1 e C2" makes it one design again.
  QCOMPARE(Click("Command2"), QStringList{});
  QVERIFY(!Shown().startsWith("gap: "));
  QCOMPARE(Check()->View().design.f, 150.0);
  QVERIFY(InCheck<QAbstractButton>("saveSheet")->isEnabled());
  QCOMPARE(InCheck<QAbstractButton>("saveSheet")->toolTip(), QString());
}

// The figures shown are check/'s for the typical uses of both models, with the locale's
// decimal comma and three significant digits.
void CheckWindowTest::figures_data() {
  QTest::addColumn<bool>("series");
  QTest::addColumn<QString>("table");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("text");
  const struct {
    const char* name;
    bool series;
    const char* table;
    int row;
    const char* text;
  } kRows[] = {
      {"Zt", false, "match", 0, "4,090 + j2,402"},
      {"Zload", false, "match", 1, "4,082 − j2,390"},
      {"|Γ|", false, "match", 2, "0,0017"},
      {"return loss", false, "match", 3, "55,31"},
      {"VSWR", false, "match", 4, "1,003"},
      {"mismatch loss", false, "match", 5, "0,00"},
      {"C1 peak voltage", false, "stress", 0, "56,3"},
      {"C2 peak voltage", false, "stress", 1, "44,0"},
      {"L peak voltage", false, "stress", 2, "67,8"},
      {"L and C1 current", false, "stress", 3, "1,67"},
      {"C2 current", false, "stress", 4, "1,61"},
      {"RFC current", false, "stress", 5, "0,192"},
      {"collector voltage", false, "stress", 6, "10,5"},
      {"collector current", false, "stress", 7, "2,21"},
      {"2f", false, "harmonics", 0, "41,68"},
      {"3f", false, "harmonics", 1, "30,70"},
      {"series |Γ|", true, "match", 2, "0,0041"},
      {"series C1 peak voltage", true, "stress", 0, "49,5"},
      {"series L peak voltage", true, "stress", 2, "57,6"},
      {"series RFC current", true, "stress", 5, "0,192"},
      {"series collector current", true, "stress", 7, "2,59"},
      {"series 2f", true, "harmonics", 0, "29,98"},
      {"series 3f", true, "harmonics", 1, "18,97"},
  };
  for (const auto& row : kRows) {
    QTest::newRow(row.name) << row.series << row.table << row.row << row.text;
  }
}

void CheckWindowTest::figures() {
  QFETCH(bool, series);
  QFETCH(QString, table);
  QFETCH(int, row);
  QFETCH(QString, text);
  TypicalUse(series);
  Opener()->OpenCheck();
  QCOMPARE(Cell(table, row), text);
  QCOMPARE(InCheck<QLabel>("seriesNote")->isHidden(), !series);
}

// A transistor that delivers no power has no conjugate match: typed over the typical use,
// C1 and C2 shown belong to another RL, and "Calcola C1 e C2" empties them. The check never
// analyses such a mix (the dash of a figure that does not exist is views_test's).
void CheckWindowTest::negativeRl() {
  TypicalUse();
  Type("Text1", "-5.5");
  Opener()->OpenCheck();
  QCOMPARE(Shown(), QStringLiteral("gap: C1 e C2 sono stati calcolati con altri valori (RL era "
                                   "5.5, ora -5.5): premere \"Calcola C1 e C2\""));
  QCOMPARE(Click("Command2"),
           QStringList{"Con questi valori non è possibile l'adattamento coniugato"});
  QCOMPARE(Shown(), QStringLiteral("gap: Calcolare prima C1 e C2 (\"Calcola C1 e C2\")"));
}

// A chart in the Tab chain draws a frame in the highlight colour while it has the focus.
void CheckWindowTest::chartsShowTheFocus() {
  TypicalUse();
  Opener()->OpenCheck();
  Check()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Check()));
  for (const char* name : {"returnLossChart", "smithChart", "reflectionChart"}) {
    // The polar chart is the second choice of the match's chart.
    if (QString(name) == "reflectionChart") InCheck<QComboBox>("matchChart")->setCurrentIndex(1);
    auto* chart = InCheck<QWidget>(name);
    auto edge = [chart] { return chart->grab().toImage().pixelColor(0, chart->height() / 2); };
    InCheck<QWidget>("bandFrom")->setFocus();
    QVERIFY(edge() != chart->palette().color(QPalette::Highlight));
    chart->setFocus(Qt::TabFocusReason);
    QVERIFY(chart->hasFocus());
    QCOMPARE(edge(), chart->palette().color(QPalette::Highlight));
  }
}

void CheckWindowTest::copyResults_data() {
  QTest::addColumn<bool>("with_power");
  QTest::addColumn<QString>("text");
  const QString inputs =
      "Modello del transistor: parallelo\nf = 144 MHz\nRL = 5.5 Ω\nCL = -118 pF\nLs = 0 nH\n"
      "Ro = 50 Ω\nLpar = 6 nH\nRFC = 42.6E+00 nH\nL = 31.7E+00 nH\n";
  const QString results =
      "C1 = 46.4E+00 pF\nC2 = 57.2E+00 pF\nReq = 35.9E-01 Ω\nXeq = 31.3E+00 Ω\n"
      "R = 35.9E-01 Ω\nX = -31.3E+00 Ω\n";
  QTest::newRow("typical use") << true
                               << inputs + "Po = 10 W\n" + results +
                                      "Vce picco = 10,5E+00 V\nIc picco = 22,1E-01 A\n";
  QTest::newRow("before Po") << false
                             << inputs + "Po = (vuoto)\n" + results +
                                    "Vce picco = (vuoto)\nIc picco = (vuoto)\n";
}

void CheckWindowTest::copyResults() {
  QFETCH(bool, with_power);
  QFETCH(QString, text);
  TypicalUse(false, with_power);
  QApplication::clipboard()->clear();
  const MenuAnswer answer(QStringLiteral("Copia i risultati"));
  QTest::keyClick(Control("Text1"), Qt::Key_Menu);
  QCOMPARE(QApplication::clipboard()->text(), text);
  QCOMPARE(Opener()->Window(), nullptr);
}

// Each file goes through the file chooser with its filter and is written whole; a write
// error names the file and the reason, a design that is not complete says what it lacks.
void CheckWindowTest::files_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("content");  // a line the file holds
  QTest::newRow("SPICE") << "exportSpice"
                         << "Netlist SPICE (*.cir)"
                         << "\n.subckt brevanto_rete 1 2\n";
  QTest::newRow("Touchstone") << "exportTouchstone"
                              << "Touchstone a due porte (*.s2p)"
                              << "\n# MHz S RI R 50\n";
  QTest::newRow("design sheet") << "saveSheet"
                                << "Documento PDF (*.pdf)"
                                << "%PDF-";
}

void CheckWindowTest::files() {
  QFETCH(QString, button);
  QFETCH(QString, filter);
  QFETCH(QString, content);
  TypicalUse();
  Opener()->OpenCheck();
  auto* press = InCheck<QAbstractButton>(button);

  // Written where the user chose.
  dialogs_.path = folder_->filePath("design");
  QTest::mouseClick(press, Qt::LeftButton);
  QCOMPARE(dialogs_.messages, QStringList{});
  QCOMPARE(dialogs_.asked.size(), 1);
  QCOMPARE(dialogs_.asked[0].filter, filter);
  QFile file(dialogs_.path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  QVERIFY(written.size() > 100);
  QVERIFY(written.contains(content.toLatin1()));
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"design"});  // no leftovers

  // Cancelled: nothing written, nothing said.
  dialogs_.path.clear();
  QTest::mouseClick(press, Qt::LeftButton);
  QCOMPARE(dialogs_.messages, QStringList{});

  // A folder that does not exist, a file where the path needs a folder, and a folder
  // where the file should be.
  const struct {
    QString path;
    QString reason;
  } refused[] = {
      {folder_->filePath("missing/design"), "la cartella non esiste"},
      {folder_->filePath("design/rete.cir"), "una parte del percorso è un file, non una cartella"},
      {folder_->path(), "è una cartella"},
  };
  for (const auto& [path, reason] : refused) {
    dialogs_.messages.clear();
    dialogs_.path = path;
    QTest::mouseClick(press, Qt::LeftButton);
    QCOMPARE(dialogs_.messages,
             QStringList{"Il file «" + path + "» non è stato scritto: " + reason});
  }
  QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"design"});

  // No design: the line that says what is missing, and no file chooser.
  dialogs_ = {};
  Click("Command3");
  if (press->isEnabled()) QTest::mouseClick(press, Qt::LeftButton);
  Opener()->SaveSheet();
  QCOMPARE(dialogs_.asked.size(), 0);
  QCOMPARE(dialogs_.messages, QStringList{"Hai dimenticato di scrivere la frequenza in MHz"});
}

// The sheet saved from the window holds the typical use's figures, as a person reading the
// page finds them.
void CheckWindowTest::sheetFromWindow() {
  TypicalUse();
  Opener()->OpenCheck();
  PasteBand("bandFrom", "140");
  PasteBand("bandTo", "148");
  PasteBand("bandPoints", "5");
  dialogs_.path = folder_->filePath("scheda.pdf");
  QTest::mouseClick(InCheck<QAbstractButton>("saveSheet"), Qt::LeftButton);
  const QString text = PdfText(dialogs_.path);
  for (const char* expected :
       {"Brevanto: scheda di progetto", "modello del transistor: parallelo", "42,6", "46,4",
        "−31,3", "10,5", "55,31", "56,3", "0,192", "41,68", "30,70",
        "da 140,0 a 148,0 MHz, 5 punti", "Perdita di ritorno [dB]",
        // The second page: the parts as built.
        "Realizzazione dei componenti", "3 spire, passo 5,25 mm: almeno 35,2 nH (+11 %)",
        "Perdite a Po = 10 W", "96,47", "Precisione dell'induttanza", "Medhurst"}) {
    QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
  }
}

// Po typed again and "Calcola C1 e C2" clicked, not "Calcola Vce e Ic": the stress is that
// of the new Po, and the sheet marks Vce and Ic, which belong to the old one, in its results
// and in its stress table alike.
void CheckWindowTest::sheetMarksResultsOfOtherTexts() {
  TypicalUse();
  Type("Text11", "20");
  QCOMPARE(Click("Command2"), QStringList{});
  Opener()->OpenCheck();
  dialogs_.path = folder_->filePath("scheda.pdf");
  QTest::mouseClick(InCheck<QAbstractButton>("saveSheet"), Qt::LeftButton);
  QCOMPARE(dialogs_.messages, QStringList{});
  const QString text = PdfText(dialogs_.path);
  QVERIFY2(text.contains(QStringLiteral("a Po = 20 W")), qPrintable(text));
  QCOMPARE(text.count(QStringLiteral("V (da ricalcolare)")), 2);
  QCOMPARE(text.count(QStringLiteral("A (da ricalcolare)")), 2);
  QCOMPARE(text.count(QStringLiteral("da ricalcolare")), 4);
}

// The coils as wound and the losses at Po, in the locale's format, with no warning and with
// the accuracy notes; without Po the losses give way to the stress table's line.
void CheckWindowTest::buildFigures_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("text");
  const struct {
    const char* name;
    const char* table;
    int row;
    const char* text;
  } kRows[] = {
      {"L turns", "coil_l", 0, "2,33"},
      {"L over the wire", "coil_l", 1, "5,67"},
      {"L wire", "coil_l", 2, "51,5"},
      {"L self-capacitance", "coil_l", 3, "0,214"},
      {"L SRF", "coil_l", 4, "2092,6"},
      {"L Qu", "coil_l", 5, "344"},
      {"L Qeff", "coil_l", 6, "343"},
      {"L fewer turns", "coil_l", 7, "2 spire serrate: al più 30,0 nH (−5,3 %)"},
      {"L more turns", "coil_l", 8, "3 spire, passo 5,25 mm: almeno 35,2 nH (+11 %)"},
      {"RFC Qu", "coil_rfc", 5, "81"},
      {"RFC more turns", "coil_rfc", 8, "3 spire, passo 0,52 mm"},
      {"RFC supply current", "coil_rfc", 9, "2,21"},
      {"RFC current density", "coil_rfc", 10, "11,3"},
      {"loss in L", "losses", 0, "0,232"},
      {"loss in RFC", "losses", 1, "0,0175"},
      {"DC loss in RFC", "losses", 2, "0,0181"},
      {"total loss", "losses", 5, "0,366"},
      {"efficiency", "losses", 6, "96,47"},
      {"insertion loss", "losses", 7, "0,16"},
  };
  for (const auto& row : kRows) QTest::newRow(row.name) << row.table << row.row << row.text;
}

void CheckWindowTest::buildFigures() {
  QFETCH(QString, table);
  QFETCH(int, row);
  QFETCH(QString, text);
  TypicalUse();
  Opener()->OpenCheck();
  QCOMPARE(Cell(table, row), text);
  QCOMPARE(InCheck<QLabel>("warnings_l")->text(), QString());  // none for the typical use
  bool accuracy_shown = false;
  for (const QLabel* label : Check()->findChildren<QLabel*>()) {
    accuracy_shown = accuracy_shown || label->text().startsWith("Precisione dell'induttanza");
  }
  QVERIFY(accuracy_shown);

  Type("Text11", "");
  Click("Command2");
  QVERIFY(InCheck<QTableWidget>("losses")->isHidden());
  QCOMPARE(InCheck<QLabel>("lossesGap")->text(), QString::fromUtf8(kNoPower));
}

// A refused box gets its line beside it, in its row, and the last good values stay; a good
// text again clears the line and takes effect.
void CheckWindowTest::buildRefused_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("line");  // the row's message label
  QTest::addColumn<QString>("message");
  QTest::newRow("wire") << "filo_l"
                        << "0"
                        << "buildMessage0"
                        << "Ø filo (L) deve essere maggiore di 0";
  QTest::newRow("pitch below wire")
      << "passo_l"
      << "0.5"
      << "buildMessage0"
      << "Passo (L) non può essere minore del diametro del filo: le spire si sovrapporrebbero";
  QTest::newRow("pitch above D") << "passo_rfc"
                                 << "4.6"
                                 << "buildMessage1"
                                 << "Passo (RFC) non può superare il diametro medio della spira, "
                                    "Ø supporto + Ø filo: oltre, l'avvolgimento non è più un "
                                    "solenoide";
  QTest::newRow("typed Qu") << "qu_rfc"
                            << "-3"
                            << "buildMessage1"
                            << "Qu misurato (RFC) deve essere maggiore di 0";
  QTest::newRow("capacitor Q") << "q_c1"
                               << "0"
                               << "buildMessage2"
                               << "Q di C1 deve essere maggiore di 0";
  QTest::newRow("comma") << "supporto_l"
                         << "6,5"
                         << "buildMessage0"
                         << "Ø supporto (L): soltanto un numero, con il punto come separatore "
                            "decimale, ad es. 1.5";
  QTest::newRow("empty") << "q_c2"
                         << ""
                         << "buildMessage2"
                         << "Scrivere in Q di C2 un numero";
}

void CheckWindowTest::buildRefused() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, line);
  QFETCH(QString, message);
  TypicalUse();
  Opener()->OpenCheck();
  const QString before = InCheck<QLineEdit>(box)->text();
  PasteBand(box, text);
  QCOMPARE(InCheck<QLabel>(line)->text(), message);
  QCOMPARE(Cell("coil_l", 0), QStringLiteral("2,33"));
  QCOMPARE(Cell("losses", 5), QStringLiteral("0,366"));
  PasteBand(box, before);
  QCOMPARE(InCheck<QLabel>(line)->text(), QString());
  // A spread L: fewer turns of wider pitch, in force at once.
  PasteBand("passo_l", "3");
  QCOMPARE(Cell("coil_l", 0), QStringLiteral("2,54"));
}

// The boxes' last good texts and the window's size come back in the next run; Form1 keeps
// nothing.
void CheckWindowTest::buildKeptBetweenRuns() {
  TypicalUse();
  Opener()->OpenCheck();
  PasteBand("passo_l", "3");
  PasteBand("qu_rfc", "120");
  PasteBand("passo_rfc", "0.1");  // refused: the last good text is what is kept
  Check()->resize(1000, 720);
  Check()->close();

  Restart();
  QCOMPARE(qobject_cast<QLineEdit*>(Control("Text9"))->text(), QString());
  TypicalUse();
  Opener()->OpenCheck();
  QCOMPARE(InCheck<QLineEdit>("passo_l")->text(), QStringLiteral("3"));
  QCOMPARE(InCheck<QLineEdit>("qu_rfc")->text(), QStringLiteral("120"));
  QCOMPARE(InCheck<QLineEdit>("passo_rfc")->text(), QStringLiteral("0.5"));
  QCOMPARE(Cell("coil_l", 0), QStringLiteral("2,54"));
  QCOMPARE(Cell("coil_rfc", 5), QStringLiteral("120"));
  QCOMPARE(Check()->size(), QSize(1000, 720));

  Check()->close();
}

// The first page opens on the Smith chart of the design held; the polar chart, once chosen,
// is what the next run opens on.
void CheckWindowTest::matchChartChoiceKeptBetweenRuns() {
  TypicalUse();
  Opener()->OpenCheck();
  auto* smith = InCheck<QWidget>("smithChart");
  QVERIFY(smith->isVisible());
  QVERIFY(!InCheck<QWidget>("reflectionChart")->isVisible());
  QVERIFY(smith->accessibleDescription().startsWith(
      QStringLiteral("Zload 4,082 − j2,390 Ω e Zt* 4,090 − j2,402 Ω a 144 MHz")));
  // The reading beside the chart follows the keyboard.
  smith->setFocus(Qt::TabFocusReason);
  QTest::keyClick(smith, Qt::Key_End);
  QVERIFY(InCheck<QLabel>("smithReading")
              ->text()
              .startsWith(QStringLiteral("P4 = Zload: Z 4,082 − j2,390 Ω")));
  // The trimmers as set describe a build, never the design the files are written from.
  InCheck<QDoubleSpinBox>("c1Set")->setValue(52);
  QCOMPARE(Check()->View().design.c1, 46.4);
  QCOMPARE(Cell("match", 3), QStringLiteral("55,31"));
  InCheck<QComboBox>("matchChart")->setCurrentIndex(1);
  QVERIFY(InCheck<QWidget>("reflectionChart")->isVisible());
  // The polar chart, not drawn while hidden, has the band's trace once it is chosen.
  // (The circles of VSWR are lines of 73 points each; the trace, in stretches, has more.)
  int longest = 0;
  for (QAbstractSeries* series : InCheck<QChartView>("reflectionChart")->chart()->series()) {
    if (auto* line = qobject_cast<QLineSeries*>(series); line != nullptr) {
      longest = std::max(longest, int(line->count()));
    }
  }
  QVERIFY(longest > 73);
  Check()->close();

  Restart();
  TypicalUse();
  Opener()->OpenCheck();
  QVERIFY(InCheck<QWidget>("reflectionChart")->isVisible());
  QVERIFY(!InCheck<QWidget>("smithChart")->isVisible());
  // The settings start at the design again.
  QCOMPARE(InCheck<QDoubleSpinBox>("c1Set")->value(), 46.4);
  Check()->close();
}

// Each export offers a name made from the design and opens where that kind was last written.
void CheckWindowTest::exportsSuggestNameAndFolder() {
  TypicalUse();
  Opener()->OpenCheck();
  const QTemporaryDir other;
  const struct {
    const char* button;
    const char* name;
  } kExports[] = {{"exportSpice", "rete-144MHz.cir"},
                  {"exportTouchstone", "rete-144MHz.s2p"},
                  {"saveSheet", "scheda-144MHz.pdf"}};
  for (const auto& file : kExports) {
    dialogs_ = {};
    dialogs_.path = other.filePath(QString::fromUtf8(file.name));
    auto* press = InCheck<QAbstractButton>(file.button);
    QTest::mouseClick(press, Qt::LeftButton);
    QTest::mouseClick(press, Qt::LeftButton);
    QCOMPARE(dialogs_.asked.size(), 2);
    QCOMPARE(dialogs_.asked[0].name, QString::fromUtf8(file.name));
    QCOMPARE(dialogs_.asked[1].folder, other.path());
    QVERIFY(QFile::exists(dialogs_.path));
  }
}

void CheckWindowTest::keptWhenTheProgramEnds_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Chiudi") << "Chiudi";
  QTest::newRow("Escape") << "Escape";
  QTest::newRow("Esci") << "Esci";
}

// The check window opens again with the size and place it had, however it was left: its
// Chiudi, Escape, or Esci in the main window, which ends the program with it open.
void CheckWindowTest::keptWhenTheProgramEnds() {
  QFETCH(QString, how);
  TypicalUse();
  Opener()->OpenCheck();
  Check()->resize(1000, 720);
  Check()->move(60, 50);
  QVERIFY(QTest::qWaitForWindowExposed(Check()));
  const QRect kept = Check()->geometry();
  if (how == "Chiudi") {
    QTest::mouseClick(InCheck<QAbstractButton>("close"), Qt::LeftButton);
  } else if (how == "Escape") {
    QTest::keyClick(Check(), Qt::Key_Escape);
  } else {
    QTimer::singleShot(0, form_.get(), [this] {
      QTest::mouseClick(qobject_cast<QAbstractButton*>(Control("Command4")), Qt::LeftButton);
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }
  QVERIFY(!Check()->isVisible());

  Restart();
  TypicalUse();
  Opener()->OpenCheck();
  QCOMPARE(Check()->geometry(), kept);
  Check()->close();
}

// Enter and the keypad's Enter press the check window's button that holds the focus.
void CheckWindowTest::enterPressesAButton() {
  TypicalUse();
  Opener()->OpenCheck();
  Check()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Check()));
  auto* spice = InCheck<QAbstractButton>("exportSpice");
  spice->setFocus();
  dialogs_.path.clear();
  QTest::keyClick(spice, Qt::Key_Return);
  QTest::keyClick(spice, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(dialogs_.asked.size(), 2);
  auto* close = InCheck<QAbstractButton>("close");
  close->setFocus();
  QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
  QVERIFY(!Check()->isVisible());
}

// The window and everything on it as the screen gives room: inside the screen's available
// area, its buttons on it, and on each page no control over another and no text cut. CTest
// runs this at scale 2 on a 1920 x 1200 screen and at a large font as well.
void CheckWindowTest::fitsTheScreen_data() {
  QTest::addColumn<bool>("other_f");  // f changed, C1 and C2 calculated again, not Vce and Ic
  QTest::addColumn<bool>("smallest");
  QTest::newRow("typical, as it opens") << false << false;
  QTest::newRow("typical, at its smallest") << false << true;
  // The stress marked "da ricalcolare", with its note: more rows and a wider unit column.
  QTest::newRow("stress of other values, as it opens") << true << false;
  QTest::newRow("stress of other values, at its smallest") << true << true;
}

void CheckWindowTest::fitsTheScreen() {
  QFETCH(bool, other_f);
  QFETCH(bool, smallest);
  TypicalUse();
  if (other_f) {
    Type("Text9", "150");
    QCOMPARE(Click("Command1"), QStringList{});
    QCOMPARE(Click("Command2"), QStringList{});
  }
  Opener()->OpenCheck();
  if (smallest) Check()->resize(Check()->minimumSize());
  QVERIFY(QTest::qWaitForWindowExposed(Check()));
  QVERIFY(InCheck<QLabel>("staleStressNote")->isVisibleTo(Check()) == other_f);
  const QRect room = Check()->screen()->availableGeometry();
  const QRect frame = Check()->frameGeometry();
  QVERIFY2(room.contains(frame), qPrintable(QString("%1x%2+%3+%4 on %5x%6")
                                                .arg(frame.width())
                                                .arg(frame.height())
                                                .arg(frame.x())
                                                .arg(frame.y())
                                                .arg(room.width())
                                                .arg(room.height())));
  for (const char* name : {"exportSpice", "exportTouchstone", "saveSheet", "close"}) {
    QWidget* button = InCheck<QWidget>(name);
    const QRect place(button->mapTo(Check(), QPoint(0, 0)), button->size());
    QVERIFY2(button->isVisible() && Check()->rect().contains(place), name);
  }
  auto* pages = InCheck<QTabWidget>("pages");
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    QTest::qWait(50);  // the tables refit their rows in a queued call
    // A page that scrolls holds its controls in the scroll area's widget.
    QWidget* content = pages->widget(page);
    if (auto* scroll = qobject_cast<QScrollArea*>(content)) {
      content = scroll->widget();
      // A page may scroll down, never sideways: its lines wrap to the window's width.
      QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0,
               qPrintable(QString("page %1 scrolls sideways by %2")
                              .arg(page)
                              .arg(scroll->horizontalScrollBar()->maximum())));
    }
    const QList<QWidget*> shown = [&] {
      QList<QWidget*> widgets;
      for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) widgets << child;
      }
      return widgets;
    }();
    QVERIFY(shown.size() > 5);
    // The first two widgets that overlap, or an empty text. On a loaded machine the page may
    // still be laying itself out after the wait above, so the overlap is asked again until
    // the layout settles, and only one that stays is a fault.
    const auto first_overlap = [&]() -> QString {
      for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
          const QWidget* a = shown[i];
          const QWidget* b = shown[j];
          if (a->geometry().intersects(b->geometry())) {
            return QString("page %1: %2 (%3) over %4 (%5)")
                .arg(page)
                .arg(a->objectName(), a->metaObject()->className(), b->objectName(),
                     b->metaObject()->className());
          }
        }
      }
      return {};
    };
    QTRY_VERIFY2_WITH_TIMEOUT(first_overlap().isEmpty(), qPrintable(first_overlap()), 5000);
    for (qsizetype i = 0; i < shown.size(); ++i) {
      const QWidget* a = shown[i];
      // Never squeezed below its least size: a chart's names and ticks would run together.
      QVERIFY2(a->width() >= a->minimumWidth() && a->height() >= a->minimumHeight(),
               qPrintable(a->objectName()));
      if (auto* label = qobject_cast<const QLabel*>(a); label != nullptr && label->wordWrap()) {
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->text()));
      }
    }
  }
  Check()->close();
}

// The chooser opens in a folder, with its "Cerca in" filled, whatever the folder kept from
// the last export has become since: removed, or a file in its place.
void CheckWindowTest::chooserOpensInAFolder() {
  QFile file(folder_->filePath("progetti"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  for (const QString& kept :
       {folder_->path(), folder_->filePath("progetti"), folder_->filePath("assente"), QString()}) {
    QString opened;
    QString look_in;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      opened = dialog->directory().absolutePath();
      if (auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        look_in = combo->currentText();
      }
      dialog->reject();
    });
    FileKind kind{QStringLiteral("Esporta SPICE"), QStringLiteral("Netlist SPICE (*.cir)"),
                  QStringLiteral("cir"), QStringLiteral("rete-144MHz.cir"), kept};
    QCOMPARE(real_chooser_(form_.get(), kind), QString());
    QVERIFY2(QFileInfo(opened).isDir(), qPrintable(kept + " opened " + opened));
    QVERIFY2(!look_in.isEmpty(), qPrintable(kept));
    if (kept == folder_->path()) QCOMPARE(opened, folder_->path());
  }
}

// The sheet saved from the main window's menu winds the coils as the check window's boxes
// last said, even before that window is closed.
void CheckWindowTest::sheetFromMainWindowBuildsAsTyped() {
  TypicalUse();
  Opener()->OpenCheck();
  PasteBand("passo_l", "3");
  dialogs_.path = folder_->filePath("scheda.pdf");
  Opener()->SaveSheet();
  const QString text = PdfText(dialogs_.path);
  QVERIFY(text.contains(QStringLiteral("passo 3")));
  QVERIFY(text.contains(QStringLiteral("2,54")));
}

// Tab moves along each row of boxes of the parts as built, as they stand on the page.
void CheckWindowTest::buildTabOrder() {
  TypicalUse();
  Opener()->OpenCheck();
  InCheck<QTabWidget>("pages")->setCurrentIndex(1);
  Check()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Check()));
  const QStringList order{"filo_l",       "supporto_l", "passo_l", "qu_l", "filo_rfc",
                          "supporto_rfc", "passo_rfc",  "qu_rfc",  "q_c1", "q_c2"};
  InCheck<QLineEdit>(order.front())->setFocus(Qt::TabFocusReason);
  for (const QString& box : order.mid(1)) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), box);
  }
}

// f 150 and "Dimensiona", "Calcola C1 e C2" after the typical use: the check's Vce and Ic
// at the collector are those of the new design, the main window's of the old one; the two
// rows say so, with the note, until "Calcola Vce e Ic".
void CheckWindowTest::staleStressMarked() {
  TypicalUse();
  Type("Text9", "150");
  QCOMPARE(Click("Command1"), QStringList{});
  QCOMPARE(Click("Command2"), QStringList{});
  Opener()->OpenCheck();
  auto* stress = InCheck<QTableWidget>("stress");
  QStringList marked;
  for (int row = 0; row < stress->rowCount(); ++row) {
    if (stress->item(row, 2)->text().endsWith(QStringLiteral(" (da ricalcolare)"))) {
      marked << stress->item(row, 0)->text();
    }
  }
  QCOMPARE(marked,
           (QStringList{"Tensione di picco al collettore", "Corrente di picco al collettore"}));
  QVERIFY(InCheck<QLabel>("staleStressNote")->isVisibleTo(Check()));
  QCOMPARE(Click("Command5"), QStringList{});
  for (int row = 0; row < stress->rowCount(); ++row) {
    QVERIFY(!stress->item(row, 2)->text().contains(QStringLiteral("da ricalcolare")));
  }
  QVERIFY(!InCheck<QLabel>("staleStressNote")->isVisibleTo(Check()));
}

// While a box of the parts as built is refused, the figures it feeds are greyed with its
// line under them, and the files wait with the lines as the reason; every box refused has
// its line. A good text again brings all back.
void CheckWindowTest::buildRefusedGreysWhatItFeeds_data() {
  QTest::addColumn<QStringList>("typed");  // box=text
  QTest::addColumn<QStringList>("greyed");
  QTest::addColumn<QStringList>("lines");  // the files' reason, one line a box
  QTest::addColumn<int>("lines_beside_l");
  QTest::newRow("Qu beyond the doubles")
      << QStringList{"qu_l=1e999"} << QStringList{"coil_l", "losses"}
      << QStringList{"Qu misurato (L) va oltre i numeri calcolabili"} << 1;
  QTest::newRow("a capacitor's Q") << QStringList{"q_c1=0"} << QStringList{"losses"}
                                   << QStringList{"Q di C1 deve essere maggiore di 0"} << 0;
  QTest::newRow("one box of each coil")
      << QStringList{"filo_l=0", "passo_rfc=15"} << QStringList{"coil_l", "coil_rfc", "losses"}
      << QStringList{"Ø filo (L) deve essere maggiore di 0",
                     "Passo (RFC) non può superare il diametro medio della spira, Ø supporto + "
                     "Ø filo: oltre, l'avvolgimento non è più un solenoide"}
      << 1;
  QTest::newRow("two boxes of L")
      << QStringList{"filo_l=0", "supporto_l=x"} << QStringList{"coil_l", "losses"}
      << QStringList{"Ø filo (L) deve essere maggiore di 0",
                     "Ø supporto (L): soltanto un numero, con il punto come separatore "
                     "decimale, ad es. 1.5"}
      << 2;
}

void CheckWindowTest::buildRefusedGreysWhatItFeeds() {
  QFETCH(QStringList, typed);
  QFETCH(QStringList, greyed);
  QFETCH(QStringList, lines);
  QFETCH(int, lines_beside_l);
  TypicalUse();
  Opener()->OpenCheck();
  QStringList before;
  for (const QString& entry : typed) {
    const QString box = entry.section('=', 0, 0);
    before << box + "=" + InCheck<QLineEdit>(box)->text();
    PasteBand(box, entry.section('=', 1));
  }
  for (const char* name : {"coil_l", "coil_rfc", "losses"}) {
    const bool grey = greyed.contains(QString::fromLatin1(name));
    QCOMPARE(InCheck<QTableWidget>(name)->isEnabled(), !grey);
  }
  // A greyed coil's warnings are greyed with its figures, no longer in the warnings' red.
  for (const char* key : {"l", "rfc"}) {
    const auto* warnings = InCheck<QLabel>(QStringLiteral("warnings_") + key);
    const QColor drawn = warnings->palette().color(
        warnings->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor red(0xa5, 0x1d, 0x2d);
    QCOMPARE(drawn == red, !greyed.contains(QStringLiteral("coil_") + key));
  }
  QCOMPARE(InCheck<QLabel>("refused_losses")->text().split('\n').mid(1), lines);
  const QString beside = InCheck<QLabel>("buildMessage0")->text();
  QCOMPARE(beside.isEmpty() ? 0 : int(beside.split('\n').size()), lines_beside_l);
  for (const char* name : {"exportSpice", "exportTouchstone", "saveSheet"}) {
    QVERIFY2(!InCheck<QAbstractButton>(name)->isEnabled(), name);
    QCOMPARE(InCheck<QAbstractButton>(name)->toolTip(), lines.join('\n'));
  }
  for (const QString& entry : before) PasteBand(entry.section('=', 0, 0), entry.section('=', 1));
  for (const char* name : {"coil_l", "coil_rfc", "losses"}) {
    QVERIFY2(InCheck<QTableWidget>(name)->isEnabled(), name);
  }
  QVERIFY(!InCheck<QLabel>("refused_losses")->isVisibleTo(Check()));
  QVERIFY(InCheck<QAbstractButton>("saveSheet")->isEnabled());
}

// A kept text the boxes would refuse gives way to the initial one, and its row says so
// until the next edit; the next run finds the initial text and says nothing.
void CheckWindowTest::keptTextRefusedGivesWay() {
  brevanto::BuildTexts kept = brevanto::InitialBuildTexts();
  kept[static_cast<std::size_t>(brevanto::BuildInput::kWireL)] = "abc";
  kept[static_cast<std::size_t>(brevanto::BuildInput::kQuRfc)] = "-5";
  brevanto::ui::StoreBuildTexts(kept);
  TypicalUse();
  Opener()->OpenCheck();
  QCOMPARE(InCheck<QLineEdit>("filo_l")->text(), QStringLiteral("1.0"));
  QCOMPARE(InCheck<QLineEdit>("qu_rfc")->text(), QString());
  QCOMPARE(InCheck<QLabel>("buildMessage0")->text(),
           QStringLiteral("Ø filo (L): il valore salvato non era valido, torna 1.0"));
  QCOMPARE(InCheck<QLabel>("buildMessage1")->text(),
           QStringLiteral("Qu misurato (RFC): il valore salvato non era valido, la casella torna "
                          "vuota"));
  QCOMPARE(Cell("coil_l", 0), QStringLiteral("2,33"));
  QVERIFY(InCheck<QAbstractButton>("saveSheet")->isEnabled());
  PasteBand("passo_l", "2.0");
  QCOMPARE(InCheck<QLabel>("buildMessage0")->text(), QString());
  Check()->close();
  Restart();
  TypicalUse();
  Opener()->OpenCheck();
  QCOMPARE(InCheck<QLabel>("buildMessage0")->text(), QString());
  QCOMPARE(InCheck<QLabel>("buildMessage1")->text(), QString());
}

// Without a design, or with C1 and C2 of other texts, the pages stay (the check, the parts as
// built, the tuning, the filter): the parts can be set before the design is made, and the first
// figures follow them.
void CheckWindowTest::pagesWithoutDesign_data() {
  QTest::addColumn<bool>("stale");
  QTest::newRow("no design") << false;
  QTest::newRow("stale design") << true;
}

void CheckWindowTest::pagesWithoutDesign() {
  QFETCH(bool, stale);
  if (stale) {
    TypicalUse();
    Type("Text9", "150");
    QCOMPARE(Click("Command1"), QStringList{});
  }
  Opener()->OpenCheck();
  auto* pages = InCheck<QTabWidget>("pages");
  QVERIFY(pages->isVisibleTo(Check()));
  QCOMPARE(pages->count(), 4);
  QVERIFY(InCheck<QLabel>("gap")->isVisibleTo(Check()));
  pages->setCurrentIndex(1);
  QVERIFY(InCheck<QLineEdit>("passo_l")->isVisibleTo(Check()));
  QVERIFY(!InCheck<QTableWidget>("coil_l")->isVisibleTo(Check()));
  QVERIFY(!InCheck<QTableWidget>("match")->isVisibleTo(Check()));
  PasteBand("passo_l", "3");
  if (stale) {
    QCOMPARE(Click("Command2"), QStringList{});
  } else {
    TypicalUse();
  }
  QVERIFY(!InCheck<QLabel>("gap")->isVisibleTo(Check()));
  QVERIFY(InCheck<QTableWidget>("coil_l")->isVisibleTo(Check()));
  QCOMPARE(Check()->View().design.l_coil.geometry.pitch, 3.0);
}

// A band edit redraws the figures without showing, even for a moment, a note or a warning
// that stays hidden: each would lay out the whole page, charts and tables, once more.
void CheckWindowTest::bandEditLeavesHiddenPartsHidden() {
  TypicalUse();
  Opener()->OpenCheck();
  Check()->show();
  QWidget* page = InCheck<QScrollArea>("figuresPage")->widget();
  QWidgetList hidden;
  for (QWidget* part : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (part->isHidden()) hidden.append(part);
  }
  QVERIFY(hidden.contains(InCheck<QLabel>("harmonicsWarning")));
  QVERIFY(hidden.contains(InCheck<QLabel>("seriesNote")));
  int shows = 0;
  struct ShowCounter final : QObject {
    explicit ShowCounter(int& count) : count_(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Show) ++count_;
      return false;
    }
    int& count_;
  } filter(shows);
  for (QWidget* part : hidden) part->installEventFilter(&filter);
  PasteBand("bandTo", "148");
  PasteBand("bandPoints", "201");
  QCOMPARE(Sweep(), QStringLiteral("136.8 148 201"));
  QCOMPARE(shows, 0);
  for (QWidget* part : hidden) QVERIFY(part->isHidden());
}

// An RFC typed of 1500 nH resonates at 342 MHz, below 3f: the harmonic figures, which assume
// an ideal RFC, carry the warning on page 1 as the RFC's own figures do on page 2.
void CheckWindowTest::rfcWarningOnBothPages() {
  TypicalUse();
  Opener()->OpenCheck();
  QVERIFY(!InCheck<QLabel>("harmonicsWarning")->isVisibleTo(Check()));
  Type("Text7", "1500");
  QCOMPARE(Click("Command2"), QStringList{});
  const QString warning = QStringLiteral(
      "Sopra la sua autorisonanza la RFC è capacitiva: le armoniche vedono un'altra rete");
  QVERIFY(InCheck<QLabel>("harmonicsWarning")->isVisibleTo(Check()));
  QCOMPARE(InCheck<QLabel>("harmonicsWarning")->text(), warning);
  QVERIFY(InCheck<QLabel>("warnings_rfc")->text().contains(warning));
  QVERIFY(!InCheck<QLabel>("warnings_l")->text().contains(warning));
}

// Page 2 as it is laid out: each coil's warnings under its own table, the two tables level
// whatever their headings, the losses as wide as a coil's table, no note for a "—" that does
// not show.
void CheckWindowTest::buildPageLayout() {
  TypicalUse();
  Opener()->OpenCheck();
  Check()->show();
  QVERIFY(QTest::qWaitForWindowExposed(Check()));
  InCheck<QTabWidget>("pages")->setCurrentIndex(1);
  // A measured Qu makes L's heading the longer one, over two lines in a narrow window.
  PasteBand("qu_l", "123.456789");
  QApplication::processEvents();
  auto* l_table = InCheck<QTableWidget>("coil_l");
  auto* rfc_table = InCheck<QTableWidget>("coil_rfc");
  auto* page = InCheck<QWidget>("build");
  auto top_of = [page](const QWidget* widget) { return widget->mapTo(page, QPoint(0, 0)); };
  QCOMPARE(top_of(l_table).y(), top_of(rfc_table).y());
  // 0.4 mm wire is too thin for the RFC's supply current: the warning stands under its table.
  PasteBand("filo_rfc", "0.4");
  PasteBand("passo_rfc", "0.4");
  QApplication::processEvents();
  auto* warnings = InCheck<QLabel>("warnings_rfc");
  QVERIFY(warnings->isVisible());
  QVERIFY(warnings->text().startsWith(QStringLiteral("Il filo della RFC porta almeno")));
  QCOMPARE(top_of(warnings).x(), top_of(rfc_table).x());
  QVERIFY(top_of(warnings).y() >= top_of(rfc_table).y() + rfc_table->height());
  QVERIFY(!InCheck<QLabel>("warnings_l")->isVisible());
  auto* losses = InCheck<QTableWidget>("losses");
  QCOMPARE(losses->width(), l_table->width());
  QCOMPARE(top_of(losses).x(), top_of(l_table).x());
  // Every whole-turns row says what its turns give, so no "—" needs its note, which stands
  // once under both tables when one does.
  QVERIFY(Cell("coil_l", 7).startsWith(QStringLiteral("2 spire serrate")));
  QVERIFY(!InCheck<QLabel>("wholeTurnsNote")->isVisible());
  for (const QLabel* label : page->findChildren<QLabel*>()) {
    QVERIFY(!label->isVisible() || !label->text().startsWith(QStringLiteral("«—»")));
  }
}

// A target that the helix reaches at a whole number of turns (typed as the shortest text of
// that inductance on the coil's initial former) has no other whole turns to offer: both its
// rows show "—", and the note that says why stands once under both coils, however many
// of them show it.
void CheckWindowTest::wholeTurnsNoteOnce_data() {
  QTest::addColumn<QString>("rfc");  // typed in Form1, empty: as Dimensiona gave it
  QTest::addColumn<QString>("l");
  QTest::addColumn<QStringList>("turns");  // N of L, then of RFC
  QTest::addColumn<int>("notes");
  QTest::newRow("neither whole") << ""
                                 << "" << QStringList{"2,33", "2,97"} << 0;
  QTest::newRow("RFC of 3 turns") << "43.19148604689418"
                                  << "" << QStringList{"2,33", "3,00"} << 1;
  QTest::newRow("L of 2 turns, RFC of 3")
      << "43.19148604689418"
      << "25.00030476631317" << QStringList{"2,00", "3,00"} << 1;
}

void CheckWindowTest::wholeTurnsNoteOnce() {
  QFETCH(QString, rfc);
  QFETCH(QString, l);
  QFETCH(QStringList, turns);
  QFETCH(int, notes);
  TypicalUse();
  if (!rfc.isEmpty()) Type("Text7", rfc);
  if (!l.isEmpty()) Type("Text8", l);
  QCOMPARE(Click("Command2"), QStringList{});
  Opener()->OpenCheck();
  InCheck<QTabWidget>("pages")->setCurrentIndex(1);
  QApplication::processEvents();
  const QStringList coils{"coil_l", "coil_rfc"};
  for (qsizetype c = 0; c < coils.size(); ++c) {
    QCOMPARE(Cell(coils[c], 0), turns[c]);
    const bool whole = turns[c].endsWith(QStringLiteral(",00"));
    int dashes = 0;
    auto* table = InCheck<QTableWidget>(coils[c]);
    for (int row = 0; row < table->rowCount(); ++row) {
      if (Cell(coils[c], row, 0).startsWith(QStringLiteral("Spire intere"))) {
        dashes += Cell(coils[c], row) == QStringLiteral("—") ? 1 : 0;
      }
    }
    QCOMPARE(dashes, whole ? 2 : 0);
  }
  int shown = 0;
  for (const QLabel* label : InCheck<QWidget>("build")->findChildren<QLabel*>()) {
    if (label->isVisible() && label->text().startsWith(QStringLiteral("«—»"))) ++shown;
  }
  QCOMPARE(shown, notes);
  QCOMPARE(InCheck<QLabel>("wholeTurnsNote")->isVisible(), notes > 0);
}

// An L that cannot be wound and no measured Qu: the losses' line names the coil and the
// way back, which a Qu misurato then takes.
void CheckWindowTest::lossesSayWhichCoil() {
  TypicalUse();
  Opener()->OpenCheck();
  PasteBand("supporto_l", "60");
  PasteBand("filo_l", "2");
  PasteBand("passo_l", "10");
  QVERIFY(InCheck<QTableWidget>("losses")->isHidden());
  QCOMPARE(InCheck<QLabel>("lossesGap")->text(),
           QStringLiteral("Con questi valori le perdite non si possono calcolare: L non si può "
                          "avvolgere; con il suo «Qu misurato» le perdite si calcolano"));
  PasteBand("qu_l", "200");
  QVERIFY(!InCheck<QTableWidget>("losses")->isHidden());
}

BREVANTO_OFFSCREEN_TEST_MAIN(CheckWindowTest)
#include "check_window_test.moc"
