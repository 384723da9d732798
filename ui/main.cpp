// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto: the window, and nothing else; the program ends when the window closes or
// "Esci" is clicked.
#include "ui/application.h"
#include "ui/form1.h"

int main(int, char** argv) {
  brevanto::ui::Application app(argv[0]);
  brevanto::ui::Form1 window;
  window.show();
  return QApplication::exec();
}
