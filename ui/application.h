// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's QApplication. The program reads no command line, so Qt is given the
// program's name alone: its own options (-style, -reverse, -geometry, -title ...) would
// otherwise change the window. The platform's environment (QT_QPA_PLATFORM, the scaling
// variables) stays the platform's.
#include <QApplication>

namespace brevanto::ui {

namespace detail {
// The argument list Qt keeps a reference to for the application's life, so it is made
// before the QApplication base and lives as long.
struct ProgramNameOnly {
  explicit ProgramNameOnly(char* program_name) : argv{program_name, nullptr} {}
  int argc = 1;
  char* argv[2];
};
}  // namespace detail

class Application final : private detail::ProgramNameOnly, public QApplication {
 public:
  // program_name is argv[0]; every other argument is left unread.
  explicit Application(char* program_name);
};

}  // namespace brevanto::ui
