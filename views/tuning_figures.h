// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tuning's figures for machines: one row a figure with its key in the --json object
// and its column in the CSV batch, as views/figures.h holds the check's. "{}" in a column
// stands for the trimmer ("c1", "c2"), or for the end of its range ("min", "max").
#include <array>
#include <optional>
#include <string_view>

#include "tuning/build_grid.h"
#include "tuning/random_builds.h"
#include "views/figures.h"

namespace brevanto {

// A trimmer's range over the grid.
inline constexpr std::array<Figure<tuning::TrimmerRange>, 8> kTrimmerFigures{{
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue { return std::optional(r.lo_pf); },
     .json_key = "lo_pf",
     .csv_column = "taratura_{}_min_pf"},
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue { return std::optional(r.hi_pf); },
     .json_key = "hi_pf",
     .csv_column = "taratura_{}_max_pf"},
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue { return std::optional(r.from_pf); },
     .json_key = "from_pf",
     .csv_column = "taratura_{}_da_pf"},
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue { return std::optional(r.to_pf); },
     .json_key = "to_pf",
     .csv_column = "taratura_{}_a_pf"},
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue { return r.v_peak; },
     .json_key = "v_peak",
     .csv_column = "taratura_{}_picco_v"},
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue {
       return r.fixed ? std::optional(r.fixed->fixed_pf) : std::nullopt;
     },
     .json_key = "fixed_pf",
     .csv_column = "taratura_{}_fisso_pf"},
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue {
       return r.fixed ? std::optional(r.fixed->trimmer_from_pf) : std::nullopt;
     },
     .json_key = "trimmer_from_pf",
     .csv_column = "taratura_{}_compensatore_da_pf"},
    {.value = [](const tuning::TrimmerRange& r) -> FigureValue {
       return r.fixed ? std::optional(r.fixed->trimmer_to_pf) : std::nullopt;
     },
     .json_key = "trimmer_to_pf",
     .csv_column = "taratura_{}_compensatore_a_pf"},
}};

// The build where an end of the range occurs: its frequency and its factors ("cl_or_xl":
// CL in the parallel model, XL in the series one).
inline constexpr std::array<Figure<tuning::BuildAt>, 6> kBuildAtFigures{{
    {.value = [](const tuning::BuildAt& b) -> FigureValue { return std::optional(b.f); },
     .json_key = "f",
     .csv_column = "_{}_f_mhz"},
    {.value = [](const tuning::BuildAt& b) -> FigureValue { return std::optional(b.factors.rl); },
     .json_key = "rl",
     .csv_column = "_{}_rl"},
    {.value = [](const tuning::BuildAt& b) -> FigureValue { return std::optional(b.factors.cl); },
     .json_key = "cl_or_xl",
     .csv_column = "_{}_cl_xl"},
    {.value = [](const tuning::BuildAt& b) -> FigureValue { return std::optional(b.factors.l); },
     .json_key = "l",
     .csv_column = "_{}_l"},
    {.value = [](const tuning::BuildAt& b) -> FigureValue { return std::optional(b.factors.rfc); },
     .json_key = "rfc",
     .csv_column = "_{}_rfc"},
    {.value = [](const tuning::BuildAt& b) -> FigureValue { return std::optional(b.factors.lpar); },
     .json_key = "lpar",
     .csv_column = "_{}_lpar"},
}};

// The two ends of a range, with their JSON keys and the words of their CSV columns.
struct RangeEnd {
  tuning::BuildAt tuning::TrimmerRange::*at;
  std::string_view json_key;
  std::string_view csv_name;
};
inline constexpr std::array<RangeEnd, 2> kRangeEnds{{
    {&tuning::TrimmerRange::lo_at, "lo_at", "min"},
    {&tuning::TrimmerRange::hi_at, "hi_at", "max"},
}};

// The trimmers, with their keys.
struct TrimmerName {
  std::optional<tuning::TrimmerRange> tuning::GridFigures::*range;
  tuning::RangeSource tuning::RandomFigures::*source;
  std::string_view key;  // "c1", "c2"
};
inline constexpr std::array<TrimmerName, 2> kTrimmerNames{{
    {&tuning::GridFigures::c1, &tuning::RandomFigures::c1_range, "c1"},
    {&tuning::GridFigures::c2, &tuning::RandomFigures::c2_range, "c2"},
}};

// The random builds' figures; shares as fractions.
inline constexpr std::array<Figure<tuning::RandomFigures>, 5> kRandomBuildFigures{{
    {.value = [](const tuning::RandomFigures& b) -> FigureValue {
       return std::optional(b.median_db);
     },
     .json_key = "median_db",
     .csv_column = "taratura_mediana_db"},
    {.value = [](const tuning::RandomFigures& b) -> FigureValue { return std::optional(b.p5_db); },
     .json_key = "p5_db",
     .csv_column = "taratura_p5_db"},
    {.value = [](const tuning::RandomFigures& b) -> FigureValue {
       return std::optional(b.ShareAtTarget());
     },
     .json_key = "share_target",
     .csv_column = "taratura_quota_obiettivo"},
    {.value = [](const tuning::RandomFigures& b) -> FigureValue {
       return std::optional(b.ShareTunable());
     },
     .json_key = "share_tunable",
     .csv_column = "taratura_quota_tarabili"},
    {.value = [](const tuning::RandomFigures& b) -> FigureValue {
       return std::optional(b.ShareMatched());
     },
     .json_key = "share_matched",
     .csv_column = "taratura_quota_adattate"},
}};

// "computed", "typed" or "none" in --json; "calcolato", "indicato", "nessuno" in the CSV.
std::string_view RangeSourceKey(tuning::RangeSource source);
std::string_view RangeSourceCell(tuning::RangeSource source);

// "normal" or "uniform".
std::string_view DistributionKey(tuning::Distribution distribution);

}  // namespace brevanto
