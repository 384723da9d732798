// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevanto {

class FormFields;

// "Calcola Vce e Ic" (Command5): the peak collector voltage and current for the output power
// Po, from the RFC and L boxes and the C1 and C2 results as the user sees them. Vce and Ic
// show the user's decimal separator, since nothing reads them back.
void PeakSwingCommand(FormFields& form);

}  // namespace brevanto
