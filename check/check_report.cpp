// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_report.h"

#include "check/network.h"

namespace brevanto::check {

namespace {

// Gathers the separate analyses of one design into a single report, preparing the network on a
// copy beforehand where that is needed. The supply and loss figures come last because they build
// on the part stress and the wound coils.
CheckReport RunPrepared(const Design& design, const Band& band) {
  CheckReport report;
  report.at_design = MatchAt(design, design.f);
  report.sweep = Sweep(design, band);
  report.harmonics = Harmonics(design);
  report.stress = Stress(design);
  report.coils = WindCoils(design);
  report.filter = FilterReportOf(design, band);
  if (report.stress) {
    report.coils.rfc_supply = ChokeSupplyAt(design, *report.stress, report.coils.rfc);
    // With no ladder the filter's loss is a known 0 W, not an absent figure.
    const std::optional<double> filter_w =
        design.network.ladder ? report.filter->parts_loss_w : std::optional<double>(0.0);
    report.losses = LossesAt(design, *report.stress, report.coils, filter_w);
  }
  return report;
}

}  // namespace

CheckReport RunCheck(const Design& design, const Band& band) {
  // With neither filter nor losses asked for, the design runs as it stands, without a copy.
  if (design.network.prepared || (!design.filter && !design.losses_in_response)) {
    return RunPrepared(design, band);
  }
  Design prepared = design;
  PrepareNetwork(prepared, band);
  return RunPrepared(prepared, band);
}

}  // namespace brevanto::check
