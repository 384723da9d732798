// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet_file.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <memory>

#include "cli/process_guards.h"
#include "pictures/qt_italian.h"
#include "sheet/design_sheet.h"
#include "views/check_view.h"

namespace brevanto::cli {

namespace {

// The application object for the sheet's fonts and charts, when the program has none. It
// always draws offscreen: another platform would need a display (xcb aborts without one)
// or draw no text (minimal), and a page needs neither.
std::unique_ptr<QApplication> SheetApplication() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "brevanto-cli";
  static char* argv[] = {name, nullptr};
  auto application = std::make_unique<QApplication>(argc, argv);
  InstallQtItalian();
  return application;
}

}  // namespace

std::optional<std::string> MakeSheetPage(const DesignRun& run, std::string& page) {
  CheckView view = CheckViewFromFields(run.fields, run.records, run.band, run.build, run.filter);
  if (!view) return view.gap;
  // From a shell there is no button to press: the line names the option.
  if (view.stress_gap == kNoPowerLine) view.stress_gap = kNoPowerOptionLine;
  if (view.build.losses_gap == kNoPowerLine) view.build.losses_gap = kNoPowerOptionLine;
  if (run.tuning) {
    view.tuning = TuningPageOf(*run.design, run.tuning_inputs, *run.tuning, view.separator);
  }
  // Fontconfig writes its own complaints (a configuration it cannot read) to standard error.
  const QuietStandardError quiet;
  const std::unique_ptr<QApplication> application = SheetApplication();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!sheet::WriteDesignSheet(view, QDate::currentDate(), buffer)) {
    return "la pagina non si è potuta comporre";
  }
  page = buffer.data().toStdString();
  return std::nullopt;
}

}  // namespace brevanto::cli
