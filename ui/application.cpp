// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "pictures/qt_italian.h"

namespace brevanto::ui {

// Hands Qt a one-entry argument list, then, once the QApplication base exists, names the
// application and calls InstallQtItalian.
Application::Application(char* program_name)
    : ProgramNameOnly(program_name), QApplication(ProgramNameOnly::argc, ProgramNameOnly::argv) {
  setApplicationName(QStringLiteral("Brevanto"));
  setDesktopFileName(QStringLiteral(BREVANTO_APP_ID));
  InstallQtItalian();
}

}  // namespace brevanto::ui
