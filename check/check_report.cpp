// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_report.h"

namespace brevanto::check {

CheckReport RunCheck(const Design& design, const Band& band) {
  CheckReport report;
  report.at_design = MatchAt(design, design.f);
  report.sweep = Sweep(design, band);
  report.harmonics = Harmonics(design);
  report.stress = Stress(design);
  report.coils = WindCoils(design);
  if (report.stress) {
    report.coils.rfc_supply = ChokeSupplyAt(design, *report.stress, report.coils.rfc);
    report.losses = LossesAt(design, *report.stress, report.coils);
  }
  return report;
}

}  // namespace brevanto::check
