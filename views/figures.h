// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of the check's figures. Each row says where a member of the check's
// result shows: its key in the --json object, its column in the CSV batch, its Italian
// name and unit in the check window, the design sheet and the terminal report, and the
// kind of number each prints. Every front end makes its lines, keys and columns from these
// rows, so a new figure is a new row here plus its computation in check/.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_report.h"
#include "check/harmonics.h"
#include "check/losses.h"
#include "check/match.h"
#include "check/stress.h"
#include "coil/coil.h"
#include "views/figure_line.h"
#include "views/number_formats.h"

namespace brevanto {

template <class Source>
struct Figure {
  FigureValue (*value)(const Source&) = nullptr;
  std::string_view json_key = {};  // empty: not in the JSON object
  // Empty: not a CSV column. "{}" stands for where the figure is taken: "da", "f" or "a"
  // for a match figure (the band's start, the design frequency, the band's end), the
  // harmonic's order for a harmonic figure.
  std::string_view csv_column = {};
  std::string_view name = {};  // empty: not shown to a person; "{}" as in csv_column
  std::string_view unit = {};  // UTF-8, empty for a pure number
  NumberKind kind = NumberKind::kResult;
  // The terminal's sweep table, one column a match figure; empty: not a column.
  std::string_view sweep_heading = {};
  bool first = false;  // shown before the other named rows of its table
};

// The match at one frequency. Zt comes first where a person reads it: the match is judged
// against the transistor's own impedance.
inline constexpr std::array<Figure<check::MatchPoint>, 8> kMatchFigures{{
    {.value = [](const check::MatchPoint& p) -> FigureValue { return std::optional(p.f); },
     .json_key = "f",
     .kind = NumberKind::kFrequency,
     .sweep_heading = "f [MHz]"},
    {.value = [](const check::MatchPoint& p) -> FigureValue { return p.zload; },
     .json_key = "zload",
     .name = "Zload vista dal collettore",
     .unit = "Ω",
     .kind = NumberKind::kImpedance,
     .sweep_heading = "Zload [Ω]"},
    {.value = [](const check::MatchPoint& p) -> FigureValue { return p.zt; },
     .json_key = "zt",
     .name = "Zt del transistor",
     .unit = "Ω",
     .kind = NumberKind::kImpedance,
     .sweep_heading = "Zt [Ω]",
     .first = true},
    {.value = [](const check::MatchPoint& p) -> FigureValue { return p.gamma; },
     .json_key = "gamma"},
    {.value = [](const check::MatchPoint& p) -> FigureValue { return p.gamma_magnitude; },
     .name = "|Γ|",
     .kind = NumberKind::kFixed4,
     .sweep_heading = "|Γ|"},
    {.value = [](const check::MatchPoint& p) -> FigureValue { return p.return_loss_db; },
     .json_key = "return_loss_db",
     .csv_column = "perdita_ritorno_{}_db",
     .name = "Perdita di ritorno",
     .unit = "dB",
     .kind = NumberKind::kFixed2,
     .sweep_heading = "p. ritorno [dB]"},
    {.value = [](const check::MatchPoint& p) -> FigureValue { return p.vswr; },
     .json_key = "vswr",
     .name = "ROS (VSWR)",
     .kind = NumberKind::kVswr,
     .sweep_heading = "ROS"},
    {.value = [](const check::MatchPoint& p) -> FigureValue { return p.mismatch_loss_db; },
     .json_key = "mismatch_loss_db",
     .name = "Perdita di disadattamento",
     .unit = "dB",
     .kind = NumberKind::kFixed2,
     .sweep_heading = "p. disad. [dB]"},
}};

// Where the CSV batch takes the match figures, with the point of the check each names.
enum class MatchPlace { kBandStart, kDesign, kBandEnd };
struct MatchPlaceName {
  MatchPlace place;
  std::string_view name;
};
inline constexpr std::array<MatchPlaceName, 3> kMatchPlaces{
    {{MatchPlace::kBandStart, "da"}, {MatchPlace::kDesign, "f"}, {MatchPlace::kBandEnd, "a"}}};

// Each harmonic beside its own match figures (kMatchFigures at n·f).
inline constexpr std::array<Figure<check::HarmonicPoint>, 1> kHarmonicFigures{{
    {.value = [](const check::HarmonicPoint& h) -> FigureValue { return h.attenuation_db; },
     .json_key = "attenuation_db",
     .csv_column = "attenuazione_{}f_db",
     .name = "{}ª armonica ({}f)",
     .unit = "dB",
     .kind = NumberKind::kFixed2},
}};

// The orders of the harmonics the check reports, as the CSV columns name them.
inline constexpr std::array<std::string_view, 2> kHarmonicOrders{"2", "3"};
static_assert(kHarmonicOrders.size() == std::tuple_size_v<decltype(check::CheckReport::harmonics)>);

// The part stress at Po.
inline constexpr std::array<Figure<check::PartStress>, 8> kStressFigures{{
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.vc1_peak); },
     .json_key = "vc1_peak",
     .csv_column = "vc1_picco_v",
     .name = "Tensione di picco su C1",
     .unit = "V"},
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.vc2_peak); },
     .json_key = "vc2_peak",
     .csv_column = "vc2_picco_v",
     .name = "Tensione di picco su C2",
     .unit = "V"},
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.vl_peak); },
     .json_key = "vl_peak",
     .csv_column = "vl_picco_v",
     .name = "Tensione di picco su L",
     .unit = "V"},
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.il_rms); },
     .json_key = "il_rms",
     .csv_column = "il_eff_a",
     .name = "Corrente efficace in L e C1",
     .unit = "A"},
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.ic2_rms); },
     .json_key = "ic2_rms",
     .csv_column = "ic2_eff_a",
     .name = "Corrente efficace in C2",
     .unit = "A"},
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.irfc_rms); },
     .json_key = "irfc_rms",
     .csv_column = "irfc_eff_a",
     .name = "Corrente efficace in RFC (componente RF)",
     .unit = "A"},
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.vce_peak); },
     .json_key = "vce_peak",
     .csv_column = "vce_picco_v",
     .name = "Tensione di picco al collettore",
     .unit = "V"},
    {.value = [](const check::PartStress& s) -> FigureValue { return std::optional(s.ic_peak); },
     .json_key = "ic_peak",
     .csv_column = "ic_picco_a",
     .name = "Corrente di picco al collettore",
     .unit = "A"},
}};

