// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevanto {

class FormFields;

// "Dimensiona RFC e L" (Command1): sizes the choke and the series inductor from f and the
// transistor model and writes them, in nH with a point, into the RFC and L boxes, where the
// user may change them before the other two calculations read them.
void SizeChokeAndInductorCommand(FormFields& form);

}  // namespace brevanto
