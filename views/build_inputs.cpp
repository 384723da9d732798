// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/build_inputs.h"

#include "coil/geometry.h"
#include "views/typed_number.h"

namespace brevanto {

namespace {

constexpr std::size_t Index(BuildInput input) {
  return static_cast<std::size_t>(input);
}

BuildReading Refused(BuildInput input, std::string message) {
  BuildReading reading;
  reading.refused = input;
  reading.message = std::move(message);
  return reading;
}

// The number of one box, or the line that refuses it.
std::optional<double> ReadBox(const BuildTexts& texts, BuildInput input, BuildReading& refusal) {
  const std::string name = BuildInputName(input);
  const TypedReading reading = ReadTypedNumber(texts[Index(input)]);
  if (reading.problem != TypedProblem::kNone) {
    refusal = Refused(input, TypedProblemLine(reading.problem, name, Row(input).unit));
  }
  return reading.value;
}

// The line of a broken rule, beside the box the rule is about.
BuildReading RuleBroken(coil::InputRule rule, BuildInput wire, BuildInput former,
                        BuildInput pitch) {
  switch (rule) {
    case coil::InputRule::kWireNotPositive:
      return Refused(wire, BuildInputName(wire) + " deve essere maggiore di 0");
    case coil::InputRule::kFormerNotPositive:
      return Refused(former, BuildInputName(former) + " deve essere maggiore di 0");
    case coil::InputRule::kPitchBelowWire:
      return Refused(pitch, BuildInputName(pitch) +
                                " non può essere minore del diametro del filo: le spire si "
                                "sovrapporrebbero");
    case coil::InputRule::kPitchNotBelowTurn:
      return Refused(pitch, BuildInputName(pitch) +
                                " deve essere minore della circonferenza di una spira, "
                                "π·(Ø supporto + Ø filo)");
    case coil::InputRule::kQualityNotPositive:
    case coil::InputRule::kKept: break;
  }
  return Refused(pitch, BuildInputName(pitch) + " non dà una bobina");
}

// One coil's three boxes and its typed Qu, or the refusal.
std::optional<check::CoilInput> ReadCoil(const BuildTexts& texts, BuildInput wire,
                                         BuildInput former, BuildInput pitch, BuildInput qu,
                                         BuildReading& refusal) {
  const std::optional<double> d = ReadBox(texts, wire, refusal);
  if (!d) return std::nullopt;
  const std::optional<double> di = ReadBox(texts, former, refusal);
  if (!di) return std::nullopt;
  const std::optional<double> p = ReadBox(texts, pitch, refusal);
  if (!p) return std::nullopt;
  check::CoilInput coil{{*d, *di, *p}, std::nullopt};
  if (const coil::InputRule rule = coil::CheckGeometry(coil.geometry);
      rule != coil::InputRule::kKept) {
    refusal = RuleBroken(rule, wire, former, pitch);
    return std::nullopt;
  }
  if (texts[Index(qu)].empty()) return coil;
  const std::optional<double> typed = ReadBox(texts, qu, refusal);
  if (!typed) return std::nullopt;
  if (coil::CheckQuality(*typed) != coil::InputRule::kKept) {
    refusal = Refused(qu, BuildInputName(qu) + " deve essere maggiore di 0");
    return std::nullopt;
  }
  coil.qu = typed;
  return coil;
}

std::optional<double> ReadQuality(const BuildTexts& texts, BuildInput input,
                                  BuildReading& refusal) {
  const std::optional<double> q = ReadBox(texts, input, refusal);
  if (!q) return std::nullopt;
  if (coil::CheckQuality(*q) != coil::InputRule::kKept) {
    refusal = Refused(input, BuildInputName(input) + " deve essere maggiore di 0");
    return std::nullopt;
  }
  return q;
}

}  // namespace

std::string BuildInputName(BuildInput input) {
  const BuildInputRow& row = Row(input);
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
  const std::optional<check::CoilInput> l =
      ReadCoil(texts, kWireL, kFormerL, kPitchL, kQuL, reading);
  if (!l) return reading;
  const std::optional<check::CoilInput> rfc =
      ReadCoil(texts, kWireRfc, kFormerRfc, kPitchRfc, kQuRfc, reading);
  if (!rfc) return reading;
  const std::optional<double> q_c1 = ReadQuality(texts, kQC1, reading);
  if (!q_c1) return reading;
  const std::optional<double> q_c2 = ReadQuality(texts, kQC2, reading);
  if (!q_c2) return reading;
  reading.values = BuildValues{*l, *rfc, *q_c1, *q_c2};
  return reading;
}

void ApplyBuildValues(const BuildValues& values, check::Design& design) {
  design.l_coil = values.l_coil;
  design.rfc_coil = values.rfc_coil;
  design.q_c1 = values.q_c1;
  design.q_c2 = values.q_c2;
}

}  // namespace brevanto
