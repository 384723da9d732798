// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of the harmonic filter's figures, as views/figures.h has them for the match:
// each row's key in the --json object, its column in the CSV batch ("{}": the harmonic's
// order), and how it prints.
#include <array>
#include <optional>

#include "check/filter_report.h"
#include "filter/ladder.h"
#include "views/figures.h"

namespace brevanto {

// The filter's design as a whole.
inline constexpr std::array<Figure<check::FilterReport>, 6> kFilterSummaryFigures{{
    {.value = [](const check::FilterReport& r) -> FigureValue {
       return std::optional(static_cast<double>(r.design.order));
     },
     .json_key = "order",
     .csv_column = "filtro_n"},
    {.value = [](const check::FilterReport& r) -> FigureValue {
       return std::optional(r.design.ripple_db);
     },
     .json_key = "ripple_db",
     .csv_column = "filtro_ondulazione_db"},
    {.value = [](const check::FilterReport& r) -> FigureValue {
       return std::optional(r.design.fc_ideal);
     },
     .json_key = "fc_ideal_mhz",
     .csv_column = "filtro_fc_ideale_mhz"},
    {.value = [](const check::FilterReport& r) -> FigureValue {
       return std::optional(r.design.fc);
     },
     .json_key = "fc_mhz",
     .csv_column = "filtro_fc_mhz"},
    {.value = [](const check::FilterReport& r) -> FigureValue {
       return std::optional(r.design.margin_band);
     },
     .json_key = "margin_band",
     .csv_column = "filtro_margine_banda"},
    {.value = [](const check::FilterReport& r) -> FigureValue {
       return std::optional(r.design.margin_harmonic);
     },
     .json_key = "margin_harmonic",
     .csv_column = "filtro_margine_armoniche"},
}};

// The filter's response at one frequency, between Ro and Ro.
inline constexpr std::array<Figure<filter::FilterResponse>, 3> kFilterResponseFigures{{
    {.value = [](const filter::FilterResponse& p) -> FigureValue { return std::optional(p.f); },
     .json_key = "f_mhz"},
    {.value = [](const filter::FilterResponse& p) -> FigureValue { return p.insertion_loss_db; },
     .json_key = "insertion_loss_db"},
    {.value = [](const filter::FilterResponse& p) -> FigureValue { return p.return_loss_db; },
     .json_key = "return_loss_db"},
}};

// Each harmonic of the chain, n = 2 … 5.
inline constexpr std::array<Figure<check::FilterHarmonic>, 5> kFilterHarmonicFigures{{
    {.value = [](const check::FilterHarmonic& h) -> FigureValue { return h.match_db; },
     .json_key = "match_db",
     .csv_column = "rete_{}f_db"},
    {.value = [](const check::FilterHarmonic& h) -> FigureValue { return h.filter_db; },
     .json_key = "filter_db",
     .csv_column = "filtro_{}f_db"},
    {.value = [](const check::FilterHarmonic& h) -> FigureValue { return h.chain_db; },
     .json_key = "chain_db",
     .csv_column = "catena_{}f_db"},
    {.value = [](const check::FilterHarmonic& h) -> FigureValue { return h.level_dbc; },
     .json_key = "level_dbc",
     .csv_column = "livello_{}f_dbc"},
    {.value = [](const check::FilterHarmonic& h) -> FigureValue { return h.margin_db; },
     .json_key = "margin_db",
     .csv_column = "margine_{}f_db"},
}};

inline constexpr std::array<std::string_view, 4> kFilterHarmonicOrders{"2", "3", "4", "5"};

// A filter part at Po; in the CSV batch one group a slot of the ladder ("{}": 1 … 9).
inline constexpr std::array<Figure<check::FilterPart>, 3> kFilterPartFigures{{
    {.value = [](const check::FilterPart& p) -> FigureValue { return p.v_peak; },
     .json_key = "v_peak",
     .csv_column = "v_picco_filtro_elemento_{}_v"},
    {.value = [](const check::FilterPart& p) -> FigureValue { return p.i_rms; },
     .json_key = "i_rms",
     .csv_column = "i_eff_filtro_elemento_{}_a"},
    {.value = [](const check::FilterPart& p) -> FigureValue { return p.loss_w; },
     .json_key = "loss_w",
     .csv_column = "perdita_filtro_elemento_{}_w"},
}};

}  // namespace brevanto
