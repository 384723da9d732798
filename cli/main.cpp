// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-cli: the window's three calculations and the design check from a shell.
#include <array>
#include <new>
#include <ostream>
#include <system_error>

#include <QLocale>
#include <QStringList>

#include "cli/argument_bytes.h"
#include "cli/cli_app.h"
#include "cli/process_guards.h"
#include "cli/standard_streams.h"
#include "formats/file_writer.h"

namespace {

// Apart from main, so that its streams' buffers are on the stack only once main has made
// sure there is room for them.
[[gnu::noinline]] int Run(int argc, char** argv) {
  const std::array<bool, 3> closed = brevanto::cli::ReserveStandardDescriptors();
  brevanto::cli::DescriptorBuffer out_buffer(1, closed[1]);
  brevanto::cli::DescriptorBuffer err_buffer(2, closed[2]);
  std::ostream out(&out_buffer);
  std::ostream err(&err_buffer);
  brevanto::cli::GuardProcess(out_buffer);
  int status = brevanto::cli::kFileError;
  // Out of memory or of threads, the run ends with one line: what is written stays whole.
  try {
    const QStringList arguments = brevanto::cli::ArgumentList(argc, argv);
    const std::string separator = QLocale().decimalPoint().toStdString();
    status = brevanto::cli::RunCli(arguments, separator, {closed[0], out, err});
  } catch (const std::bad_alloc&) {
    err << "brevanto-cli: memoria esaurita\n";
  } catch (const std::system_error& error) {
    err << "brevanto-cli: " << brevanto::formats::SystemReason(error.code().value()) << "\n";
  }
  return brevanto::cli::FinishStandardStreams(status, out_buffer, err_buffer, err);
}

}  // namespace

int main(int argc, char** argv) {
  if (!brevanto::cli::EnsureStack()) return brevanto::cli::kFileError;
  return Run(argc, argv);
}
