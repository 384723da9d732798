// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Γ at the collector over the band on polar axes: |Γ| from 0 at the centre to 1 at the
// rim, its angle in degrees with 0° to the right and positive (inductive) angles upwards,
// circles of constant VSWR 1.5, 2 and 3, and the design frequency marked. Not a Smith
// chart: Γ is referred to the transistor's own impedance, which changes with frequency,
// so arcs of constant r and x would mislead.
#include <QPolarChart>
#include <memory>

#include "check/check_report.h"

namespace brevanto::charts {

std::unique_ptr<QPolarChart> ReflectionChart(const check::CheckReport& report, double f);

// |Γ| = (VSWR − 1) / (VSWR + 1).
double ReflectionForVswr(double vswr);

}  // namespace brevanto::charts
