// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevanto {

// How the transistor's manufacturer gives its output impedance: RL in parallel with CL
// (plus a series collector inductance Ls), or RL in series with XL.
enum class TransistorModel { ParallelModel, SeriesModel };

}  // namespace brevanto
