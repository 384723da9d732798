// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevanto {

class FormFields;

// "Azzera" (Command3): empties every input box but Ls (Text10) and every result label,
// in both models. The start-up texts are not restored: Ro and Lpar become empty too.
void ResetCommand(FormFields& form);

}  // namespace brevanto
