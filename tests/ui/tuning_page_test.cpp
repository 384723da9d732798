// SPDX-License-Identifier: GPL-3.0-or-later
// The check window's page "Taratura e tolleranze": its figures of the typical use, computed
// only while the page is shown; figures of other inputs never shown (an edit of a box, of
// the band or of Form1 hides them until they are computed again); a refused box; a grid
// too large; the boxes kept between runs.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "charts/smith_chart.h"
#include "message_box_catcher.h"
#include "offscreen_test_main.h"
#include "ui/bench_tuning.h"
#include "ui/check_dialogs.h"
#include "ui/check_opener.h"
#include "ui/check_settings.h"
#include "ui/check_window.h"
#include "ui/form1.h"
#include "ui/smith_panel.h"
#include "ui/tuning_panel.h"

using brevanto::MessageBoxCatcher;
using brevanto::ui::CheckOpener;
using brevanto::ui::CheckWindow;
using brevanto::ui::Form1;
using brevanto::ui::TuningPanel;

class TuningPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void figuresOfTheTypicalUse();
  void computedOnlyWhileShown();
  void neverFiguresOfOtherInputs();
  void refusedBoxKeepsTheFigures();
  void refusedBandGreysTheFigures();
  void gridTooLarge();
  void keptBetweenRuns();
  void sheetTakesTheFiguresShown();
  void smithChartTakesTheInputsAsTyped();

 private:
  void Type(const QString& box, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(form_->Control(box));
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  void Click(const QString& button) {
    const MessageBoxCatcher catcher(form_.get());
    QTest::mouseClick(qobject_cast<QAbstractButton*>(form_->Control(button)), Qt::LeftButton);
    QCOMPARE(catcher.Texts(), QStringList{});
  }
  void TypicalUse() {
    Type("Text1", "5.5");
    Type("Text4", "-118");
    Type("Text9", "144");
    Click("Command1");
    Click("Command2");
    Type("Text11", "10");
    Click("Command5");
  }
  CheckWindow* Check() const { return form_->findChild<CheckOpener*>()->Window(); }
  TuningPanel* Tuning() const { return Check()->findChild<TuningPanel*>(); }
  QString Text(const QString& label) const { return Check()->findChild<QLabel*>(label)->text(); }
  // Opens the check on the tuning's page and waits for its figures.
  void OpenOnTheTuningPage() {
    form_->findChild<CheckOpener*>()->OpenCheck();
    Check()->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(2);
    QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
  }
  // Replaces a box's text in one edit, as pasting does.
  void Paste(const QString& name, const QString& text) {
    auto* box = Check()->findChild<QLineEdit*>(name);
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
  }

  std::unique_ptr<Form1> form_;
};

void TuningPageTest::init() {
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  brevanto::ui::StoreTuningTexts(brevanto::InitialTuningTexts());
  form_ = std::make_unique<Form1>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  TypicalUse();
}

void TuningPageTest::cleanup() {
  form_.reset();
}

void TuningPageTest::figuresOfTheTypicalUse() {
  OpenOnTheTuningPage();
  QVERIFY2(Text("tuningC1").contains("minimo 33,1 pF a 151,2 MHz con RL × 1,20"),
           qPrintable(Text("tuningC1")));
  QVERIFY(Text("tuningC1").contains("oppure: fisso 22 pF ± 5 % e compensatore da 7,0 a 55,3 pF"));
  QVERIFY(Text("tuningC2").contains("tensione di lavoro 50,4 V di picco"));
  QVERIFY2(Text("tuningBuilds").contains("60 % a 15 dB o più"), qPrintable(Text("tuningBuilds")));
  QVERIFY(Check()->findChild<QLabel*>("tuningNoMatch")->isHidden());
}

void TuningPageTest::computedOnlyWhileShown() {
  form_->findChild<CheckOpener*>()->OpenCheck();
  QTest::qWait(300);
  QVERIFY(!Tuning()->ShowsFigures());
  Check()->findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentIndex(2);
  QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
}

