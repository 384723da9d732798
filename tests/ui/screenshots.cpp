// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the check window's pictures for docs/: the real Form1, typed into and clicked as a
// user would, then its check window grabbed into PNG files: the typical use on its pages, at
// the minimum size (the first page and the tuning's), with two refused boxes of the parts as
// built, with a refused box of the band, with C1 and C2 of other texts, with the harmonic
// filter on, and an odd design. Run by docs/screenshots.sh, which also renders the design
// sheet.
//   brevanto-screenshots FOLDER
// With --screen, the whole screen as each window opens, on whatever screen, scale and font
// the platform gives (docs/screenshots.sh runs it on Xvfb):
//   brevanto-screenshots --screen PREFIX
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "message_box_catcher.h"
#include "ui/check_opener.h"
#include "ui/check_settings.h"
#include "ui/check_window.h"
#include "ui/form1.h"
#include "ui/tuning_panel.h"

namespace {

using brevanto::ui::CheckOpener;
using brevanto::ui::CheckWindow;
using brevanto::ui::Form1;

struct Typed {
  const char* box;
  const char* text;
};

// Types each text into its box, then clicks the three calculation buttons; false when a
// click shows a message.
bool Use(Form1& form, std::initializer_list<Typed> before, const char* po) {
  const auto type = [&form](const char* box, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(form.Control(QString::fromLatin1(box)));
    edit->clear();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  };
  const auto click = [&form](const char* button) {
    const brevanto::MessageBoxCatcher catcher(&form);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(form.Control(QString::fromLatin1(button))),
                      Qt::LeftButton);
    for (const QString& text : catcher.Texts()) std::fprintf(stderr, "%s\n", qPrintable(text));
    return catcher.Texts().isEmpty();
  };
  for (const Typed& typed : before) type(typed.box, typed.text);
  if (!click("Command1") || !click("Command2")) return false;
  type("Text11", po);
  return click("Command5");
}

// Pastes the text into a box of the check window, as a user would.
void Paste(CheckWindow& window, const char* box, const char* text) {
  auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
  if (edit == nullptr) return;
  edit->selectAll();
  edit->insert(QString::fromLatin1(text));
}

// Opens the check window of the form at the given size (its minimum when empty), on the
// given page of its tabs, with what `typed` pastes into its boxes, and saves its picture.
bool Grab(Form1& form, const QString& path, QSize size = {}, int page = 0,
          std::initializer_list<Typed> typed = {}) {
  CheckOpener* opener = form.findChild<CheckOpener*>();
  if (opener == nullptr) return false;
  opener->OpenCheck();
  CheckWindow* window = opener->Window();
  if (window == nullptr) return false;
  window->resize(size.isValid() ? size : window->minimumSize());
  for (const Typed& box : typed) Paste(*window, box.box, box.text);
  if (auto* pages = window->findChild<QTabWidget*>(QStringLiteral("pages")); pages != nullptr) {
    pages->setCurrentIndex(page);
  }
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return false;
  QTest::qWait(200);  // the tables refit their rows in a queued call
  // The tuning's figures come from another thread.
  if (auto* tuning = window->findChild<brevanto::ui::TuningPanel*>();
      tuning != nullptr && page == 2) {
    if (!QTest::qWaitFor([tuning] { return tuning->ShowsFigures(); }, 5000)) return false;
    QTest::qWait(100);
  }
  const bool saved = window->grab().save(path);
  std::fprintf(stderr, "%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(path),
               window->width(), window->height());
  window->close();
  return saved;
}

// The Smith chart's panel of the check window, beside it the tuning, after `set_up` has
// clicked and typed there as a user would.
template <class SetUp>
bool GrabSmith(Form1& form, const QString& path, const SetUp& set_up) {
  auto* opener = form.findChild<CheckOpener*>();
  if (opener == nullptr) return false;
  opener->OpenCheck();
  CheckWindow* window = opener->Window();
  if (window == nullptr) return false;
  window->resize(1180, 860);
  if (auto* pages = window->findChild<QTabWidget*>(QStringLiteral("pages")); pages != nullptr) {
    pages->setCurrentIndex(0);
  }
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return false;
  QWidget* panel = window->findChild<QWidget*>(QStringLiteral("smithPanel"));
  if (panel == nullptr) return false;
  set_up(*window);
  QTest::qWait(400);  // the trimmers' ranges come when the edits pause
  const bool saved = panel->grab().save(path);
  std::fprintf(stderr, "%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(path),
               panel->width(), panel->height());
  window->close();
  return saved;
}

