// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/smith_texts.h"

#include <array>

#include "views/number_formats.h"

namespace brevanto {

namespace {

// Indexed by the node's position in MatchPath::nodes, so the order must follow the path from Ro to
// the load. If kPathNodes grew without a new name here, the added node would get an empty one.
constexpr std::array<std::string_view, check::kPathNodes> kNodeNames{
    "P0 = Ro", "P1, dopo C2", "P2, dopo C1", "P3, dopo L", "P4 = Zload"};

// The unit is added even when the impedance is absent, so kAbsent is followed by Ω.
std::string Impedance(const std::optional<Complex>& z, std::string_view separator) {
  return FigureText(z, NumberKind::kImpedance, separator) + " Ω";
}

}  // namespace

// An index outside the path gives an empty name instead of reading past the array.
std::string_view NodeName(int index) {
  if (index < 0 || index >= check::kPathNodes) return {};
  return kNodeNames[static_cast<std::size_t>(index)];
}

std::string_view PartName(check::PathPart part) {
  switch (part) {
    case check::PathPart::C2: return "C2 con Lpar";
    case check::PathPart::C1: return "C1 con Lpar";
    case check::PathPart::L: return "L";
    case check::PathPart::Rfc: return "RFC";
  }
  return {};
}

// Each figure falls back to kAbsent on its own, so the labels and their order stay the same at
// every point.
std::string ReadingText(const check::PointReading& reading, std::string_view separator) {
  std::string text = "Z " + Impedance(reading.z, separator);
  text += " · |Γ| " + FigureText(std::optional<double>(reading.gamma_magnitude),
                                 NumberKind::kFixed4, separator);
  text += " ∠ " + FixedNumber(reading.gamma_degrees, 1, separator) + "°";
  text += " · Q " + FigureText(reading.q, separator);
  text += " · ROS " + FigureText(reading.vswr, NumberKind::kVswr, separator);
  return text;
}

std::string PathSummary(const check::MatchPath& path, double ro, std::string_view separator) {
  const Complex zload = path.nodes[check::kPathNodes - 1];
  std::string text = "Zload " + Impedance(zload, separator) + " e Zt* " +
                     Impedance(path.zt_conjugate, separator) + " a " +
                     SignificantNumber(path.f, separator) + " MHz";
  // The path holds Zt*, while the reading is taken against Zt, so the imaginary part changes sign:
  // 4.090 − j2.402 is passed as 4.090 + j2.402. Without Zt* no reference is passed, and without a
  // reading the ROS is left out.
  if (const std::optional<check::PointReading> reading = check::ReadPoint(
          zload, ro,
          path.zt_conjugate
              ? std::optional<Complex>(Complex{path.zt_conjugate->re, -path.zt_conjugate->im})
              : std::nullopt)) {
    text += "; ROS " + FigureText(reading->vswr, NumberKind::kVswr, separator);
  }
  text += ". Percorso da Ro:";
  // Starts at 1 because the words before the list already name Ro, which is node 0. The last node
  // is Zload, so its impedance appears again at the end.
  for (int i = 1; i < check::kPathNodes; ++i) {
    text += std::string(i == 1 ? " " : ", ") + std::string(NodeName(i)) + " " +
            Impedance(path.nodes[static_cast<std::size_t>(i)], separator);
  }
  return text + ".";
}

}  // namespace brevanto
