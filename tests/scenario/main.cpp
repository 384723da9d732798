// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-scenario: runs scenarios, one JSON line each on standard input, through the
// commands as a user would through the window, and prints one JSON line for each.
// --window runs each one in a fresh real window under the offscreen platform.
#include <cstring>
#include <iostream>
#include <string>

#include "scenario.h"
#ifdef BREVANTO_SCENARIO_WINDOW
#include <QApplication>

#include "window_form.h"
#endif

int main(int argc, char** argv) {
  using namespace brevanto::scenario;
  FormMaker make_form = MakeTableForm;
#ifdef BREVANTO_SCENARIO_WINDOW
  std::unique_ptr<QApplication> app;
#endif
  for (int i = 1; i < argc; ++i) {
#ifdef BREVANTO_SCENARIO_WINDOW
    if (std::strcmp(argv[i], "--window") == 0 && !app) {
      app = MakeOffscreenApplication(argc, argv);
      make_form = MakeWindowForm;
      continue;
    }
#endif
    std::cerr << "brevanto-scenario: unknown option " << argv[i] << "\n";
    return 2;
  }

  std::string line;
  int number = 0;
  while (std::getline(std::cin, line)) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    Scenario scenario;
    std::string error;
    if (!ParseScenario(line, scenario, error)) {
      std::cerr << "brevanto-scenario: line " << number << ": " << error << "\n";
      return 2;
    }
    std::cout << RunScenario(scenario, make_form) << "\n" << std::flush;
  }
  return 0;
}