// The screen with the main window after the typical use, PREFIX-main.png, then with the
// check window opened over it, PREFIX-check.png, on its second page, PREFIX-parts.png, and on
// its third, PREFIX-tuning.png;
// each window where it opens.
bool GrabScreen(const QString& prefix) {
  Form1 form;
  form.show();
  if (!Use(form, {{"Text9", "144"}, {"Text1", "5.5"}, {"Text4", "-118"}}, "10")) return false;
  const auto grab = [](QWidget& window, const QString& path) {
    QTest::qWait(500);  // the tables refit their rows in a queued call; the screen repaints
    QScreen* screen = window.screen();
    const bool saved = screen->grabWindow(0).save(path);
    const QRect frame = window.frameGeometry();
    std::fprintf(stderr, "%s %s: screen %dx%d, window %dx%d+%d+%d\n",
                 saved ? "wrote" : "could not write", qPrintable(path), screen->size().width(),
                 screen->size().height(), frame.width(), frame.height(), frame.x(), frame.y());
    return saved;
  };
  if (!QTest::qWaitForWindowExposed(&form) || !grab(form, prefix + "-main.png")) return false;
  CheckOpener* opener = form.findChild<CheckOpener*>();
  if (opener == nullptr) return false;
  opener->OpenCheck();
  CheckWindow* window = opener->Window();
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return false;
  bool saved = grab(*window, prefix + "-check.png");
  if (auto* pages = window->findChild<QTabWidget*>(QStringLiteral("pages")); pages != nullptr) {
    pages->setCurrentIndex(1);
    saved = grab(*window, prefix + "-parts.png") && saved;
    pages->setCurrentIndex(2);
    auto* tuning = window->findChild<brevanto::ui::TuningPanel*>();
    saved = tuning != nullptr &&
            QTest::qWaitFor([tuning] { return tuning->ShowsFigures(); }, 5000) &&
            grab(*window, prefix + "-tuning.png") && saved;
  }
  window->close();
  return saved;
}

