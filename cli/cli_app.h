// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// brevanto-cli from its arguments to its exit status, with the streams passed in.
#include <iosfwd>
#include <string>

#include <QStringList>

namespace brevanto::cli {

enum ExitStatus : int {
  kDone = 0,
  kWindowMessage = 1,  // a message of the window, or a batch row with one
  kUsageError = 2,
  kFileError = 3,  // a CSV that cannot be read, a file that cannot be written
};

struct Streams {
  bool in_closed;  // standard input was closed when the program started
  std::ostream& out;
  std::ostream& err;
};

// arguments[0] is the program. locale_separator: the decimal separator the report and the
// window's Vce and Ic show; the JSON and the CSV always use ".".
int RunCli(const QStringList& arguments, const std::string& locale_separator, Streams streams);

}  // namespace brevanto::cli
