// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two charts of the check as one line each, for those who cannot see them (a screen
// reader reads it as the chart's description): the band with its edges and points, the
// figure at the design frequency, and the worst figure in the band with where it lies.
#include <string>

#include "views/check_view.h"

namespace brevanto {

// "Perdita di ritorno da 136,8 a 151,2 MHz in 21 punti; a f: 55,31 dB; la minima nella
// banda: 17,95 dB a 151,2 MHz". Empty for a view with a gap.
std::string ReturnLossSummary(const CheckView& view);

// "Γ al collettore da 136,8 a 151,2 MHz in 21 punti, con i cerchi di ROS 1,5, 2 e 3; |Γ| a
// f: 0,0017; il massimo nella banda: 0,1265 a 151,2 MHz". Empty for a view with a gap.
std::string ReflectionSummary(const CheckView& view);

}  // namespace brevanto
