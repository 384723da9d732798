// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tuning_json.h"

#include "views/tuning_figures.h"
#include "views/tuning_view.h"

namespace brevanto::cli {

namespace {

using formats::JsonWriter;

// Writes the "tuning" object of the JSON output into an object the caller has already opened.
// TuningJson takes one of three ways: null keys with a reason, nothing at all, or the figures, for
// which it calls Range for each trimmer and then Builds. Range writes null for a trimmer without a
// range, so its key is still there for a reader.
void Range(JsonWriter& json, std::string_view key, const std::optional<tuning::TrimmerRange>& r) {
  if (!r) {
    json.Number(key, std::nullopt);
    return;
  }
  json.BeginObject(key);
  formats::Figures<tuning::TrimmerRange>(json, kTrimmerFigures, *r);
  for (const RangeEnd& end : kRangeEnds) {
    json.BeginObject(end.json_key);
    formats::Figures<tuning::BuildAt>(json, kBuildAtFigures, (*r).*end.at);
    json.EndObject();
  }
  json.EndObject();
}

// The seed goes through Unsigned because a double cannot hold every integer above 2^53. "ranges"
// tells, for each trimmer, where the range used by the random builds came from.
void Builds(JsonWriter& json, const tuning::RandomFigures& b) {
  json.BeginObject("builds");
  json.Number("n", static_cast<double>(b.n));
  json.Unsigned("seed", b.seed);
  json.String("distribution", DistributionKey(b.distribution));
  formats::Figures<tuning::RandomFigures>(json, kRandomBuildFigures, b);
  json.BeginObject("ranges");
  for (const TrimmerName& trimmer : kTrimmerNames) {
    json.String(trimmer.key, RangeSourceKey(b.*trimmer.source));
  }
  json.EndObject();
  json.EndObject();
}

// The keys of the figures, each null, and why there are none.
void TuningGap(JsonWriter& json, const std::string& reason) {
  json.BeginObject("tuning");
  for (const TrimmerName& trimmer : kTrimmerNames) json.Number(trimmer.key, std::nullopt);
  // These must stay the same keys that TuningJson writes when there are figures.
  for (const std::string_view key : {"grid_builds", "failed_builds", "line", "builds"}) {
    json.Number(key, std::nullopt);
  }
  json.String("reason", reason);
  json.EndObject();
}

}  // namespace

void TuningJson(JsonWriter& json, const DesignRun& run) {
  // The gap is tested first; a run with neither gap nor figures gets no "tuning" key.
  if (run.tuning_gap) {
    TuningGap(json, *run.tuning_gap);
    return;
  }
  if (!run.tuning) return;
  json.BeginObject("tuning");
  const tuning::TuningFigures& t = *run.tuning;
  for (const TrimmerName& trimmer : kTrimmerNames) Range(json, trimmer.key, t.grid.*trimmer.range);
  json.Number("grid_builds", static_cast<double>(t.grid.builds));
  json.Number("failed_builds", static_cast<double>(t.grid.failed));
  if (t.grid.first_failure) {
    json.String("line", NoMatchLine(*run.design, t.grid, "."));
  } else {
    json.Number("line", std::nullopt);
  }
  Builds(json, t.builds);
  json.EndObject();
}

}  // namespace brevanto::cli