// The style of the band's frequencies, the points of the sweep told apart.
FrequencyStyle SweepStyle(const check::CheckReport& report);

// A coil as wound; "{}" in a CSV column stands for the coil (kCoilNames). The length
// without the wire and Rac are for the files only: a builder measures over the wire, and
// the losses at Po show what Rac costs.
inline constexpr std::array<Figure<coil::CoilFigures>, 9> kCoilFigures{{
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return std::optional(c.turns); },
     .json_key = "turns",
     .csv_column = "spire_{}",
     .name = "Spire",
     .kind = NumberKind::kFixed2},
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return std::optional(c.length); },
     .json_key = "length_mm",
     .csv_column = "lunghezza_{}_mm",
     .unit = "mm",
     .kind = NumberKind::kResult},
    {.value = [](const coil::CoilFigures& c) -> FigureValue {
       return std::optional(c.length_over_wire);
     },
     .json_key = "length_over_wire_mm",
     .csv_column = "lunghezza_sul_filo_{}_mm",
     .name = "Lunghezza sul filo",
     .unit = "mm",
     .kind = NumberKind::kResult},
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return std::optional(c.wire); },
     .json_key = "wire_mm",
     .csv_column = "lunghezza_filo_{}_mm",
     .name = "Filo, senza terminali",
     .unit = "mm",
     .kind = NumberKind::kResult},
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return c.c_self; },
     .json_key = "c_self_pf",
     .csv_column = "capacita_propria_{}_pf",
     .name = "Capacità propria",
     .unit = "pF",
     .kind = NumberKind::kResult},
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return c.srf; },
     .json_key = "srf_mhz",
     .csv_column = "autorisonanza_{}_mhz",
     .name = "Autorisonanza (SRF)",
     .unit = "MHz",
     .kind = NumberKind::kFixed1},
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return c.r_ac; },
     .json_key = "r_ac_ohm",
     .csv_column = "rac_{}_ohm",
     .unit = "Ω",
     .kind = NumberKind::kResult},
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return c.qu; },
     .json_key = "qu",
     .csv_column = "q_vuoto_{}",
     .name = "Qu a f",
     .kind = NumberKind::kWhole},
    {.value = [](const coil::CoilFigures& c) -> FigureValue { return c.q_eff; },
     .json_key = "q_eff",
     .csv_column = "q_eff_{}",
     .name = "Qeff a f",
     .kind = NumberKind::kWhole},
}};

