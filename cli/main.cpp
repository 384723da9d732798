// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-cli: the window's three calculations and the design check from a shell.
#include <array>
#include <ostream>

#include <QLocale>
#include <QStringList>
#include <QtGlobal>

#include "cli/cli_app.h"
#include "cli/standard_streams.h"

namespace {

// Standard error carries the program's own lines only: one message, one usage line or one
// reason. Qt's warnings (a missing XDG_RUNTIME_DIR, a font not found) would break that.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  const std::array<bool, 3> closed = brevanto::cli::ReserveStandardDescriptors();
  qInstallMessageHandler(DropQtMessage);
  brevanto::cli::DescriptorBuffer out_buffer(1, closed[1]);
  brevanto::cli::DescriptorBuffer err_buffer(2, closed[2]);
  std::ostream out(&out_buffer);
  std::ostream err(&err_buffer);

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const std::string separator = QLocale().decimalPoint().toStdString();
  const int status = brevanto::cli::RunCli(arguments, separator, {closed[0], out, err});
  return brevanto::cli::FinishStandardStreams(status, out_buffer, err_buffer, err);
}
