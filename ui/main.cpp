// brevanto: the window, and nothing else; the program ends when the window closes or
// "Esci" is clicked.
#include <QApplication>

#include "ui/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Brevanto"));
  QGuiApplication::setDesktopFileName(QStringLiteral(BREVANTO_APP_ID));
  brevanto::ui::Form1 window;
  window.show();
  return QApplication::exec();
}
