// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_app.h"

#include <ostream>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/design_run.h"
#include "cli/help_text.h"
#include "cli/json_report.h"
#include "cli/sheet_file.h"
#include "cli/terminal_report.h"
#include "formats/file_io.h"
#include "formats/spice_netlist.h"
#include "formats/touchstone.h"

namespace brevanto::cli {

namespace {

using formats::InputFile;
using formats::WriteWholeFile;

constexpr const char* kProgram = "brevanto-cli: ";

int RunBatchFile(const Plan& plan, Streams streams) {
  const InputFile file(*plan.csv_path, streams.in_closed);
  if (file.Error()) {
    streams.err << kProgram << *file.Error() << "\n";
    return kFileError;
  }
  const BatchOutcome batch = RunBatch(file.Source(), streams.out, plan.band, BatchThreads());
  if (batch.error) {
    streams.err << kProgram << file.Named(*batch.error) << "\n";
    return kFileError;
  }
  return batch.any_message ? kWindowMessage : kDone;
}

// The asked-for exports of a checked design; false when one could not be written.
bool WriteExports(const Plan& plan, const DesignRun& run, std::ostream& err) {
  bool written = true;
  const auto write = [&](const std::optional<std::string>& path, auto make_text) {
    if (!path) return;
    if (!check::IsValidBand(run.band)) {
      err << kProgram << "«" << *path << "» non scritto: la banda intorno a f non è valida\n";
      written = false;
      return;
    }
    const std::optional<std::string> text = make_text();
    if (!text) {
      err << kProgram << "«" << *path << "» non scritto: con questi valori un numero del file "
          << "non sarebbe finito\n";
      written = false;
      return;
    }
    if (const std::optional<std::string> error = WriteWholeFile(*path, *text)) {
      err << kProgram << *error << "\n";
      written = false;
    }
  };
  write(plan.spice_path, [&run] { return formats::SpiceNetlist(*run.design, run.band); });
  write(plan.touchstone_path,
        [&run] { return std::optional<std::string>(formats::Touchstone(*run.design, run.band)); });
  if (plan.sheet_path) {
    if (const std::optional<std::string> error = WriteSheetFile(*plan.sheet_path, run)) {
      err << kProgram << *error << "\n";
      written = false;
    }
  }
  return written;
}

int RunOneDesign(const Plan& plan, const std::string& locale_separator, Streams streams) {
  const std::string separator = plan.json ? "." : locale_separator;
  const DesignRun run = RunDesign(plan.input, plan.band, separator);
  const bool written = !run.check || WriteExports(plan, run, streams.err);
  if (plan.json) {
    streams.out << JsonReport(run) << "\n";
  } else {
    streams.out << TerminalReport(run, separator);
    if (run.message) streams.err << *run.message << "\n";
  }
  if (!written) return kFileError;
  return run.message ? kWindowMessage : kDone;
}

}  // namespace

int RunCli(const QStringList& arguments, const std::string& locale_separator, Streams streams) {
  const CommandLine line = ReadCommandLine(arguments);
  switch (line.action) {
    case Action::UsageError:
      streams.err << kProgram << line.error << " (uso: brevanto-cli --help)\n";
      return kUsageError;
    case Action::Help: streams.out << HelpText(); return kDone;
    case Action::Version: streams.out << "brevanto-cli " << BREVANTO_VERSION << "\n"; return kDone;
    case Action::Batch: return RunBatchFile(line.plan, streams);
    case Action::Design: break;
  }
  return RunOneDesign(line.plan, locale_separator, streams);
}

}  // namespace brevanto::cli
