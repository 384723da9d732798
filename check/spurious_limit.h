// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spurious-emission limit L(Po), in dB below the carrier, at the design frequency.
#include <optional>

#include "check/design.h"

namespace brevanto::check {

// ITU (Radio Regulations, Appendix 3): above 30 MHz min(43 + 10·log10 Po, 70), at or below
// min(43 + 10·log10 Po, 50). USA (47 CFR 97.307): from 30 to 225 MHz 60 for Po > 25 W, else
// 10·log10(Po/S) with S = max(10⁻⁵, min(2.5·10⁻⁵, Po·10⁻⁴)) W; below 30 MHz 43; above 225 MHz
// no number. A typed limit is its number. ITU and USA need Po > 0.
std::optional<double> SpuriousLimitDbc(const SpuriousLimit& limit, double f_mhz,
                                       std::optional<double> po);

// The limit as a level: L below Po, in dBm.
std::optional<double> SpuriousLimitDbm(double limit_dbc, std::optional<double> po);

}  // namespace brevanto::check
