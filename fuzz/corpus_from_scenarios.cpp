// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-fuzz-corpus: turns scenario lines (the driver's JSON Lines, on standard input)
// into seeds in the fuzzer's byte format, one file each, named PREFIX-NN in DIR:
//   brevanto-fuzz-corpus DIR PREFIX < scenarios.jsonl
#include <QLocale>
#include <QString>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzz/fuzz_scenario.h"
#include "scenario.h"

namespace {

// Reads scenarios line by line, translates the parsed form into a FuzzScenario, encodes it and
// writes the bytes as one seed. The first line that fails to parse, translate or encode stops the
// run with exit code 2; seeds written before it stay on disk.
bool ToFuzzScenario(const brevanto::scenario::Scenario& in, brevanto::fuzz::FuzzScenario& out) {
  out.model = in.model;
  out.separator = QLocale(QString::fromStdString(in.locale)).decimalPoint().toStdString();
  out.fields = in.fields;
  for (const std::string& name : in.clicks) {
    const auto click = brevanto::fuzz::ClickNamed(name);
    if (!click) return false;
    out.clicks.push_back(*click);
  }
  // Decode stops reading clicks at kMaxClicks, so a longer sequence would lose its tail: 12 clicks
  // pass, 13 are refused.
  return out.clicks.size() <= brevanto::fuzz::kMaxClicks;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: brevanto-fuzz-corpus DIR PREFIX < scenarios.jsonl\n";
    return 2;
  }
  std::string line;
  int number = 0;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    ++number;
    brevanto::scenario::Scenario scenario;
    // Made anew for each line, because ToFuzzScenario appends to clicks.
    brevanto::fuzz::FuzzScenario fuzz_scenario;
    std::string error;
    if (!brevanto::scenario::ParseScenario(line, scenario, error) ||
        !ToFuzzScenario(scenario, fuzz_scenario)) {
      std::cerr << "brevanto-fuzz-corpus: scenario " << number << " has no seed form " << error
                << "\n";
      return 2;
    }
    const auto bytes = brevanto::fuzz::Encode(fuzz_scenario);
    if (!bytes) {
      std::cerr << "brevanto-fuzz-corpus: scenario " << number << " cannot be written as bytes\n";
      return 2;
    }
    char name[16];
    // Two digits are the least width, not a limit: 7 gives "-07", 123 gives "-123".
    std::snprintf(name, sizeof name, "-%02d", number);
    std::ofstream(std::string(argv[1]) + "/" + argv[2] + name, std::ios::binary) << *bytes;
  }
  return 0;
}
