// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Return loss in dB against frequency in MHz over the band, with the design frequency
// marked: how far from the match the network drifts across the band.
#include <QChart>
#include <memory>

#include "check/check_report.h"

namespace brevanto::charts {

// Figures in the user's locale. A point where the return loss is absent (a perfect match,
// or a transistor model that delivers no power there) breaks the line.
std::unique_ptr<QChart> ReturnLossChart(const check::CheckReport& report, double f);

}  // namespace brevanto::charts
