// SPDX-License-Identifier: GPL-3.0-or-later
// The check window's page "Filtro passa-basso": the filter off by default and the window as
// before, switched on its figures and the first page's heading of the chain, a refused box
// with its line and the last good filter kept, the losses switch on the first page, and the
// boxes kept between runs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "message_box_catcher.h"
#include "offscreen_test_main.h"
#include "ui/check_opener.h"
#include "ui/check_settings.h"
#include "ui/check_window.h"
#include "ui/form1.h"

using brevanto::MessageBoxCatcher;
using brevanto::ui::CheckOpener;
using brevanto::ui::CheckWindow;
using brevanto::ui::Form1;

namespace {

class FilterPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void offByDefault();
  void onShowsTheChain();
  void refusedBoxKeepsTheLastGoodFilter();
  void refusedBandGreysTheChart();
  void lossesSwitchOnTheFirstPage();
  void keptBetweenRuns();

 private:
  void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // The whole text at once, as a paste: one check, not one a keystroke.
  void Paste(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    emit edit->textEdited(text);
  }
  void Click(const QString& button) {
    const MessageBoxCatcher catcher(form_.get());
    QTest::mouseClick(qobject_cast<QAbstractButton*>(form_->Control(button)), Qt::LeftButton);
    QCOMPARE(catcher.Texts(), QStringList{});
  }
  // The typical use, then the check over 144 to 146 MHz in 21 points.
  void OpenTypical() {
    Type(qobject_cast<QLineEdit*>(form_->Control("Text1")), "5.5");
    Type(qobject_cast<QLineEdit*>(form_->Control("Text4")), "-118");
    Type(qobject_cast<QLineEdit*>(form_->Control("Text9")), "144");
    Click("Command1");
    Click("Command2");
    Type(qobject_cast<QLineEdit*>(form_->Control("Text11")), "10");
    Click("Command5");
    form_->findChild<CheckOpener*>()->OpenCheck();
    Paste(In<QLineEdit>("bandFrom"), "144");
    Paste(In<QLineEdit>("bandTo"), "146");
  }
  CheckWindow* Check() const { return form_->findChild<CheckOpener*>()->Window(); }
  template <class T>
  T* In(const QString& name) const {
    return Check()->findChild<T*>(name);
  }

  std::unique_ptr<Form1> form_;
};

void FilterPageTest::init() {
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  brevanto::ui::StoreFilterTexts(brevanto::InitialFilterTexts());
  brevanto::ui::StoreBuildTexts(brevanto::InitialBuildTexts());
  form_ = std::make_unique<Form1>();
  form_->show();
}

void FilterPageTest::cleanup() {
  form_.reset();
  QLocale::setDefault(QLocale::c());
}

void FilterPageTest::offByDefault() {
  OpenTypical();
  QVERIFY(!In<QCheckBox>("filtro")->isChecked());
  QVERIFY(!Check()->View().design.filter);
  QVERIFY(!Check()->View().report.filter);
  QVERIFY(!In<QLabel>("network")->text().contains(QStringLiteral("filtro")));
  QVERIFY(!In<QLabel>("filterHeading")->isVisibleTo(Check()));
}