// The coils: where the check holds each and its winding, the name of its CSV columns and
// JSON key, and the part's name.
struct CoilName {
  coil::WoundCoil check::Coils::*coil;
  check::CoilInput check::Design::*input;
  double check::Design::*target;  // nH
  std::string_view key;           // "l", "rfc"
  std::string_view part;          // "L", "RFC"
};
inline constexpr std::array<CoilName, 2> kCoilNames{{
    {&check::Coils::l, &check::Design::l_coil, &check::Design::l, "l", "L"},
    {&check::Coils::rfc, &check::Design::rfc_coil, &check::Design::rfc, "rfc", "RFC"},
}};

// Why a coil cannot be wound, empty when it can.
inline constexpr std::string_view kCoilReasonColumn = "motivo_bobina_{}";

// The whole-turn alternatives of a coil; "{}" in a CSV column stands for "meno_l",
// "piu_rfc" and so on.
struct WholeTurnsPlace {
  std::optional<coil::WholeTurns> coil::CoilFigures::*alternative;
  std::string_view json_key;
  std::string_view csv_name;
  std::string_view name;
};
inline constexpr std::array<WholeTurnsPlace, 2> kWholeTurnsPlaces{{
    {&coil::CoilFigures::fewer_turns, "fewer_turns", "meno", "Spire intere, più strette"},
    {&coil::CoilFigures::more_turns, "more_turns", "piu", "Spire intere, più larghe"},
}};
// The inductance is the one at that pitch: the target when it is reached.
inline constexpr std::array<Figure<coil::WholeTurns>, 3> kWholeTurnsFigures{{
    {.value = [](const coil::WholeTurns& w) -> FigureValue {
       return std::optional(static_cast<double>(w.turns));
     },
     .json_key = "turns",
     .csv_column = "spire_{}"},
    {.value = [](const coil::WholeTurns& w) -> FigureValue { return std::optional(w.pitch); },
     .json_key = "pitch_mm",
     .csv_column = "passo_{}_mm",
     .unit = "mm"},
    {.value = [](const coil::WholeTurns& w) -> FigureValue { return std::optional(w.l_nh); },
     .json_key = "l_nh",
     .csv_column = "induttanza_{}_nh",
     .unit = "nH"},
}};

// A coil's geometry as the check used it, repeated in the files beside its figures.
inline constexpr std::array<Figure<coil::Geometry>, 3> kGeometryFigures{{
    {.value = [](const coil::Geometry& g) -> FigureValue { return std::optional(g.wire); },
     .json_key = "wire_mm_d"},
    {.value = [](const coil::Geometry& g) -> FigureValue { return std::optional(g.former); },
     .json_key = "former_mm"},
    {.value = [](const coil::Geometry& g) -> FigureValue { return std::optional(g.pitch); },
     .json_key = "pitch_mm"},
}};

