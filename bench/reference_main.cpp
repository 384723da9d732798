// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-bench-reference: the reference window alone, in a program that links Qt Widgets
// and nothing else, started beside the built brevanto to weigh what the window costs.
#include <QApplication>

#include "reference_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::unique_ptr<QWidget> window = brevanto::bench::MakeReferenceWindow();
  window->show();
  return QApplication::exec();
}
