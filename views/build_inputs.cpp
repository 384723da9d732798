// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/build_inputs.h"

#include <algorithm>

#include "coil/geometry.h"
#include "views/typed_number.h"

namespace brevanto {

namespace {

// Reads the typed texts of two coils and two capacitor Qs into values, or into a list of refusals.
// A BuildInput's number is both its place in the texts and its row in kBuildInputs, so the two
// must keep the same order. The readers add to one shared list and go on after a refusal; values
// are set only if that list ends up empty. WithRefusedTextsReset repairs saved texts by running
// this same reading again, so it accepts just what the boxes accept.
constexpr std::size_t Index(BuildInput input) {
  return static_cast<std::size_t>(input);
}

BuildRefusal Refused(BuildInput input, std::string message) {
  return {input, std::move(message)};
}

// The number of one box, or nothing with the line that refuses it added to `refusals`.
std::optional<double> ReadBox(const BuildTexts& texts, BuildInput input,
                              std::vector<BuildRefusal>& refusals) {
  const TypedReading reading = ReadTypedNumber(texts[Index(input)]);
  if (reading.problem != TypedProblem::kNone) {
    refusals.push_back(
        Refused(input, TypedProblemLine(reading.problem, BuildInputName(input), Row(input).unit)));
  }
  return reading.value;
}

// The line of a broken rule, beside the box the rule is about.
BuildRefusal RuleBroken(coil::InputRule rule, BuildInput wire, BuildInput former,
                        BuildInput pitch) {
  // CoilRuleLine answers with a position in the names it was given, so the array below must list
  // the boxes in the same order: wire, former, pitch.
  const CoilRuleRefusal refusal =
      CoilRuleLine(rule, {BuildInputName(wire), BuildInputName(former), BuildInputName(pitch)});
  const BuildInput boxes[] = {wire, former, pitch};
  return Refused(boxes[refusal.box], refusal.message);
}

// A Q (a typed Qu, a capacitor's Q): one number above 0.
std::optional<double> ReadQuality(const BuildTexts& texts, BuildInput input,
                                  std::vector<BuildRefusal>& refusals) {
  const std::optional<double> q = ReadBox(texts, input, refusals);
  if (!q) return std::nullopt;
  // The rule is tested only on a text that is a number, so one box never gets two refusals here.
  if (coil::CheckQuality(*q) != coil::InputRule::kKept) {
    refusals.push_back(Refused(input, BuildInputName(input) + " deve essere maggiore di 0"));
    return std::nullopt;
  }
  return q;
}

// One coil's three boxes and its typed Qu, each box read whatever its neighbours hold; the
// geometry's rules once its three boxes are numbers.
std::optional<check::CoilInput> ReadCoil(const BuildTexts& texts, BuildInput wire,
                                         BuildInput former, BuildInput pitch, BuildInput qu,
                                         std::vector<BuildRefusal>& refusals) {
  // Marks where this coil's refusals begin, so that those of a coil read earlier neither fail this
  // one nor get sorted with it.
  const std::size_t before = refusals.size();
  const std::optional<double> d = ReadBox(texts, wire, refusals);
  const std::optional<double> di = ReadBox(texts, former, refusals);
  const std::optional<double> p = ReadBox(texts, pitch, refusals);
  std::optional<check::CoilInput> coil;
  // CheckGeometry wants all three values, so the gaps are filled with ones that suit the box under
  // test. A wire of -0.5 beside an unreadable pitch is checked as {-0.5, 1, -0.5}, and the answer
  // counts only if it is the wire's own rule.
  if (!(d && di && p)) {
    // The rules of one box alone still hold for a box read beside one refused.
    if (d && coil::CheckGeometry({*d, 1, *d}) == coil::InputRule::kWireNotPositive) {
      refusals.push_back(RuleBroken(coil::InputRule::kWireNotPositive, wire, former, pitch));
    }
    if (di && coil::CheckGeometry({1, *di, 1}) == coil::InputRule::kFormerNotPositive) {
      refusals.push_back(RuleBroken(coil::InputRule::kFormerNotPositive, wire, former, pitch));
    }
  } else {
    // The coil stays set even if a rule below is broken; the growth of the refusals is what makes
    // the reading fail.
    coil = check::CoilInput{{*d, *di, *p}, std::nullopt};
    if (const coil::InputRule rule = coil::CheckGeometry(coil->geometry);
        rule != coil::InputRule::kKept) {
      refusals.push_back(RuleBroken(rule, wire, former, pitch));
    }
  }
  // An empty Qu is allowed and leaves coil->qu unset; any other text must be a number above 0.
  if (!texts[Index(qu)].empty()) {
    // ReadQuality runs before coil is tested, so a bad Qu is reported even when the geometry could
    // not be read.
    if (const std::optional<double> typed = ReadQuality(texts, qu, refusals); typed && coil) {
      coil->qu = typed;
    }
  }
  // The sort matters when, say, the pitch is unreadable and the wire is -1: the pitch is refused
  // first, the wire's rule is added after it, and the wire must still lead.
  if (refusals.size() == before) return coil;
  // In the order the boxes stand in their row.
  std::stable_sort(
      refusals.begin() + static_cast<std::ptrdiff_t>(before), refusals.end(),
      [](const BuildRefusal& a, const BuildRefusal& b) { return Index(a.input) < Index(b.input); });
  return std::nullopt;
}

}  // namespace

// The number returned is the position in names of the box at fault. Rules that concern no single
// geometry value fall through to the general line, which points at the pitch.
CoilRuleRefusal CoilRuleLine(coil::InputRule rule, const std::array<std::string, 3>& names) {
  switch (rule) {
    case coil::InputRule::kWireNotPositive: return {0, names[0] + " deve essere maggiore di 0"};
    case coil::InputRule::kFormerNotPositive: return {1, names[1] + " deve essere maggiore di 0"};
    case coil::InputRule::kPitchNotPositive: return {2, names[2] + " deve essere maggiore di 0"};
    case coil::InputRule::kPitchBelowWire:
      return {2, names[2] +
                     " non può essere minore del diametro del filo: le spire si sovrapporrebbero"};
    case coil::InputRule::kPitchAboveDiameter:
      return {2, names[2] +
                     " non può superare il diametro medio della spira, Ø supporto + Ø filo: "
                     "oltre, l'avvolgimento non è più un solenoide"};
    case coil::InputRule::kQualityNotPositive:
    case coil::InputRule::kKept: break;
  }
  return {2, names[2] + " non dà una bobina"};
}

std::string BuildInputName(BuildInput input) {
  const BuildInputRow& row = Row(input);
  // The part is added in brackets only if the caption does not already contain it. An empty part
  // counts as contained, so it never leaves empty brackets.
  if (row.box.find(row.part) != std::string_view::npos) return std::string(row.box);
  return std::string(row.box) + " (" + std::string(row.part) + ")";
}

BuildTexts InitialBuildTexts() {
  BuildTexts texts;
  for (std::size_t i = 0; i < kBuildInputCount; ++i) texts[i] = kBuildInputs[i].initial;
  return texts;
}

BuildReading ReadBuildInputs(const BuildTexts& texts) {
  using enum BuildInput;
  BuildReading reading;
  std::vector<BuildRefusal>& refusals = reading.refusals;
  const std::optional<check::CoilInput> l =
      ReadCoil(texts, kWireL, kFormerL, kPitchL, kQuL, refusals);
  const std::optional<check::CoilInput> rfc =
      ReadCoil(texts, kWireRfc, kFormerRfc, kPitchRfc, kQuRfc, refusals);
  const std::optional<double> q_c1 = ReadQuality(texts, kQC1, refusals);
  const std::optional<double> q_c2 = ReadQuality(texts, kQC2, refusals);
  // The message shown is that of the first refusal: the L coil comes before the RFC coil, and both
  // before the capacitors.
  if (!refusals.empty()) {
    reading.refused = refusals.front().input;
    reading.message = refusals.front().message;
    return reading;
  }
  // The dereferences rely on the test above: a reader that returns nothing has added a refusal.
  reading.values = BuildValues{*l, *rfc, *q_c1, *q_c2};
  return reading;
}

// Boxes put back are appended to reset, which is not cleared first.
BuildTexts WithRefusedTextsReset(const BuildTexts& texts, std::vector<BuildInput>& reset) {
  BuildTexts kept = texts;
  // Each pass puts back the initial text of every box refused; a rule between boxes may
  // refuse another box once the first is back, so a few passes can be needed. The initial
  // texts themselves are kept.
  for (std::size_t pass = 0; pass <= kBuildInputCount; ++pass) {
    const BuildReading reading = ReadBuildInputs(kept);
    if (reading.values) break;
    for (const BuildRefusal& refusal : reading.refusals) {
      const std::size_t i = Index(refusal.input);
      // A refused box that already holds its initial text cannot be helped by another reset; the
      // fault then lies with a neighbour.
      if (kept[i] == kBuildInputs[i].initial) continue;
      kept[i] = kBuildInputs[i].initial;
      if (std::find(reset.begin(), reset.end(), refusal.input) == reset.end()) {
        reset.push_back(refusal.input);
      }
    }
  }
  // Reached when the refused box is not the one that was changed: a saved wire thicker than the
  // initial pitch gets the pitch refused, which is already initial, so the passes change nothing.
  // Every other box then goes back as well.
  if (!ReadBuildInputs(kept).values) {
    for (std::size_t i = 0; i < kBuildInputCount; ++i) {
      if (kept[i] == kBuildInputs[i].initial) continue;
      kept[i] = kBuildInputs[i].initial;
      // No search for duplicates is needed against the passes above, since a box they put back
      // equals its initial text and is skipped.
      reset.push_back(static_cast<BuildInput>(i));
    }
  }
  return kept;
}

std::string KeptTextResetLine(BuildInput input) {
  const std::string_view initial = Row(input).initial;
  return BuildInputName(input) + ": il valore salvato non era valido, " +
         (initial.empty() ? std::string("la casella torna vuota")
                          : "torna " + std::string(initial));
}

// Replaces these four fields only. Each coil is copied whole, so an empty Qu also clears one the
// design held before.
void ApplyBuildValues(const BuildValues& values, check::Design& design) {
  design.l_coil = values.l_coil;
  design.rfc_coil = values.rfc_coil;
  design.q_c1 = values.q_c1;
  design.q_c2 = values.q_c2;
}

}  // namespace brevanto
