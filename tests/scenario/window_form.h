// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenario driver's form with the real window: a fresh Form1 for each scenario under
// the offscreen platform, texts typed into the real boxes, the real buttons clicked and
// each message box closed with its OK button.
#include <memory>

#include "scenario.h"

class QApplication;

namespace brevanto::scenario {

// The application the windows need, on the offscreen platform unless another is asked for.
std::unique_ptr<QApplication> MakeOffscreenApplication(int& argc, char** argv);

// A message box that is not as the window must show it ends the driver: a line on standard
// error and exit status 1.
std::unique_ptr<ScenarioForm> MakeWindowForm(const Scenario& scenario);

}  // namespace brevanto::scenario
