// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevanto {

class FormFields;

// "Calcola C1 e C2" (Command2): Req + jXeq, the C1 and C2 of a conjugate match to Ro
// and the forward impedance R + jX as a check, all with a point for the decimal separator;
// or, when no match exists, the six labels emptied and one message.
void MatchCapacitorsCommand(FormFields& form);

}  // namespace brevanto
