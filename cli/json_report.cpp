// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_report.h"

#include "cli/filter_section.h"
#include "cli/tuning_json.h"
#include "commands/all_fields.h"
#include "formats/json_writer.h"
#include "views/build_view.h"
#include "views/figures.h"

namespace brevanto::cli {

namespace {

using formats::JsonWriter;

// Writes a run as one JSON object: the messages, the field texts and, when the run has a design
// and a check, the check with its nested parts. The writer takes the calls in order, so each Begin
// needs its End on every path, early returns included. Most numbers go through tables of figures
// that hold the keys; this helper gives the sweep and the harmonics the same match keys.
void MatchFigures(JsonWriter& json, const check::MatchPoint& point) {
  Figures<check::MatchPoint>(json, kMatchFigures, point);
}

}  // namespace

// `supply` has three states: a null pointer for a coil that is no choke writes no supply keys, a
// pointer to an empty optional writes them as null, and a filled one writes the figures.
void WoundCoilJson(JsonWriter& json, std::string_view key, const check::CoilInput& input,
                   const coil::WoundCoil& wound, const std::optional<check::ChokeSupply>* supply) {
  json.BeginObject(key);
  Figures<coil::Geometry>(json, kGeometryFigures, input.geometry);
  // The geometry is already written by now, so a coil that cannot be wound still shows what was
  // asked for beside the reason.
  if (!wound) {
    json.String("reason", CoilReasonLine(wound.reason));
    json.EndObject();
    return;
  }
  Figures<coil::CoilFigures>(json, kCoilFigures, wound.figures);
  for (const WholeTurnsPlace& place : kWholeTurnsPlaces) {
    const std::optional<coil::WholeTurns>& whole = wound.figures.*place.alternative;
    if (!whole) {
      // An alternative that does not exist keeps its key with null.
      json.Number(place.json_key, std::nullopt);
      continue;
    }
    json.BeginObject(place.json_key);
    Figures<coil::WholeTurns>(json, kWholeTurnsFigures, *whole);
    json.EndObject();
  }
  if (supply != nullptr) {
    if (*supply) {
      Figures<check::ChokeSupply>(json, kChokeSupplyFigures, **supply);
    } else {
      for (const Figure<check::ChokeSupply>& figure : kChokeSupplyFigures) {
        // A figure with an empty key has no place in the JSON and is passed over.
        if (!figure.json_key.empty()) json.Number(figure.json_key, std::nullopt);
      }
    }
  }
  json.EndObject();
}

namespace {

void Check(JsonWriter& json, const DesignRun& run) {
  const check::Design& design = *run.design;
  const check::CheckReport& check = *run.check;
  json.BeginObject("check");
  json.BeginArray("sweep");
  for (const check::MatchPoint& point : check.sweep) {
    json.BeginObject();
    MatchFigures(json, point);
    json.EndObject();
  }
  json.EndArray();
  json.BeginArray("harmonics");
  for (const check::HarmonicPoint& harmonic : check.harmonics) {
    json.BeginObject();
    json.Number("n", harmonic.n);
    MatchFigures(json, harmonic.match);
    Figures<check::HarmonicPoint>(json, kHarmonicFigures, harmonic);
    json.EndObject();
  }
  json.EndArray();
  // Unlike a missing supply, a missing stress drops the whole key; the losses below do the same.
  if (check.stress) {
    json.BeginObject("stress");
    Figures<check::PartStress>(json, kStressFigures, *check.stress);
    json.EndObject();
  }
  json.BeginObject("coils");
  for (const CoilName& name : kCoilNames) {
    // The choke is told apart by comparing member pointers, and it alone passes its supply on.
    const bool choke = name.coil == &check::Coils::rfc;
    WoundCoilJson(json, name.key, design.*name.input, check.coils.*name.coil,
                  choke ? &check.coils.rfc_supply : nullptr);
  }
  json.EndObject();
  if (check.losses) {
    json.BeginObject("losses");
    Figures<check::Losses>(json, kLossFigures, *check.losses);
    json.EndObject();
  }
  // The filter and the tuning add to the "check" object, so they must come before it is closed.
  FilterJson(json, run);
  // The responses above carry the parts' losses: said only when they do.
  if (run.design && run.design->losses_in_response) json.Bool("losses_in_response", true);
  TuningJson(json, run);
  json.EndObject();
}

}  // namespace

std::string JsonReport(const DesignRun& run) {
  JsonWriter json;
  json.BeginObject();
  json.BeginArray("messages");
  if (run.message) json.String({}, *run.message);
  json.EndArray();
  json.BeginObject("fields");
  for (const std::string_view control : field::kAll) {
    json.String(control, run.fields.Text(control));
  }
  json.EndObject();
  if (run.check && run.design) Check(json, run);
  json.EndObject();
  return json.Text();
}

}  // namespace brevanto::cli