template <class T>
T* In(QWidget& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool whole_screen = argc == 3 && QByteArray(argv[1]) == "--screen";
  if (argc != 2 && !whole_screen) {
    std::fprintf(stderr, "usage: brevanto-screenshots FOLDER | --screen PREFIX\n");
    return 2;
  }
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  // The pictures show the start-up boxes of the parts as built, never what a user kept.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  if (whole_screen) return GrabScreen(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QSize roomy(1180, 860);
  bool ok = true;
  {
    Form1 form;
    form.show();
    ok = Use(form, {{"Text9", "144"}, {"Text1", "5.5"}, {"Text4", "-118"}}, "10") &&
         Grab(form, folder.filePath(QStringLiteral("check-window.png")), roomy) &&
         Grab(form, folder.filePath(QStringLiteral("check-window-parts.png")), roomy, 1) &&
         Grab(form, folder.filePath(QStringLiteral("check-window-tuning.png")), roomy, 2) &&
         Grab(form, folder.filePath(QStringLiteral("check-window-minimum.png"))) &&
         Grab(form, folder.filePath(QStringLiteral("check-window-tuning-minimum.png")), QSize(),
              2) &&
         // A measured Qu beyond the doubles and a wire of 0: the figures they feed greyed.
         Grab(form, folder.filePath(QStringLiteral("check-window-refused.png")), roomy, 1,
              {{"qu_l", "1e999"}, {"filo_rfc", "0"}});
    // The window stays open between the pictures: each sets every choice it shows.
    const auto choose = [](QWidget& window, bool whole, bool admittance, bool spread) {
      In<QPushButton>(window, "resetTuning")->click();
      In<QPushButton>(window, "smithWhole")->setChecked(whole);
      In<QCheckBox>(window, "smithAdmittance")->setChecked(admittance);
      In<QCheckBox>(window, "smithSpread")->setChecked(spread);
    };
    ok = ok && GrabSmith(form, folder.filePath(QStringLiteral("smith-chart-zoomed.png")),
                         [&choose](QWidget& window) {
                           choose(window, false, false, false);
                           // The keyboard's reading at P4, the match.
                           QWidget* chart = In<QWidget>(window, "smithChart");
                           chart->setFocus(Qt::TabFocusReason);
                           QTest::keyClick(chart, Qt::Key_End);
                         });
    ok = ok && GrabSmith(form, folder.filePath(QStringLiteral("smith-chart-whole.png")),
                         [&choose](QWidget& window) { choose(window, true, true, false); });
    ok = ok && GrabSmith(form, folder.filePath(QStringLiteral("smith-chart-spread.png")),
                         [&choose](QWidget& window) { choose(window, false, false, true); });
    // A transistor 20 % above in RL with 15 % less CL, C1 turned to 58 pF and C2 to 40: the
    // exact tuning moves, and C2 leaves its trimmer's range.
    ok = ok && GrabSmith(form, folder.filePath(QStringLiteral("smith-chart-tuning.png")),
                         [&choose](QWidget& window) {
                           choose(window, false, false, true);
                           In<QDoubleSpinBox>(window, "rlFactor")->setValue(1.2);
                           In<QDoubleSpinBox>(window, "clFactor")->setValue(0.85);
                           In<QDoubleSpinBox>(window, "c1Set")->setValue(58);
                           In<QDoubleSpinBox>(window, "c2Set")->setValue(40);
                         });
    // f changed and "Dimensiona" clicked, C1 and C2 not yet: one line, both pages kept.
    auto* f = qobject_cast<QLineEdit*>(form.Control(QStringLiteral("Text9")));
    f->setText(QStringLiteral("150"));
    const brevanto::MessageBoxCatcher catcher(&form);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(form.Control(QStringLiteral("Command1"))),
                      Qt::LeftButton);
    ok = ok && Grab(form, folder.filePath(QStringLiteral("check-window-stale.png")), roomy, 1,
                    {{"qu_l", ""}, {"filo_rfc", "0.5"}});
  }
  {
    // A band box refused: the charts and the tuning's figures, of the last good band, greyed.
    Form1 form;
    form.show();
    ok = Use(form, {{"Text9", "144"}, {"Text1", "5.5"}, {"Text4", "-118"}}, "10") &&
         Grab(form, folder.filePath(QStringLiteral("check-window-band-refused.png")), roomy, 0,
              {{"bandFrom", "142,5"}}) &&
         Grab(form, folder.filePath(QStringLiteral("check-window-tuning-band-refused.png")), roomy,
              2, {{"bandFrom", "142,5"}}) &&
         ok;
  }
  {
    Form1 form;
    form.show();
    ok = Use(form, {{"Text9", "144"}, {"Text1", "0.5"}, {"Text4", "0"}}, "1000") &&
         Grab(form, folder.filePath(QStringLiteral("check-window-odd.png")), roomy) && ok;
  }
  {
    // The harmonic filter after the match, over 144 to 146 MHz: its own page, and the first
    // page, whose figures are then the chain's.
    brevanto::FilterTexts filter = brevanto::InitialFilterTexts();
    std::string on(1, '1');  // not = "1": gcc 12 warns falsely on that assignment
    filter[static_cast<std::size_t>(brevanto::FilterInputField::kOn)].swap(on);
    brevanto::ui::StoreFilterTexts(filter);
    Form1 form;
    form.show();
    ok = Use(form, {{"Text9", "144"}, {"Text1", "5.5"}, {"Text4", "-118"}}, "10") &&
         Grab(form, folder.filePath(QStringLiteral("check-window-filter.png")), QSize(1180, 1000),
              3, {{"bandFrom", "144"}, {"bandTo", "146"}}) &&
         Grab(form, folder.filePath(QStringLiteral("check-window-chain.png")), roomy, 0,
              {{"bandFrom", "144"}, {"bandTo", "146"}}) &&
         ok;
  }
  return ok ? 0 : 1;
}
