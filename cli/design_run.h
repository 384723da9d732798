// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A design run as the window would run it: the texts typed into a FieldTable, the clicks
// "Dimensiona RFC e L" (unless RFC and L were given), "Calcola C1 e C2" and, with Po,
// "Calcola Vce e Ic", stopping at the first click that shows a message; then the check of
// the network as the fields show it.
#include <optional>
#include <string>
#include <string_view>

#include "check/check_report.h"
#include "check/design.h"
#include "cli/design_input.h"
#include "commands/field_table.h"
#include "commands/result_records.h"
#include "tuning/tuning_figures.h"
#include "tuning/tuning_inputs.h"

namespace brevanto::cli {

// Why the figures over the band are not computed: the default band f ± 5 % of an f so small
// or so large that its frequencies do not increase or are not finite.
inline constexpr std::string_view kBandNotValid = "la banda intorno a f non è valida";

struct DesignRun {
  FieldTable fields;
  ResultRecords records;               // what each result label was computed from
  std::optional<std::string> message;  // the one message shown, if any
  // Present when C1 and C2 were found. Its stress is absent when "Calcola Vce e Ic" was
  // not clicked or showed a message.
  std::optional<check::Design> design;
  check::Band band;     // the band asked for, or the default band around f
  BuildValues build;    // the parts as built, as the design holds them
  FilterValues filter;  // the harmonic filter and the losses switch, as the design holds them
  std::optional<check::CheckReport> check;
  // With input.tuning and a check: the tuning's inputs and figures, or the line that refuses
  // a grid of more than a million builds.
  tuning::TuningInputs tuning_inputs;
  std::optional<tuning::TuningFigures> tuning;
  std::optional<std::string> tuning_refusal;
  // With input.tuning and a check but no figures: why (kBandNotValid).
  std::optional<std::string> tuning_gap;
};

// separator: the decimal separator the commands give Vce and Ic. The input's check inputs
// and tuning inputs must have been read without a refusal (ReadBuildOptions,
// ReadTuningOptions); a refused one is left at its default.
DesignRun RunDesign(const DesignInput& input, const std::optional<check::Band>& band,
                    const std::string& separator);

}  // namespace brevanto::cli
