// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs of the harmonic filter after the match and the switch of the losses in the
// responses (docs/filter.md). The check window, the command line and the CSV batch read them
// through this one table, as the parts as built are read, and refuse a text with an Italian
// line that names its box and the rule it breaks.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "check/design.h"
#include "views/build_inputs.h"

namespace brevanto {

// The inputs in the order of the table below.
enum class FilterInputField : std::size_t {
  kOn,
  kReturnLoss,
  kA2,
  kOrder,
  kSeries,
  kLpar,
  kQ,
  kWire,
  kFormer,
  kPitch,
  kBelow,
  kLimit,
  kLosses,
};

inline constexpr std::size_t kFilterInputCount = 13;

// The same kind of row as the parts as built; `part` is "filtro" for the coils' three boxes,
// which share their captions with L's and RFC's.
inline constexpr std::array<BuildInputRow, kFilterInputCount> kFilterInputs{{
    {"filtro", "Filtro passa-basso dopo la rete", "", "", "0"},
    {"filtro_rl", "RL minima in banda", "", "dB", "20"},
    {"filtro_a2", "Attenuazione a 2·Da", "", "dB", "40"},
    {"filtro_ordine", "Ordine", "", "", "automatico"},
    {"filtro_serie", "Serie dei condensatori", "", "", "E12"},
    {"filtro_lpar", "Lpar dei condensatori", "", "nH", "1"},
    {"filtro_q_c", "Q dei condensatori", "", "", "1000"},
    {"filo_filtro", "Ø filo", "filtro", "mm", "1.0"},
    {"supporto_filtro", "Ø supporto", "filtro", "mm", "6"},
    {"passo_filtro", "Passo", "filtro", "mm", "2.0"},
    {"armoniche_sotto", "Armoniche del transistor sotto la fondamentale", "", "dB", "0"},
    {"limite", "Limite delle emissioni spurie", "", "", "ITU"},
    {"perdite", "Perdite dei componenti nella risposta", "", "", "0"},
}};

constexpr const BuildInputRow& Row(FilterInputField input) {
  return kFilterInputs[static_cast<std::size_t>(input)];
}

// "RL minima in banda", "Ø filo (filtro)": the box as a line names it.
std::string FilterInputName(FilterInputField input);

// The texts by position in kFilterInputs.
using FilterTexts = std::array<std::string, kFilterInputCount>;

FilterTexts InitialFilterTexts();

// The texts the choices take: the order's automatic one, the series', the limit's rules.
inline constexpr std::string_view kAutomaticOrder = "automatico";
inline constexpr std::array<std::string_view, 3> kSeriesTexts{"nessuna", "E12", "E24"};

struct FilterValues {
  std::optional<check::FilterInput> filter;  // absent: the filter is off
  bool losses_in_response = false;
};

struct FilterReading {
  std::optional<FilterValues> values;
  FilterInputField refused = FilterInputField::kOn;  // the box whose rule is broken
  std::string message;                               // set when values is not
};

// All the inputs at once, each box by its rule, whether the filter is on or off.
FilterReading ReadFilterInputs(const FilterTexts& texts);

// The design with the filter and the losses switch.
void ApplyFilterValues(const FilterValues& values, check::Design& design);

}  // namespace brevanto
