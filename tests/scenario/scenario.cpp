// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>

#include "commands/all_fields.h"
#include "commands/clicks.h"

namespace brevanto::scenario {

namespace {

// Compares exactly, case included, with the names that RunScenario prints, so a field that can be
// set is also one that shows in the output.
bool IsField(const std::string& name) {
  return std::find(field::kAll.begin(), field::kAll.end(), name) != field::kAll.end();
}

// Appends the text as a quoted JSON string. Bytes from 0x20 up, the parts of UTF-8 characters
// among them, pass through unchanged apart from the quote and the backslash. The unsigned loop
// variable keeps bytes above 0x7f from looking negative and landing in the control character
// branch.
void AppendJsonString(std::string& out, const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(char(c));
        }
    }
  }
  out.push_back('"');
}

}  // namespace

// Stops at the first fault. Faults found before the reset below leave the scenario as the caller
// passed it; later ones leave it partly filled, so use it only when the result is true.
bool ParseScenario(const std::string& line, Scenario& scenario, std::string& error) {
  QJsonParseError parse_error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &parse_error);
  if (doc.isNull() || !doc.isObject()) {
    error =
        doc.isNull() ? "not JSON: " + parse_error.errorString().toStdString() : "not a JSON object";
    return false;
  }
  const QJsonObject object = doc.object();
  // A misspelt key such as "field" is an error here; ignored, it would give a run with the
  // defaults.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const QString key = it.key();
    if (key != "model" && key != "locale" && key != "fields" && key != "clicks") {
      error = "unknown key \"" + key.toStdString() + "\"";
      return false;
    }
  }
  // Drops whatever the caller's object held, so an absent key means its default: the parallel
  // model, the locale "C", no fields and no clicks.
  scenario = Scenario{};
  if (object.contains("model")) {
    const QJsonValue model = object.value("model");
    if (model == QJsonValue("parallel")) {
      scenario.model = TransistorModel::ParallelModel;
    } else if (model == QJsonValue("series")) {
      scenario.model = TransistorModel::SeriesModel;
    } else {
      error = "model must be \"parallel\" or \"series\"";
      return false;
    }
  }
  if (object.contains("locale")) {
    if (!object.value("locale").isString()) {
      error = "locale must be a string";
      return false;
    }
    scenario.locale = object.value("locale").toString().toStdString();
  }
  if (object.contains("fields")) {
    if (!object.value("fields").isObject()) {
      error = "fields must be an object";
      return false;
    }
    const QJsonObject fields = object.value("fields").toObject();
    // QJsonObject keeps its keys sorted, so the fields are set in the order of their names, not in
    // the order typed on the line.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const std::string name = it.key().toStdString();
      if (!IsField(name) || !it.value().isString()) {
        error = "fields: \"" + name + "\" is not a field with a text";
        return false;
      }
      scenario.fields.emplace_back(name, it.value().toString().toStdString());
    }
  }
  if (object.contains("clicks")) {
    if (!object.value("clicks").isArray()) {
      error = "clicks must be an array";
      return false;
    }
    for (const QJsonValue& click : object.value("clicks").toArray()) {
      const std::string name = click.toString().toStdString();
      // toString gives an empty string for a value that is not a string, so the type needs its own
      // test. Names are checked here, before any form is made.
      if (!click.isString() || FindClick(name) == nullptr) {
        error = "clicks: \"" + name + "\" is not a button or option";
        return false;
      }
      scenario.clicks.push_back(name);
    }
  }
  return true;
}

// Sets all the fields first, then runs the clicks in order on the same form, so each click starts
// from what the one before left. Without clicks the result is {"steps":[]}, and the fields set do
// not show.
std::string RunScenario(const Scenario& scenario, FormMaker make_form) {
  const std::unique_ptr<ScenarioForm> form = make_form(scenario);
  for (const auto& [control, text] : scenario.fields) form->SetField(control, text);

  std::string out = "{\"steps\":[";
  bool first_step = true;
  for (const std::string& click : scenario.clicks) {
    const std::vector<std::string> messages = form->Click(click);
    if (!first_step) out.push_back(',');
    first_step = false;
    out += "{\"click\":";
    AppendJsonString(out, click);
    out += ",\"messages\":[";
    for (std::size_t i = 0; i < messages.size(); ++i) {
      if (i) out.push_back(',');
      AppendJsonString(out, messages[i]);
    }
    out += "],\"fields\":{";
    bool first_field = true;
    // Each step lists every field in the order of kAll, changed or not, so steps can be compared
    // name by name.
    for (std::string_view name : field::kAll) {
      if (!first_field) out.push_back(',');
      first_field = false;
      AppendJsonString(out, std::string(name));
      out.push_back(':');
      AppendJsonString(out, form->Field(std::string(name)));
    }
    out += "}}";
  }
  out += "]}";
  return out;
}

}  // namespace brevanto::scenario