// The supply current the RFC carries besides its RF current, at least Ic picco.
inline constexpr std::array<Figure<check::ChokeSupply>, 3> kChokeSupplyFigures{{
    {.value = [](const check::ChokeSupply& s) -> FigureValue { return std::optional(s.current); },
     .name = "Corrente continua, almeno",
     .unit = "A",
     .kind = NumberKind::kResult},
    {.value = [](const check::ChokeSupply& s) -> FigureValue { return std::optional(s.density); },
     .json_key = "dc_a_per_mm2",
     .csv_column = "densita_continua_rfc_a_mm2",
     .name = "Densità di corrente nel filo",
     .unit = "A/mm²",
     .kind = NumberKind::kResult},
    {.value = [](const check::ChokeSupply& s) -> FigureValue { return std::optional(s.loss); },
     .json_key = "dc_loss_w",
     .csv_column = "perdita_continua_rfc_w"},
}};

// The power lost in each part at Po.
inline constexpr std::array<Figure<check::Losses>, 8> kLossFigures{{
    {.value = [](const check::Losses& p) -> FigureValue { return std::optional(p.p_l); },
     .json_key = "p_l_w",
     .csv_column = "perdita_l_w",
     .name = "Perdita in L",
     .unit = "W",
     .kind = NumberKind::kResult},
    {.value = [](const check::Losses& p) -> FigureValue { return std::optional(p.p_rfc); },
     .json_key = "p_rfc_w",
     .csv_column = "perdita_rfc_w",
     .name = "Perdita in RFC (componente RF)",
     .unit = "W",
     .kind = NumberKind::kResult},
    // In the files with the RFC's other supply figures (kChokeSupplyFigures).
    {.value = [](const check::Losses& p) -> FigureValue { return p.p_rfc_dc; },
     .name = "Perdita in RFC (continua, almeno)",
     .unit = "W",
     .kind = NumberKind::kResult},
    {.value = [](const check::Losses& p) -> FigureValue { return std::optional(p.p_c1); },
     .json_key = "p_c1_w",
     .csv_column = "perdita_c1_w",
     .name = "Perdita in C1",
     .unit = "W",
     .kind = NumberKind::kResult},
    {.value = [](const check::Losses& p) -> FigureValue { return std::optional(p.p_c2); },
     .json_key = "p_c2_w",
     .csv_column = "perdita_c2_w",
     .name = "Perdita in C2",
     .unit = "W",
     .kind = NumberKind::kResult},
    {.value = [](const check::Losses& p) -> FigureValue { return std::optional(p.total); },
     .json_key = "total_w",
     .csv_column = "perdita_totale_w",
     .name = "Perdita totale",
     .unit = "W",
     .kind = NumberKind::kResult},
    {.value = [](const check::Losses& p) -> FigureValue { return std::optional(p.efficiency); },
     .json_key = "efficiency",
     .csv_column = "rendimento",
     .name = "Rendimento della rete",
     .unit = "%",
     .kind = NumberKind::kPercent},
    {.value = [](const check::Losses& p) -> FigureValue {
       return std::optional(p.insertion_loss_db);
     },
     .json_key = "insertion_loss_db",
     .csv_column = "perdita_inserzione_db",
     .name = "Perdita d'inserzione",
     .unit = "dB",
     .kind = NumberKind::kFixed2},
}};

// The pattern with every "{}" replaced by where.
std::string Placed(std::string_view pattern, std::string_view where);

// The named rows of the table as lines, the rows marked first before the others; "{}" in
// a name stands for where.
template <class Source>
std::vector<FigureLine> FigureLines(std::span<const Figure<Source>> table, const Source& source,
                                    std::string_view separator, std::string_view where = {}) {
  std::vector<FigureLine> lines;
  for (const bool first : {true, false}) {
    for (const Figure<Source>& figure : table) {
      if (figure.name.empty() || figure.first != first) continue;
      lines.push_back({Placed(figure.name, where),
                       FigureText(figure.value(source), figure.kind, separator), figure.unit});
    }
  }
  return lines;
}

}  // namespace brevanto
