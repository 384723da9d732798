// SPDX-License-Identifier: GPL-3.0-or-later
// Each command as a click runs it: on a FieldTable holding the worked example, records
// cleared before each click as the scenario driver does, so the table stays its size.
#include <benchmark/benchmark.h>

#include "commands/field_table.h"
#include "commands/match_capacitors_command.h"
#include "commands/peak_swing_command.h"
#include "commands/reset_command.h"
#include "commands/size_choke_and_inductor_command.h"

namespace brevanto {
namespace {

FieldTable Stage() {
  FieldTable table;
  for (auto [control, text] : {std::pair{"Text9", "144"},
                               {"Text1", "5.5"},
                               {"Text4", "-118"},
                               {"Text7", "42.6"},
                               {"Text8", "50"},
                               {"Text11", "10"},
                               {"Label31", "27.4E+00"},
                               {"Label32", "57.2E+00"}}) {
    table.SetText(control, text);
  }
  return table;
}

template <void (*Command)(FormFields&)>
void BM_Command(benchmark::State& state) {
  FieldTable table = Stage();
  for (auto _ : state) {
    table.ClearRecords();
    Command(table);
  }
  if (!table.Messages().empty()) state.SkipWithError(table.Messages().front().c_str());
}
BENCHMARK(BM_Command<SizeChokeAndInductorCommand>)->Name("Command1/SizeChokeAndInductorCommand");
BENCHMARK(BM_Command<MatchCapacitorsCommand>)->Name("Command2/MatchCapacitorsCommand");
BENCHMARK(BM_Command<PeakSwingCommand>)->Name("Command5/PeakSwingCommand");
BENCHMARK(BM_Command<ResetCommand>)->Name("Command3/ResetCommand");

}  // namespace
}  // namespace brevanto
