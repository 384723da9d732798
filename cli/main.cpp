// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-cli: the window's three calculations and the design check from a shell.
#include <iostream>

#include <QLocale>
#include <QStringList>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const std::string separator = QLocale().decimalPoint().toStdString();
  const int status = brevanto::cli::RunCli(arguments, separator, {std::cin, std::cout, std::cerr});
  std::cout.flush();
  return status;
}
