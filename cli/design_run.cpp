// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/design_run.h"

#include "check/network.h"
#include "commands/clicks.h"
#include "views/design_from_fields.h"
#include "views/tuning_inputs.h"

namespace brevanto::cli {

namespace {

// Runs one click of the window's table of clicks; false when it showed a message, which
// is then kept.
bool Press(std::string_view control, DesignRun& run) {
  RunClick(*FindClick(control), run.fields, run.records);
  if (run.fields.Messages().empty()) return true;
  run.message = run.fields.Messages().front();
  return false;
}

bool RunClicks(const DesignInput& input, DesignRun& run) {
  if (input.SizesChokeAndInductor() && !Press("Command1", run)) return false;
  if (!Press("Command2", run)) return false;
  return !input.ComputesPeakSwing() || Press("Command5", run);
}

// The tuning of the checked design, unless its grid would be too large or its band is not
// valid, which the run then says.
void RunTuningOf(const DesignInput& input, DesignRun& run) {
  run.tuning_inputs = ReadTuningOptions(input, false).values;
  run.tuning_refusal = GridRefusal(*run.design, run.band, run.tuning_inputs);
  if (run.tuning_refusal) return;
  if (!check::IsValidBand(run.band)) {
    run.tuning_gap = std::string(kBandNotValid);
    return;
  }
  run.tuning = tuning::RunTuning(*run.design, run.band, run.tuning_inputs, input.tuning_threads);
}

}  // namespace

DesignRun RunDesign(const DesignInput& input, const std::optional<check::Band>& band,
                    const std::string& separator) {
  DesignRun run;
  run.fields.SelectModel(input.model);
  run.fields.SetDecimalSeparator(separator);
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (kOptions[i].kind == OptionKind::Box && input.texts[i]) {
      run.fields.SetText(BoxControl(kOptions[i], input.model), *input.texts[i]);
    }
  }
  const bool all_clicks_done = RunClicks(input, run);

  DesignReading reading = DesignFromFields(run.fields);
  if (!reading) return run;
  // Part stress only for a Po that "Calcola Vce e Ic" took without a message.
  if (!all_clicks_done || !input.ComputesPeakSwing()) reading.design.po.reset();
  const BuildOptions options = ReadBuildOptions(input, false);
  run.build = options.values;
  run.filter = options.filter;
  ApplyBuildValues(run.build, reading.design);
  ApplyFilterValues(options.filter, reading.design);
  run.design = reading.design;
  run.band = band ? *band : check::DefaultBand(reading.design.f);
  check::PrepareNetwork(*run.design, run.band);
  run.check = check::RunCheck(*run.design, run.band);
  if (input.tuning) RunTuningOf(input, run);
  return run;
}

}  // namespace brevanto::cli