void FilterPageTest::onShowsTheChain() {
  OpenTypical();
  In<QCheckBox>("filtro")->setChecked(true);
  const CheckWindow& window = *Check();
  QVERIFY(window.View().report.filter);
  QCOMPARE(In<QLabel>("filterHeading")->text(),
           QStringLiteral("Filtro passa-basso, con il filtro a 7 elementi, fc 166,35 MHz"));
  QVERIFY(In<QLabel>("network")->text().endsWith(
      QStringLiteral("con il filtro a 7 elementi, fc 166,35 MHz")));
  auto* elements = In<QTableWidget>("filterElements");
  QCOMPARE(elements->rowCount(), 7);
  QCOMPARE(elements->item(0, 2)->text(), QStringLiteral("18,0"));
  auto* harmonics = In<QTableWidget>("filterHarmonics");
  QCOMPARE(harmonics->rowCount(), 4);
  QCOMPARE(harmonics->item(0, 3)->text(), QStringLiteral("90,99"));
  QCOMPARE(In<QLabel>("filterVerdict")->text(), QStringLiteral("Verdetto: entro il limite"));
  // The first page's figures are the chain's: return loss 44.18 dB at f.
  QVERIFY(std::abs(*window.View().report.at_design.return_loss_db - 44.1810135) < 1e-6);
  // A limit beyond the chain: the verdict names the harmonic that exceeds it.
  auto* limit = In<QComboBox>("limite");
  limit->setEditText(QStringLiteral("95"));
  QVERIFY(In<QLabel>("filterVerdict")
              ->text()
              .startsWith(QStringLiteral("Verdetto: oltre il limite: 2f di 4,01 dB")));
}

// The chart marks the harmonics of the band's edges: while a band box is refused it is the
// last good band's, greyed with the band's line under it, until the band is good again.
void FilterPageTest::refusedBandGreysTheChart() {
  OpenTypical();
  In<QCheckBox>("filtro")->setChecked(true);
  auto* chart = In<QWidget>("filterChart");
  QVERIFY(chart->isEnabled());
  Paste(In<QLineEdit>("bandTo"), "140");
  const QString said = QStringLiteral(
      "Cifre degli ultimi valori validi, non di quelli scritti:\nA deve essere maggiore di Da");
  QVERIFY(!chart->isEnabled());
  QCOMPARE(chart->accessibleDescription(), said);
  auto* line = In<QLabel>("filterBandRefused");
  QVERIFY(line != nullptr && !line->isHidden());
  QCOMPARE(line->text(), said);
  Paste(In<QLineEdit>("bandTo"), "146");
  QVERIFY(chart->isEnabled());
  QCOMPARE(chart->accessibleDescription(), QString());
  QVERIFY(line->isHidden());
}

void FilterPageTest::refusedBoxKeepsTheLastGoodFilter() {
  OpenTypical();
  In<QCheckBox>("filtro")->setChecked(true);
  auto* rl = In<QLineEdit>("filtro_rl");
  Paste(rl, "5");
  QCOMPARE(In<QLabel>("filterMessage")->text(),
           QStringLiteral("RL minima in banda deve essere tra 10 e 40 dB"));
  QCOMPARE(Check()->View().design.filter->wanted.rl_min_db, 20.0);
  Paste(rl, "30");
  QCOMPARE(In<QLabel>("filterMessage")->text(), QString());
  QCOMPARE(Check()->View().design.filter->wanted.rl_min_db, 30.0);
}

void FilterPageTest::lossesSwitchOnTheFirstPage() {
  OpenTypical();
  auto* losses = In<QCheckBox>("perdite");
  QVERIFY(losses->isVisibleTo(Check()));
  const double lossless = *Check()->View().report.at_design.return_loss_db;
  losses->setChecked(true);
  QVERIFY(Check()->View().design.losses_in_response);
  QVERIFY(*Check()->View().report.at_design.return_loss_db != lossless);
  QVERIFY(In<QLabel>("network")->text().contains(
      QStringLiteral("Perdite dei componenti nella risposta: sì")));
}

void FilterPageTest::keptBetweenRuns() {
  OpenTypical();
  In<QCheckBox>("filtro")->setChecked(true);
  In<QComboBox>("filtro_serie")->setCurrentText(QStringLiteral("E24"));
  Check()->close();
  form_ = std::make_unique<Form1>();
  form_->show();
  OpenTypical();
  QVERIFY(In<QCheckBox>("filtro")->isChecked());
  QCOMPARE(In<QComboBox>("filtro_serie")->currentText(), QStringLiteral("E24"));
  QVERIFY(Check()->View().design.filter);
}

}  // namespace

BREVANTO_OFFSCREEN_TEST_MAIN(FilterPageTest)
#include "filter_page_test.moc"
