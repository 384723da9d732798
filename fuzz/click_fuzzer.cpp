// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: bytes become a scenario (see fuzz_scenario.h), which runs click by
// click on a FieldTable; the first broken invariant aborts with the scenario spelled out.
#include <cstdio>
#include <cstdlib>

#include "commands/field_table.h"
#include "fuzz/click_invariants.h"
#include "fuzz/fuzz_scenario.h"

namespace {

// Sets up a table from one input, with model, separator and texts in that order, then passes the
// clicks one by one to ClickAndCheck. An empty answer means the click kept its rules; the first
// other one prints the scenario and ends the process, which libFuzzer takes as a failing input.
void PrintScenario(const brevanto::fuzz::FuzzScenario& scenario) {
  using brevanto::TransistorModel;
  std::fprintf(stderr, "model %s, separator '%s'\n",
               scenario.model == TransistorModel::SeriesModel ? "series" : "parallel",
               scenario.separator.c_str());
  for (const auto& [control, text] : scenario.fields) {
    std::fprintf(stderr, "  %s = '%s'\n", control.c_str(), text.c_str());
  }
  for (brevanto::fuzz::Click click : scenario.clicks) {
    std::fprintf(stderr, "  click %s\n", std::string(brevanto::fuzz::ClickName(click)).c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brevanto::fuzz;
  const FuzzScenario scenario = Decode(data, size);
  brevanto::FieldTable table;
  table.SelectModel(scenario.model);
  table.SetDecimalSeparator(scenario.separator);
  for (const auto& [control, text] : scenario.fields) table.SetText(control, text);

  // Kept outside the loop, since a click is also checked against results that earlier clicks
  // noted.
  brevanto::ResultRecords records;
  for (std::size_t i = 0; i < scenario.clicks.size(); ++i) {
    const std::string broken = ClickAndCheck(scenario.clicks[i], table, records);
    if (broken.empty()) continue;
    PrintScenario(scenario);
    // Counted from 1, so click 1 is the first one PrintScenario lists.
    std::fprintf(stderr, "click %zu (%s): %s\n", i + 1,
                 std::string(ClickName(scenario.clicks[i])).c_str(), broken.c_str());
    std::abort();
  }
  return 0;
}
