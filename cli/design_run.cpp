// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/design_run.h"

#include "commands/match_capacitors_command.h"
#include "commands/peak_swing_command.h"
#include "commands/size_choke_and_inductor_command.h"
#include "views/design_from_fields.h"

namespace brevanto::cli {

namespace {

// Runs one click; false when it showed a message, which is then kept.
bool Click(void (*command)(FormFields&), DesignRun& run) {
  command(run.fields);
  if (run.fields.Messages().empty()) return true;
  run.message = run.fields.Messages().front();
  return false;
}

bool RunClicks(const DesignInput& input, DesignRun& run) {
  if (input.SizesChokeAndInductor() && !Click(SizeChokeAndInductorCommand, run)) return false;
  if (!Click(MatchCapacitorsCommand, run)) return false;
  return !input.ComputesPeakSwing() || Click(PeakSwingCommand, run);
}

}  // namespace

DesignRun RunDesign(const DesignInput& input, const std::optional<check::Band>& band,
                    const std::string& separator) {
  DesignRun run;
  run.fields.SelectModel(input.model);
  run.fields.SetDecimalSeparator(separator);
  for (std::size_t i = 0; i < kBoxOptions.size(); ++i) {
    if (input.texts[i])
      run.fields.SetText(BoxControl(kBoxOptions[i], input.model), *input.texts[i]);
  }
  const bool all_clicks_done = RunClicks(input, run);

  DesignReading reading = DesignFromFields(run.fields);
  if (!reading) return run;
  // Part stress only for a Po that "Calcola Vce e Ic" took without a message.
  if (!all_clicks_done || !input.ComputesPeakSwing()) reading.design.po.reset();
  run.design = reading.design;
  run.band = band ? *band : check::DefaultBand(reading.design.f);
  run.check = check::RunCheck(*run.design, run.band);
  return run;
}

}  // namespace brevanto::cli