void TuningPageTest::neverFiguresOfOtherInputs() {
  OpenOnTheTuningPage();
  // A box: the figures go at once, and come back for the new margin.
  auto* c1 = Check()->findChild<QLabel*>("tuningC1");
  QVERIFY(c1->isVisible());
  Paste("margine", "20");
  QVERIFY(!Tuning()->ShowsFigures());
  QVERIFY(!c1->isVisible());
  QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
  QVERIFY(c1->isVisible());
  // 33.09/1.2 and 69.30·1.2 with the margin of 20 %.
  bool found = false;
  for (QLabel* label : Check()->findChildren<QLabel*>()) {
    found = found || label->text() == "C1: da 27,6 a 83,2 pF (senza margine da 33,1 a 69,3 pF)";
  }
  QVERIFY(found);

  // A new design in Form1: once the check follows it, the old figures are gone.
  Type("Text1", "6");
  Click("Command2");
  Click("Command5");
  Check()->Refresh();
  QVERIFY(!Tuning()->ShowsFigures());
  QVERIFY(!c1->isVisible());
  QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));

  // C1 and C2 of other texts: no design, and no figures however long one waits.
  Type("Text9", "150");
  Click("Command1");
  Check()->Refresh();
  QVERIFY(!c1->isVisible());
  QTest::qWait(300);
  QVERIFY(!Tuning()->ShowsFigures());
  QVERIFY(!c1->isVisible());
}

void TuningPageTest::refusedBoxKeepsTheFigures() {
  OpenOnTheTuningPage();
  const QString c1 = Text("tuningC1");
  Paste("seme", "-1");
  QCOMPARE(Text("tuningMessage"),
           QStringLiteral("Seme: un numero intero da 0 a 18446744073709551615"));
  QVERIFY(Tuning()->ShowsFigures());
  QCOMPARE(Text("tuningC1"), c1);
  Paste("seme", "2");
  QCOMPARE(Text("tuningMessage"), QString());
}

// The grid is built over the band: while a band box is refused, the figures of the last
// good band show greyed with its line, also when they are computed again for other boxes,
// and they come back current with a good band.
void TuningPageTest::refusedBandGreysTheFigures() {
  OpenOnTheTuningPage();
  auto* c1 = Check()->findChild<QLabel*>("tuningC1");
  auto* histogram = Check()->findChild<QWidget*>("tuningHistogram");
  const QString summary = histogram->accessibleDescription();
  QVERIFY(c1->isEnabled() && histogram->isEnabled());
  Paste("bandFrom", "13x");
  const QString said =
      "Cifre degli ultimi valori validi, non di quelli scritti:\nDa: soltanto numeri con il "
      "punto come separatore decimale, ad es. 136.8";
  for (const bool computed_again : {false, true}) {
    if (computed_again) {
      Paste("margine", "20");
      QVERIFY(!Tuning()->ShowsFigures());
      QVERIFY(Check()->findChild<QLabel*>("tuningBandRefused")->isHidden());
      QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
    }
    QVERIFY(Tuning()->ShowsFigures());
    QVERIFY(!c1->isEnabled());
    QCOMPARE(c1->accessibleDescription(), said);
    QVERIFY(!histogram->isEnabled());
    QVERIFY2(histogram->accessibleDescription().startsWith(said + "\n"),
             qPrintable(histogram->accessibleDescription()));
    auto* line = Check()->findChild<QLabel*>("tuningBandRefused");
    QVERIFY(line != nullptr && line->isVisible());
    QCOMPARE(line->text(), said);
  }
  Paste("bandFrom", "136.8");
  QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
  QVERIFY(c1->isEnabled() && histogram->isEnabled());
  QCOMPARE(c1->accessibleDescription(), QString());
  QVERIFY(!histogram->accessibleDescription().startsWith(QStringLiteral("Cifre")));
  QVERIFY(Check()->findChild<QLabel*>("tuningBandRefused")->isHidden());
  Paste("margine", "10");
  QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
  QCOMPARE(histogram->accessibleDescription(), summary);
}

void TuningPageTest::gridTooLarge() {
  OpenOnTheTuningPage();
  Paste("livelli", "21");
  QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
  auto* points = Check()->findChild<QLineEdit*>("bandPoints");
  points->setFocus();
  points->selectAll();
  QApplication::clipboard()->setText("2001");
  QTest::keySequence(points, QKeySequence::Paste);
  QVERIFY(!Tuning()->ShowsFigures());
  QVERIFY2(Text("tuningMessage").contains("supererebbe 1000000 costruzioni"),
           qPrintable(Text("tuningMessage")));
  QTest::qWait(300);
  QVERIFY(!Tuning()->ShowsFigures());
  // Fewer points: the line goes, the figures come.
  QApplication::clipboard()->setText("21");
  points->selectAll();
  QTest::keySequence(points, QKeySequence::Paste);
  QCOMPARE(Text("tuningMessage"), QString());
  QVERIFY(QTest::qWaitFor([this] { return Tuning()->ShowsFigures(); }, 10000));
}

