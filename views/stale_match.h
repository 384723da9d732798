// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line that stands for every figure of the check when C1 and C2 shown were calculated
// from other texts than those shown now: it names what changed, with the texts then and
// now, and the button that brings C1 and C2 up to date. The check window, the design
// sheet and brevanto-cli show this one line.
#include <string>

#include "commands/result_records.h"

namespace brevanto {

class FormFields;

// Boxes named in the line at most; more changes end the list with "…".
inline constexpr std::size_t kStaleChangesShown = 3;

// For C1 and C2 that do not belong to the texts shown: "C1 e C2 sono stati calcolati con
// altri valori (f era 144, ora 150; …): premere "Calcola C1 e C2"". A model switch stands
// first in the list, as "modello era parallelo, ora serie". C1 and C2 that no command
// calculated, or that no longer show what it wrote, get the line asking to calculate them.
std::string StaleMatchLine(const MatchBelonging& belonging, const FormFields& form);

}  // namespace brevanto
