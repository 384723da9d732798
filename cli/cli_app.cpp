// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_app.h"

#include <ostream>

#include <sys/stat.h>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/design_run.h"
#include "cli/help_text.h"
#include "cli/json_report.h"
#include "cli/output_targets.h"
#include "cli/quoted_text.h"
#include "cli/sheet_file.h"
#include "cli/terminal_report.h"
#include "formats/file_io.h"
#include "formats/spice_netlist.h"
#include "formats/touchstone.h"

namespace brevanto::cli {

namespace {

using formats::InputFile;
using formats::WriteWholeFile;

// Goes before errors about options and files on standard error. A design's own message,
// run.message, is printed without it.
constexpr const char* kProgram = "brevanto-cli: ";

// Hands back the exit status it reports, so a caller can print and leave in one return statement.
// The text must come without a newline, because the hint at --help is added on the same line.
int UsageError(const std::string& error, std::ostream& err) {
  err << kProgram << error << " (uso: brevanto-cli --help)\n";
  return kUsageError;
}

// Whether the input is the very file standard output appends to (`--csv x.csv >> x.csv`):
// the batch would read its own rows until the disk is full.
bool IsStandardOutputsFile(int descriptor) {
  struct stat input {};
  struct stat output {};
  // Device and inode together identify the file, so the same file reached by another path or a
  // link is still caught. Anything but a regular file is let through, such as a terminal that
  // serves as both input and output. If either fstat fails, the answer is false and the batch goes
  // on.
  return ::fstat(descriptor, &input) == 0 && ::fstat(1, &output) == 0 && S_ISREG(input.st_mode) &&
         input.st_dev == output.st_dev && input.st_ino == output.st_ino;
}

// plan.csv_path must be set, as it is dereferenced without a test; ReadCommandLine gives
// Action::Batch only when it is.
int RunBatchFile(const Plan& plan, Streams streams) {
  const InputFile file(*plan.csv_path, Quoted(*plan.csv_path), streams.in_closed);
  if (file.Error()) {
    streams.err << kProgram << *file.Error() << "\n";
    return kFileError;
  }
  // Has to come before RunBatch, which writes the first rows to standard output.
  if (IsStandardOutputsFile(file.Descriptor())) {
    return UsageError(Quoted(*plan.csv_path) + " è anche il file dello standard output",
                      streams.err);
  }
  const BatchOutcome batch = RunBatch(file.Source(), streams.out, plan.band, BatchThreads(),
                                      [&file] { file.StopReading(); });
  // An input that fails part way outranks the rows' messages: the status is 3 even when an earlier
  // row had one, which alone would give 1.
  if (batch.error) {
    streams.err << kProgram << file.Named(*batch.error) << "\n";
    return kFileError;
  }
  return batch.any_message ? kWindowMessage : kDone;
}

// The content of an exported file, or why it cannot be made (the file not named).
std::optional<std::string> MakeExport(option::Index option, const DesignRun& run,
                                      std::string& content) {
  // The sheet is made before the band is tested, so a band that is not valid refuses only the
  // other two exports here.
  if (option == option::kSheet) return MakeSheetPage(run, content);
  if (!check::IsValidBand(run.band)) return std::string(kBandNotValid);
  // Whatever is neither kSheet nor kSpice ends up as Touchstone, so a new kind of export needs its
  // own branch. Both writers dereference run.design, which must be set by now.
  const std::optional<std::string> text = option == option::kSpice
                                              ? formats::SpiceNetlist(*run.design, run.band)
                                              : formats::Touchstone(*run.design, run.band);
  if (!text) return "con questi valori un numero del file non sarebbe finito";
  content = *text;
  return std::nullopt;
}

// The asked-for exports of a checked design; false when one could not be written.
bool WriteExports(const OutputTargets& targets, const DesignRun& run, Streams streams) {
  bool written = true;
  for (const OutputTarget& target : targets.targets) {
    std::string content;
    // The whole content is made before the target is touched, so a refused export never reaches
    // WriteWholeFile. One failure does not stop the loop: the remaining targets are still tried,
    // and the result stays false.
    if (const std::optional<std::string> why = MakeExport(target.option, run, content)) {
      streams.err << kProgram << Quoted(target.path) << " non scritto: " << *why << "\n";
      written = false;
      continue;
    }
    switch (target.kind) {
      case TargetKind::StandardOutput: streams.out << content; break;
      case TargetKind::StandardError: streams.err << content; break;
      case TargetKind::File:
        if (const std::optional<std::string> error =
                WriteWholeFile(target.path, Quoted(target.path), content)) {
          streams.err << kProgram << *error << "\n";
          written = false;
        }
        break;
    }
  }
  return written;
}

int RunOneDesign(const Plan& plan, const OutputTargets& targets,
                 const std::string& locale_separator, Streams streams) {
  const std::string separator = plan.json ? "." : locale_separator;
  const DesignRun run = RunDesign(plan.input, plan.band, separator);
  if (run.tuning_refusal) {
    return UsageError(
        OptionSpelling(kOptions[option::kTuningLevels], false) + ": " + *run.tuning_refusal,
        streams.err);
  }
  // The report first: it stays whatever becomes of the files, even a fatal end.
  if (plan.json) {
    streams.out << JsonReport(run) << "\n";
  } else {
    // When an export goes to standard output the report is left out, so that the two texts do not
    // mix.
    if (!targets.TakesStandardOutput()) streams.out << TerminalReport(run, separator);
    if (run.message) streams.err << *run.message << "\n";
  }
  streams.err.flush();
  // Without a check there is nothing to export. A failed export outranks the design's message:
  // with both, the status is 3, not 1.
  if (run.check && !WriteExports(targets, run, streams)) return kFileError;
  return run.message ? kWindowMessage : kDone;
}

}  // namespace

// Only Action::Design leaves the switch; the other actions return from it with their status.
int RunCli(const QStringList& arguments, const std::string& locale_separator, Streams streams) {
  const CommandLine line = ReadCommandLine(arguments);
  switch (line.action) {
    case Action::UsageError: return UsageError(line.error, streams.err);
    case Action::Help: streams.out << HelpText(); return kDone;
    case Action::Version: streams.out << "brevanto-cli " << BREVANTO_VERSION << "\n"; return kDone;
    case Action::Batch: return RunBatchFile(line.plan, streams);
    case Action::Design: break;
  }
  // Targets are resolved before the design is run, so a refused choice of outputs ends with status
  // 2 and no report.
  const OutputTargets targets = ResolveOutputTargets(line.plan);
  if (targets.error) return UsageError(*targets.error, streams.err);
  return RunOneDesign(line.plan, targets, locale_separator, streams);
}

}  // namespace brevanto::cli