void TuningPageTest::keptBetweenRuns() {
  OpenOnTheTuningPage();
  Paste("scarto_l", "5");
  Paste("compensatore_c1", "40:52");
  Paste("costruzioni", "50");  // refused: the last good text is what is kept
  Check()->close();

  form_ = std::make_unique<Form1>();
  form_->show();
  TypicalUse();
  form_->findChild<CheckOpener*>()->OpenCheck();
  QCOMPARE(Check()->findChild<QLineEdit*>("scarto_l")->text(), QStringLiteral("5"));
  QCOMPARE(Check()->findChild<QLineEdit*>("compensatore_c1")->text(), QStringLiteral("40:52"));
  QCOMPARE(Check()->findChild<QLineEdit*>("costruzioni")->text(), QStringLiteral("10000"));
  Check()->close();
}

// The sheet saved from the check window has the tuning's page when the page shows figures
// of the inputs in force, and only then.
void TuningPageTest::sheetTakesTheFiguresShown() {
  const QTemporaryDir folder;
  QString path;
  brevanto::ui::Dialogs().ask_save_path = [&path](QWidget*, const brevanto::ui::FileKind&) {
    return path;
  };
  brevanto::ui::Dialogs().show_message = [](QWidget*, const QString& message) {
    QFAIL(qPrintable(message));
  };
  const auto save = [&](const QString& name) {
    path = folder.filePath(name);
    QTest::mouseClick(Check()->findChild<QAbstractButton*>("saveSheet"), Qt::LeftButton);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(BREVANTO_PDFTOTEXT), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000)) return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
  };
  form_->findChild<CheckOpener*>()->OpenCheck();
  QCOMPARE(save("prima.pdf").count('\f'), 2);
  OpenOnTheTuningPage();
  const QString text = save("dopo.pdf");
  QCOMPARE(text.count('\f'), 3);
  QVERIFY(text.contains(QStringLiteral("C1: da 30,1 a 76,2 pF")));
  // A new margin: no page of the old one; of the new one, if it was computed meanwhile.
  Paste("margine", "20");
  const QString again = save("ancora.pdf");
  QVERIFY(!again.contains(QStringLiteral("C1: da 30,1 a 76,2 pF")));
  QVERIFY(again.count('\f') == 2 || again.contains(QStringLiteral("C1: da 27,6 a 83,2 pF")));
}

// The Smith chart's transistors of the spread and the bench's trimmer ranges follow the
// tuning page's boxes as typed, even while that page is not shown; a refused box leaves
// neither dots nor ranges of the inputs before it.
void TuningPageTest::smithChartTakesTheInputsAsTyped() {
  form_->findChild<CheckOpener*>()->OpenCheck();
  auto* smith = Check()->findChild<brevanto::ui::SmithPanel*>();
  QVERIFY(smith != nullptr);
  auto* spread = smith->findChild<QCheckBox*>(QStringLiteral("smithSpread"));
  spread->setChecked(true);
  const auto dots = [smith] { return smith->Chart().Drawing().spread.size(); };
  QCOMPARE(dots(), std::size_t{25});  // RL and CL at 5 levels each
  brevanto::ui::BenchTuning& bench = smith->Tuning();
  bench.ComputeRanges();
  QVERIFY(bench.C1Range() && std::fabs(bench.C1Range()->from - 30.0837345) < 1e-6);

  Paste(QStringLiteral("livelli"), QStringLiteral("3"));
  QCOMPARE(dots(), std::size_t{9});
  Paste(QStringLiteral("scarto_cl"), QStringLiteral("0"));
  QCOMPARE(dots(), std::size_t{3});  // CL has the one level 1
  Paste(QStringLiteral("compensatore_c1"), QStringLiteral("40:52"));
  QVERIFY(!bench.C1Range());  // the computed range of the inputs before is gone at once
  bench.ComputeRanges();
  QCOMPARE(bench.C1Range()->from, 40.0);
  QCOMPARE(bench.C1Range()->to, 52.0);
  QVERIFY(bench.C2Range().has_value());  // C2 not typed: computed over the grid

  Paste(QStringLiteral("scarto_rl"), QStringLiteral("100"));
  QVERIFY(!Text("tuningMessage").isEmpty());
  QVERIFY(!spread->isEnabled());
  QCOMPARE(dots(), std::size_t{0});
  bench.ComputeRanges();
  QVERIFY(!bench.C1Range() && !bench.C2Range());

  Paste(QStringLiteral("scarto_rl"), QStringLiteral("20"));
  QVERIFY(spread->isEnabled());
  QCOMPARE(dots(), std::size_t{3});
  bench.ComputeRanges();
  QCOMPARE(bench.C1Range()->to, 52.0);
}
BREVANTO_OFFSCREEN_TEST_MAIN(TuningPageTest)
#include "tuning_page_test.moc"
