// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet_file.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <memory>

#include "formats/file_io.h"
#include "pictures/qt_italian.h"
#include "sheet/design_sheet.h"
#include "views/check_view.h"

namespace brevanto::cli {

namespace {

using formats::WriteWholeFile;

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

std::optional<std::string> WriteSheetFile(const std::string& path, const DesignRun& run) {
  const CheckView view = CheckViewFromFields(run.fields, run.band, run.build);
  if (!view) return "«" + path + "» non scritto: " + view.gap;
  const std::unique_ptr<QApplication> application = SheetApplication();
  QBuffer page;
  page.open(QIODevice::WriteOnly);
  if (!sheet::WriteDesignSheet(view, QDate::currentDate(), page)) {
    return "«" + path + "» non scritto: la pagina non si è potuta comporre";
  }
  const QByteArray& bytes = page.data();
  return WriteWholeFile(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace brevanto::cli
