// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenario driver's protocol: one JSON object a line in, one a line out.
//   in : {"model":"parallel","locale":"it_IT","fields":{"Text9":"144"},"clicks":["Command1"]}
//   out: {"steps":[{"click":"Command1","messages":[...],"fields":{all 19 fields}}]}
// A scenario runs on a ScenarioForm: the commands over a FieldTable, or the real window.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/transistor_model.h"

namespace brevanto::scenario {

struct Scenario {
  TransistorModel model = TransistorModel::ParallelModel;
  std::string locale = "C";
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::string> clicks;  // control names of commands/clicks.h
};

// Parses one line; on failure gives false and says why in error.
bool ParseScenario(const std::string& line, Scenario& scenario, std::string& error);

class ScenarioForm {
 public:
  virtual ~ScenarioForm() = default;
  virtual void SetField(const std::string& control, const std::string& text) = 0;
  virtual std::string Field(const std::string& control) const = 0;
  // Clicks the control and gives the messages shown meanwhile, in order.
  virtual std::vector<std::string> Click(const std::string& control) = 0;
};

// A fresh form at its start-up texts, with the model selected and the locale's separator.
using FormMaker = std::unique_ptr<ScenarioForm> (*)(const Scenario&);

std::unique_ptr<ScenarioForm> MakeTableForm(const Scenario& scenario);

// Runs the scenario and gives its output line, without the line feed.
std::string RunScenario(const Scenario& scenario, FormMaker make_form);

}  // namespace brevanto::scenario
