// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/match_capacitors_command.h"

#include <algorithm>
#include <set>

#include "command_fixture.h"
#include "commands/command_messages.h"

namespace brevanto {
namespace {

using testing::Changed;
using testing::CommandTest;
using testing::Texts;

using testing::kParallel;
using testing::kSeries;

// The 144 MHz stage in both models, with results of an earlier run on display.
const Texts kStage{{"Text9", "144"},        {"Text1", "5.5"},        {"Text4", "-118"},
                   {"Text10", "0"},         {"Text2", "2.99"},       {"Text5", "2.74"},
                   {"Text3", "50"},         {"Text6", "6"},          {"Text7", "42.6"},
                   {"Text8", "50"},         {"Label31", "11.1E+00"}, {"Label32", "22.2E+00"},
                   {"Label33", "33.3E+00"}, {"Label34", "44.4E+00"}, {"Label35", "55.5E+00"},
                   {"Label36", "66.6E+00"}};

// The stage has old results in all six labels, so emptying them shows up as six changes. With
// blank labels at the start, Run would report nothing and this expectation could not be met.
const Changed kNoMatch{{"Label31", ""}, {"Label32", ""}, {"Label33", ""},
                       {"Label34", ""}, {"Label35", ""}, {"Label36", ""}};

// An empty changed map means that the click left the form as it was, old results included. The map
// holds differences only: a field rewritten with the same text does not appear in it.
struct Case {
  const char* name;
  TransistorModel model;
  const char* separator;
  Texts texts;  // over kStage
  Changed changed;
  std::vector<std::string> messages;
};

class MatchCapacitorsCommandTest : public CommandTest,
                                   public ::testing::WithParamInterface<Case> {};

// The order of the two Set calls matters: the stage goes in first and the case's own texts then
// replace parts of it. The whole map is compared, so a change to a field that the case does not
// list fails as well.
TEST_P(MatchCapacitorsCommandTest, WritesTheSixLabelsOrOneMessage) {
  const Case& c = GetParam();
  Set(kStage);
  Set(c.texts);
  form.SelectModel(c.model);
  form.SetDecimalSeparator(c.separator);
  EXPECT_EQ(Run(MatchCapacitorsCommand), c.changed);
  EXPECT_EQ(Messages(), c.messages);
}

// The stage works out by hand. At 144 MHz, 5.5 ohm in parallel with -118 pF and 42.6 nH is about
// 3.59 + j2.62 ohm. The 50 nH of L adds 45.24 ohm, giving 47.9 in Label34. Label35 and Label36
// repeat the pair with the sign of the second turned. Texts have two digits before the point, so
// 3.59 is written 35.9E-01.
const Changed kParallelResult{{"Label33", "35.9E-01"}, {"Label34", "47.9E+00"},
                              {"Label31", "27.4E+00"}, {"Label32", "57.2E+00"},
                              {"Label35", "35.9E-01"}, {"Label36", "-47.9E+00"}};
// The same RFC and L are used here, so the differences from the parallel result come from the
// transistor's load and from how its model is read.
const Changed kSeriesResult{{"Label33", "25.9E-01"}, {"Label34", "48.0E+00"},
                            {"Label31", "26.1E+00"}, {"Label32", "64.6E+00"},
                            {"Label35", "25.9E-01"}, {"Label36", "-48.0E+00"}};

using testing::OneMessage;

// The comma rows expect the very same texts as the point rows. Lpar acts on C1 and C2 alone:
// without its 6 nH, Label31 goes from 26.1 to 30.0 and Label32 from 64.6 to 94.5, while the other
// four labels stay. With no CL, 5.5 ohm beside 42.6 nH gives 5.39 ohm, the 53.9E-01 expected in
// Label33.
INSTANTIATE_TEST_SUITE_P(
    Matched, MatchCapacitorsCommandTest,
    ::testing::Values(Case{"parallel", kParallel, ".", {}, kParallelResult, {}},
                      // Every text carries a point whatever the locale: C1 and C2 are read back.
                      Case{"parallel_comma", kParallel, ",", {}, kParallelResult, {}},
                      Case{"series", kSeries, ".", {}, kSeriesResult, {}},
                      Case{"series_comma", kSeries, ",", {}, kSeriesResult, {}},
                      // A box of the other model never stops the command.
                      Case{"series_ignores_parallel_boxes",
                           kSeries,
                           ".",
                           {{"Text1", ""}, {"Text4", "abc"}, {"Text10", "x"}},
                           kSeriesResult,
                           {}},
                      // An empty Lpar counts as 0 nH.
                      Case{"series_no_Lpar",
                           kSeries,
                           ".",
                           {{"Text6", ""}},
                           {{"Label33", "25.9E-01"},
                            {"Label34", "48.0E+00"},
                            {"Label31", "30.0E+00"},
                            {"Label32", "94.5E+00"},
                            {"Label35", "25.9E-01"},
                            {"Label36", "-48.0E+00"}},
                           {}},
                      // RFC and L as "Dimensiona RFC e L" left them at 145 MHz.
                      Case{"after_sizing",
                           kParallel,
                           ".",
                           {{"Text9", "145"}, {"Text7", "42.3E+00"}, {"Text8", "31.4E+00"}},
                           {{"Label33", "35.7E-01"},
                            {"Label34", "31.2E+00"},
                            {"Label31", "46.1E+00"},
                            {"Label32", "56.8E+00"},
                            {"Label35", "35.7E-01"},
                            {"Label36", "-31.2E+00"}},
                           {}},
                      // A CL of 0 pF is an absent capacitor.
                      Case{"no_CL",
                           kParallel,
                           ".",
                           {{"Text4", "0"}, {"Text7", "42.6E+00"}, {"Text8", "47.7E+00"}},
                           {{"Label33", "53.9E-01"},
                            {"Label34", "43.9E+00"},
                            {"Label31", "32.7E+00"},
                            {"Label32", "48.5E+00"},
                            {"Label35", "53.9E-01"},
                            {"Label36", "-43.9E+00"}},
                           {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the input can be read but has no solution, so the old labels are emptied and one message is
// shown. Setting L to 0 takes away 45.2 of the 47.9 ohm of reactance. A load of 3 ohm lies below
// the 3.59 ohm of Label33.
INSTANTIATE_TEST_SUITE_P(NoMatch, MatchCapacitorsCommandTest,
                         ::testing::Values(Case{"no_series_inductor",
                                                kParallel,
                                                ".",
                                                {{"Text8", "0"}},
                                                kNoMatch,
                                                OneMessage(message::kNoMatch)},
                                           Case{"load_below_Req",
                                                kParallel,
                                                ".",
                                                {{"Text3", "3"}},
                                                kNoMatch,
                                                OneMessage(message::kNoMatch)},
                                           Case{"negative_RL",
                                                kSeries,
                                                ".",
                                                {{"Text2", "-3"}},
                                                kNoMatch,
                                                OneMessage(message::kNoMatch)},
                                           // RL = 0 and Lpar = 0 would need an infinite C2.
                                           Case{"infinite_C2",
                                                kSeries,
                                                ".",
                                                {{"Text2", "0"}, {"Text6", "0"}},
                                                kNoMatch,
                                                OneMessage(message::kNoMatch)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused click changes nothing: the empty map requires the results of the earlier run to stay
// on display, unlike a failed match, which clears them. The case keeps the name as a bare pointer,
// so pass a string literal.
Case Refused(const char* name, TransistorModel model, Texts texts, std::string_view message) {
  return {name, model, ".", std::move(texts), {}, OneMessage(message)};
}

// Both models use this text for their own RL box, Text1 or Text2, so the message alone does not
// tell which box was checked.
const std::string kMissingRl =
    "Hai dimenticato di scrivere la resistenza di uscita del transistor RL in ohm";

// Rows with two faults fix the order of the steps. The stage values are read first, so a bad Lpar
// wins over a frequency of 0. That frequency is then met before a missing RFC, a huge Ls before a
// missing RFC, and a huge RFC before a missing L. For RFC the zero check precedes the format
// check: "-" and "abc" count as 0, while "5x" is a bad entry. A double ends near 1.8e308, so 1e308
// is read and fails later in the calculation, while 1e400 is refused as an entry.
INSTANTIATE_TEST_SUITE_P(
    Refused, MatchCapacitorsCommandTest,
    ::testing::Values(
        Refused("all_empty_parallel", kParallel,
                {{"Text9", ""}, {"Text1", ""}, {"Text4", ""}, {"Text3", ""}, {"Text7", ""}},
                "Hai dimenticato di scrivere la frequenza in MHz"),
        Refused("all_empty_series", kSeries,
                {{"Text9", ""}, {"Text2", ""}, {"Text5", ""}, {"Text3", ""}},
                "Hai dimenticato di scrivere la frequenza in MHz"),
        Refused("parallel_RL_missing", kParallel, {{"Text1", ""}}, kMissingRl),
        Refused("series_RL_missing", kSeries, {{"Text2", ""}}, kMissingRl),
        Refused("Ls_missing", kParallel, {{"Text10", ""}},
                "Hai dimenticato di scrivere la induttanza parassita di collettore Ls in nH"),
        // A blank is refused with the message that says it must go.
        Refused("RL_with_blank", kParallel, {{"Text1", "5.5 "}},
                "Errore di inserimento dati per la resistenza di uscita del transistor RL: togli "
                "gli spazi, il numero si scrive senza spazi. Ad es: 1.23"),
        Refused("Ro_beyond_range", kParallel, {{"Text3", "1e400"}},
                "Errore di inserimento dati per resistenza di carico. Puoi scrivere soltanto "
                "numeri razionali con il punto come separatore decimale, anche in forma "
                "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"),
        // RFC: missing, then zero, then characters.
        Refused("RFC_missing", kParallel, {{"Text7", ""}}, "Hai dimenticato di scrivere RFC in nH"),
        Refused("RFC_zero", kParallel, {{"Text7", "0.0"}}, "RFC non può essere 0!"),
        Refused("RFC_dash", kSeries, {{"Text7", "-"}}, "RFC non può essere 0!"),
        Refused("RFC_letters", kParallel, {{"Text7", "abc"}}, "RFC non può essere 0!"),
        Refused("RFC_bad", kParallel, {{"Text7", "5x"}},
                "Errore di inserimento dati per RFC. Puoi scrivere soltanto numeri razionali con "
                "il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
                "1E-5 , 5E3"),
        Refused("L_missing", kParallel, {{"Text8", ""}}, "Hai dimenticato di scrivere L in nH"),
        // f = 0 is met as soon as the values are read, before RFC is looked at.
        Refused("zero_frequency", kParallel, {{"Text9", "0"}, {"Text7", ""}},
                message::kZeroFrequency),
        Refused("zero_frequency_series", kSeries, {{"Text9", "-0"}}, message::kZeroFrequency),
        Refused("Lpar_beyond_range", kParallel, {{"Text6", "1e400"}, {"Text9", "0"}},
                "Errore di inserimento dati per Lpar. Puoi scrivere soltanto numeri razionali con "
                "il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
                "1E-5 , 5E3"),
        // Values of extreme size have no finite result, at the step where they are met.
        Refused("huge_Ls", kParallel, {{"Text10", "1e308"}, {"Text7", ""}}, message::kNotFinite),
        Refused("huge_RFC", kParallel, {{"Text7", "1e308"}, {"Text8", ""}}, message::kNotFinite),
        Refused("huge_L", kSeries, {{"Text8", "1e308"}}, message::kNotFinite)),
    [](const auto& info) { return std::string(info.param.name); });

class MatchCapacitorsFields : public CommandTest {};

// Ls in Text10 is read for the parallel model only, while Lpar in Text6 is read for both. No label
// is among the expected reads, so the command may not take C1 or C2 back from the form. Comparing
// sets ignores order and repeats: reading a box twice is allowed.
TEST_F(MatchCapacitorsFields, ReadsOnlyTheSelectedModelsFieldsAndWritesOnlyTheLabels) {
  const std::set<std::string> parallel{"Text9", "Text1", "Text4", "Text10",
                                       "Text3", "Text6", "Text7", "Text8"};
  const std::set<std::string> series{"Text9", "Text2", "Text5", "Text3", "Text6", "Text7", "Text8"};
  const std::set<std::string> labels{"Label31", "Label32", "Label33",
                                     "Label34", "Label35", "Label36"};
  // Set itself writes to the form, and those writes would be on record too. Run clears them before
  // the command, which also keeps the first model's reads out of the second pass.
  for (const auto& [model, expected] :
       {std::pair{kParallel, parallel}, std::pair{kSeries, series}}) {
    Set(kStage);
    form.SelectModel(model);
    Run(MatchCapacitorsCommand);
    // Begin and end come from two separate calls, so Reads and Writes have to return a reference
    // to one stored vector. Returning by value would pair iterators of different containers.
    EXPECT_EQ(std::set<std::string>(form.Reads().begin(), form.Reads().end()), expected);
    EXPECT_EQ(std::set<std::string>(form.Writes().begin(), form.Writes().end()), labels);
  }
}

// The vector is compared as it stands, so besides the order this requires each label to be written
// exactly once. No model is selected, which leaves the start-up choice, parallel.
TEST_F(MatchCapacitorsFields, WritesReqAndXeqFirst) {
  Set(kStage);
  Run(MatchCapacitorsCommand);
  const std::vector<std::string> order{"Label33", "Label34", "Label31",
                                       "Label32", "Label35", "Label36"};
  EXPECT_EQ(form.Writes(), order);
}

}  // namespace
}  // namespace brevanto
