// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clicks that reach the commands, by control name: the three calculation buttons,
// "Azzera", and the two model options. The window connects its buttons from this table;
// the scenario driver and the fuzzer run a FieldTable through it. "Esci" is not here: it
// closes the window and runs no command.
#include <array>
#include <string_view>

#include "calc/transistor_model.h"
#include "commands/match_capacitors_command.h"
#include "commands/peak_swing_command.h"
#include "commands/reset_command.h"
#include "commands/result_records.h"
#include "commands/size_choke_and_inductor_command.h"

namespace brevanto {

class FieldTable;

struct Click {
  std::string_view control;
  // The command a button runs; null for an option button, which selects a model.
  void (*command)(FormFields&);
  TransistorModel model;  // the model an option button selects
};

// Kept in this order: the fuzzer's input names a click by its index here.
inline constexpr std::array<Click, 6> kClicks{{
    {"Option1", nullptr, TransistorModel::ParallelModel},
    {"Command1", SizeChokeAndInductorCommand, {}},
    {"Command2", MatchCapacitorsCommand, {}},
    {"Command3", ResetCommand, {}},
    {"Option2", nullptr, TransistorModel::SeriesModel},
    {"Command5", PeakSwingCommand, {}},
}};

// The click on that control, or null when the control runs nothing.
const Click* FindClick(std::string_view control);

// A button's command over form, with every result label it writes noted in records: the
// texts the command read, or no record for a label it empties.
void RunCommand(const Click& click, FormFields& form, ResultRecords& records);

// The click on a table of texts: the button's command, or the option's model selected.
void RunClick(const Click& click, FieldTable& table, ResultRecords& records);
// The same with the command run over form, a FormFields in front of the table (one that
// watches what the command does, say); an option still selects the table's model.
void RunClick(const Click& click, FieldTable& table, FormFields& form, ResultRecords& records);
// The same for a caller that keeps no records.
void RunClick(const Click& click, FieldTable& table);
void RunClick(const Click& click, FieldTable& table, FormFields& form);

}  // namespace brevanto
