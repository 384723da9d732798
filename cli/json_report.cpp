// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_report.h"

#include "commands/field_names.h"
#include "formats/json_writer.h"

namespace brevanto::cli {

namespace {

void MatchFigures(JsonWriter& json, const check::MatchPoint& point) {
  json.Number("f", point.f);
  json.ComplexPair("zload", point.zload);
  json.ComplexPair("zt", point.zt);
  json.ComplexPair("gamma", point.gamma);
  json.Number("return_loss_db", point.return_loss_db);
  json.Number("vswr", point.vswr);
  json.Number("mismatch_loss_db", point.mismatch_loss_db);
}

void Stress(JsonWriter& json, const check::PartStress& stress) {
  json.BeginObject("stress");
  json.Number("vc1_peak", stress.vc1_peak);
  json.Number("vc2_peak", stress.vc2_peak);
  json.Number("vl_peak", stress.vl_peak);
  json.Number("il_rms", stress.il_rms);
  json.Number("ic2_rms", stress.ic2_rms);
  json.Number("irfc_rms", stress.irfc_rms);
  json.Number("vce_peak", stress.vce_peak);
  json.Number("ic_peak", stress.ic_peak);
  json.EndObject();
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
    json.Number("attenuation_db", harmonic.attenuation_db);
    json.EndObject();
  }
  json.EndArray();
  if (check.stress) Stress(json, *check.stress);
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
