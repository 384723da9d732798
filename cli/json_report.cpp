// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_report.h"

#include "commands/all_fields.h"
#include "formats/json_writer.h"
#include "views/figures.h"

namespace brevanto::cli {

namespace {

using formats::JsonWriter;

void MatchFigures(JsonWriter& json, const check::MatchPoint& point) {
  Figures<check::MatchPoint>(json, kMatchFigures, point);
}

void Check(JsonWriter& json, const check::CheckReport& check) {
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
  if (check.stress) {
    json.BeginObject("stress");
    Figures<check::PartStress>(json, kStressFigures, *check.stress);
    json.EndObject();
  }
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
  if (run.check) Check(json, *run.check);
  json.EndObject();
  return json.Text();
}

}  // namespace brevanto::cli
