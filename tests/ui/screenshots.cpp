// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the check window's pictures for docs/: the real Form1, typed into and clicked as a
// user would, then its check window grabbed into PNG files. Run by docs/screenshots.sh,
// which also renders the design sheet.
//   brevanto-screenshots FOLDER
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "message_box_catcher.h"
#include "ui/check_opener.h"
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

// Opens the check window of the form at the given size (its minimum when empty), on the
// given page of its tabs, and saves its picture.
bool Grab(Form1& form, const QString& path, QSize size = {}, int page = 0) {
  CheckOpener* opener = form.findChild<CheckOpener*>();
  if (opener == nullptr) return false;
  opener->OpenCheck();
  CheckWindow* window = opener->Window();
  if (window == nullptr) return false;
  window->resize(size.isValid() ? size : window->minimumSize());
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: brevanto-screenshots FOLDER\n");
    return 2;
  }
  QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
  // The pictures show the start-up boxes of the parts as built, never what a user kept.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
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
         Grab(form, folder.filePath(QStringLiteral("check-window-minimum.png")));
  }
  {
    Form1 form;
    form.show();
    ok = Use(form, {{"Text9", "144"}, {"Text1", "0.5"}, {"Text4", "0"}}, "1000") &&
         Grab(form, folder.filePath(QStringLiteral("check-window-odd.png")), roomy) && ok;
  }
  return ok ? 0 : 1;
}
