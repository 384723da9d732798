// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/build_view.h"

#include <charconv>
#include <cmath>

#include "entry/result_text.h"
#include "views/build_notes.h"
#include "views/figures.h"
#include "views/number_formats.h"

namespace brevanto {

namespace {

// An input as read, with all its digits: "1", "0.5".
std::string Typed(double value, std::string_view separator) {
  // The shortest round-trip text of a double takes at most 24 characters, so 32 always suffice and
  // the error code of to_chars needs no check.
  char buffer[32];
  // Without a format or precision, to_chars writes the fewest digits that read back as the same
  // double: 1.0 gives "1", 0.5 gives "0.5". It adds no terminating null, so the length has to come
  // from result.ptr.
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return TypedNumber(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                     separator);
}

// The target is a computed value and is rounded to significant digits; the wire, former, pitch and
// Qu go through Typed, so the heading repeats them unrounded.
std::string CoilHeading(std::string_view part, double target, const check::CoilInput& input,
                        std::string_view separator) {
  const coil::Geometry& g = input.geometry;
  std::string heading = std::string(part) + " = " + SignificantNumber(target, separator) +
                        " nH: filo Ø " + Typed(g.wire, separator) + " mm su supporto Ø " +
                        Typed(g.former, separator) + " mm, passo " + Typed(g.pitch, separator) +
                        " mm";
  if (input.qu) heading += ", Qu misurato " + Typed(*input.qu, separator);
  return heading;
}

// Joins up to three groups in display order: the coil's figures, the whole-turns alternatives,
// then the supply rows when a supply is passed.
std::vector<FigureLine> CoilLines(const coil::CoilFigures& figures, double target_nh,
                                  const std::optional<check::ChokeSupply>& supply,
                                  std::string_view separator) {
  std::vector<FigureLine> lines = FigureLines<coil::CoilFigures>(kCoilFigures, figures, separator);
  for (const WholeTurnsPlace& place : kWholeTurnsPlaces) {
    const std::optional<coil::WholeTurns>& whole = figures.*place.alternative;
    // An empty alternative still gets its row, with kAbsent as its value; CoilViewOf tests the
    // same members to decide whether to add the note that explains the dash.
    lines.push_back({std::string(place.name),
                     whole ? WholeTurnsText(*whole, target_nh, separator) : std::string(kAbsent),
                     ""});
  }
  if (supply) {
    for (FigureLine& line :
         FigureLines<check::ChokeSupply>(kChokeSupplyFigures, *supply, separator)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

// Fills everything but the warnings, which BuildViewOf adds afterwards. A coil that cannot be
// wound still gets its heading, so the reader sees which inputs led to the reason.
CoilView CoilViewOf(const CoilName& name, const check::Design& design, const check::Coils& coils,
                    std::string_view separator) {
  const coil::WoundCoil& wound = coils.*name.coil;
  CoilView view;
  view.part = name.part;
  view.heading = CoilHeading(name.part, design.*name.target, design.*name.input, separator);
  if (wound) {
    // The pointer to member tells which coil this is; the supply current belongs to the RFC, so L
    // passes nullopt and gets no supply rows.
    const bool choke = name.coil == &check::Coils::rfc;
    view.lines = CoilLines(wound.figures, design.*name.target,
                           choke ? coils.rfc_supply : std::nullopt, separator);
    for (const WholeTurnsPlace& place : kWholeTurnsPlaces) {
      // One absent alternative is enough to set the note; a second one assigns the same text
      // again.
      if (!(wound.figures.*place.alternative)) view.whole_turns_note = kNoWholeTurnsNote;
    }
  } else {
    view.reason = CoilReasonLine(wound.reason);
  }
  return view;
}

std::string Led(std::string_view part, std::string_view warning) {
  return std::string(part) + ": " + std::string(warning);
}

// The warnings of each coil, in the order of kCoilNames; only `warnings` is set.
std::array<CoilView, 2> CoilWarningsByCoil(const check::Design& design, const check::Coils& coils,
                                           std::string_view separator) {
  std::array<CoilView, 2> by_coil{};
  for (std::size_t c = 0; c < kCoilNames.size(); ++c) {
    const CoilName& name = kCoilNames[c];
    by_coil[c].warnings = WoundCoilWarnings(name.part, coils.*name.coil, design.f, separator);
  }
  // The limit itself is still accepted: the warning needs a density strictly above
  // kMostChokeDensity, and no supply means no warning.
  if (const std::optional<check::ChokeSupply>& supply = coils.rfc_supply;
      supply && supply->density > check::kMostChokeDensity) {
    // Index 1 is the RFC because kCoilNames runs L, RFC; reordering that table would put this
    // warning and the next under the wrong coil.
    by_coil[1].warnings.push_back(
        ChokeDensityWarning(SignificantNumber(supply->current, separator),
                            SignificantNumber(supply->density, separator)));
  }
  if (std::string rfc = RfcHarmonicsWarning(coils, design.f); !rfc.empty()) {
    by_coil[1].warnings.push_back(std::move(rfc));
  }
  return by_coil;
}
}  // namespace

std::string_view CoilReasonLine(coil::CoilReason reason) {
  switch (reason) {
    case coil::CoilReason::kWound: return {};
    case coil::CoilReason::kRefusedInput: return "I dati della bobina non sono validi";
    case coil::CoilReason::kTargetNotPositive:
      return "L'induttanza non è maggiore di 0: nessuna bobina da avvolgere";
    case coil::CoilReason::kLessThanOneTurn:
      return "Meno di una spira: scegliere un supporto più piccolo";
    case coil::CoilReason::kOutOfRange:
      return "Con questi valori la bobina va oltre i numeri calcolabili o oltre 10000 spire";
  }
  // Reached only by a value that none of the cases lists.
  return {};
}

std::string WholeTurnsText(const coil::WholeTurns& whole, double target_nh,
                           std::string_view separator) {
  // Italian needs the singular for one turn, both in the noun and in "serrata" below.
  const bool one = whole.turns == 1;
  const std::string turns = std::to_string(whole.turns) + (one ? " spira" : " spire");
  const std::string pitch = turns + ", passo " + FixedNumber(whole.pitch, 2, separator) + " mm";
  // How far off the target the whole turns stay, in per cent to two digits.
  const auto off = [&]() {
    // Divides by the target, which must not be 0. CoilViewOf gets here only with a wound coil, and
    // a target not above 0 has its own reason for not being wound. Example: 35.2 nH for a target
    // of 31.7 is 3.5 / 31.7, shown as "+11 %".
    const double percent = ((whole.l_nh - target_nh) * 100) / target_nh;
    const std::string digits = SignificantNumber(percent, 2, separator);
    // A negative number brings its own sign, so just the plus is added here; an exact 0 has
    // neither.
    return " nH (" + (percent > 0 ? "+" + digits : digits) + " %)";
  };
  switch (whole.reach) {
    case coil::WholeTurnsReach::kReached: return pitch;
    case coil::WholeTurnsReach::kAtMost:
      // The turns are close-wound here, so the line says "serrate" in place of a pitch and gives
      // the inductance as an upper bound.
      return turns + (one ? " serrata" : " serrate") + ": al più " +
             SignificantNumber(whole.l_nh, separator) + off();
    case coil::WholeTurnsReach::kAtLeast:
      return pitch + ": almeno " + SignificantNumber(whole.l_nh, separator) + off();
  }
  return pitch;
}

std::string RfcHarmonicsWarning(const check::Coils& coils, double f) {
  const std::optional<double>& rfc_srf = coils.rfc.figures.srf;
  // The comparison is with three times f and is strict: at 144 MHz the bound is 432 MHz, so an SRF
  // of 400 warns and one of 432 does not. An RFC that is not wound or has no SRF gives no warning.
  if (coils.rfc && rfc_srf && *rfc_srf < 3 * f) return std::string(kRfcCapacitiveWarning);
  return {};
}

std::string NoLossesLine(const check::Design& design, const check::Coils& coils) {
  // A coil above its self-resonance has no loss as an inductor, measured Qu or not.
  for (const CoilName& name : kCoilNames) {
    // This test comes before the search for missing Qu values because typing a measured Qu would
    // not bring the losses back here.
    const coil::WoundCoil& wound = coils.*name.coil;
    if (wound && wound.figures.above_self_resonance) return AboveSelfResonanceLossLine(name.part);
  }
  std::vector<std::string_view> unwound;
  for (const CoilName& name : kCoilNames) {
    const check::CoilInput& input = design.*name.input;
    // A coil that cannot be wound is named only if its Qu box is empty too, since the line advises
    // filling that box.
    if (!(coils.*name.coil) && !input.qu) unwound.push_back(name.part);
  }
  // Neither coil is to blame, so the general line stands without advice.
  if (unwound.empty()) return std::string(kNoLossesLine);
  if (unwound.size() == 1) {
    return std::string(kNoLossesLine) + ": " + std::string(unwound.front()) +
           " non si può avvolgere; con il suo «Qu misurato» le perdite si calcolano";
  }
  return std::string(kNoLossesLine) + ": " + std::string(unwound[0]) + " e " +
         std::string(unwound[1]) +
         " non si possono avvolgere; con i loro «Qu misurato» le perdite si calcolano";
}

std::vector<std::string> WoundCoilWarnings(std::string_view part, const coil::WoundCoil& wound,
                                           double f, std::string_view separator) {
  std::vector<std::string> warnings;
  const std::optional<double>& srf = wound.figures.srf;
  // Without an SRF there is nothing to compare f with or to print.
  if (!wound || !srf) return warnings;
  if (wound.figures.above_self_resonance) {
    warnings.push_back(
        AboveSelfResonanceWarning(part, FigureText(srf, NumberKind::kFixed1, separator)));
  } else if (f >= 0.7 * *srf) {
    // Near means f at or above 70 % of the SRF: at 144 MHz an SRF of 200 warns (limit 140), one of
    // 210 does not (limit 147). Being the else branch, it never joins the stronger warning.
    warnings.push_back(Led(part, kNearSelfResonanceWarning));
  }
  return warnings;
}

std::vector<std::string> CoilWarnings(const check::Design& design, const check::Coils& coils,
                                      std::string_view separator) {
  std::vector<std::string> warnings;
  // Flattens the lists coil by coil, L before RFC, so the order matches the per-coil lists in
  // BuildViewOf.
  for (const CoilView& coil : CoilWarningsByCoil(design, coils, separator)) {
    warnings.insert(warnings.end(), coil.warnings.begin(), coil.warnings.end());
  }
  return warnings;
}

BuildView BuildViewOf(const check::Design& design, const check::CheckReport& report,
                      std::string_view stress_gap, std::string_view separator) {
  BuildView view;
  for (std::size_t c = 0; c < kCoilNames.size(); ++c) {
    view.coils[c] = CoilViewOf(kCoilNames[c], design, report.coils, separator);
  }
  view.capacitors =
      "Q di C1 " + Typed(design.q_c1, separator) + ", Q di C2 " + Typed(design.q_c2, separator);
  view.warnings = CoilWarnings(design, report.coils, separator);
  const std::array<CoilView, 2> warned = CoilWarningsByCoil(design, report.coils, separator);
  // Copies the warnings alone: assigning the whole CoilView would wipe the heading and lines set
  // above.
  for (std::size_t c = 0; c < kCoilNames.size(); ++c) view.coils[c].warnings = warned[c].warnings;
  if (report.losses) {
    view.losses = FigureLines<check::Losses>(kLossFigures, *report.losses, separator);
  } else {
    // With the stress present, the obstacle is sought in the coils; without it, the losses repeat
    // the caller's line for the missing stress.
    view.losses_gap = report.stress ? NoLossesLine(design, report.coils) : std::string(stress_gap);
  }
  return view;
}

}  // namespace brevanto
