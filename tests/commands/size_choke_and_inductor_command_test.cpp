// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/size_choke_and_inductor_command.h"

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

// Checks the command that sizes RFC and L from the frequency and the transistor's output data. A
// case puts its texts over the stage, picks a model and a separator, runs the command and compares
// the changed fields and the message. The parallel model takes its data from Text1 and Text4, the
// series model from Text2 and Text5. Text7 and Text8 start as 1 and 2, values no case expects, so
// a write shows as a change. The last test checks which fields are read and written.
const Texts kStage{{"Text9", "144"},  {"Text1", "5.5"}, {"Text4", "-118"}, {"Text2", "2.99"},
                   {"Text5", "2.74"}, {"Text7", "1"},   {"Text8", "2"},    {"Label31", "27.4E+00"}};

struct Case {
  const char* name;
  TransistorModel model;
  const char* separator;
  // Laid over the stage, which leaves Ro (Text3) at what the form starts with.
  Texts texts;
  Changed changed;
  std::string message;  // empty: none
};

class SizeCommandTest : public CommandTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SizeCommandTest, WritesRfcAndLOrOneMessage) {
  const Case& c = GetParam();
  Set(kStage);
  Set(c.texts);
  form.SelectModel(c.model);
  form.SetDecimalSeparator(c.separator);
  EXPECT_EQ(Run(SizeChokeAndInductorCommand), c.changed);
  EXPECT_EQ(Messages(), testing::OneMessage(c.message));
}

// The expected change of RFC and L together: a sized case writes both, a refused one neither.
Changed Writes(const char* rfc, const char* l) {
  return {{"Text7", rfc}, {"Text8", l}};
}

// Series and parallel data give the same RFC because 2.99 and 2.74 ohm in series equal (2.99^2 +
// 2.74^2) / 2.99 = 5.5 ohm in parallel. With XL at 0 that falls to 2.99 ohm and RFC falls with it,
// to 23.1. In the series model L is smaller by the reactance the transistor already has: 2.74 ohm
// at 144 MHz is 3.0 nH, the step from 25.9 to 22.9. The results keep the point under a comma
// separator, since RFC and L stand in fields that are read as numbers with a point.
INSTANTIATE_TEST_SUITE_P(
    Sized, SizeCommandTest,
    ::testing::Values(
        Case{"parallel", kParallel, ".", {}, Writes("42.6E+00", "31.7E+00"), ""},
        Case{"parallel_comma", kParallel, ",", {}, Writes("42.6E+00", "31.7E+00"), ""},
        Case{"series", kSeries, ",", {}, Writes("42.6E+00", "22.9E+00"), ""},
        Case{"at_145MHz", kParallel, ".", {{"Text9", "145"}}, Writes("42.3E+00", "31.4E+00"), ""},
        // A negative result keeps its sign and gets its point after the minus sign.
        Case{"negative_RL",
             kParallel,
             ",",
             {{"Text1", "-5.5"}},
             Writes("-42.6E+00", "-40.6E+00"),
             ""},
        // Open branches are not limits.
        Case{"no_CL", kParallel, ".", {{"Text4", "0"}}, Writes("42.6E+00", "47.7E+00"), ""},
        Case{"no_XL", kSeries, ".", {{"Text5", "0"}}, Writes("23.1E+00", "25.9E+00"), ""},
        // Ls, Lpar and Po are no business of this command.
        Case{"ignores_Ls_Lpar_Po",
             kParallel,
             ".",
             {{"Text10", "abc"}, {"Text6", "1e400"}, {"Text11", "x"}},
             Writes("42.6E+00", "31.7E+00"),
             ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The first case empties four fields and expects the frequency's message alone, so the frequency
// is checked first and one message ends the run. In huge_RL the typed number is readable, 1e307
// being below the double limit of about 1.8e308; it is the calculation that leaves the range.
INSTANTIATE_TEST_SUITE_P(
    Refused, SizeCommandTest,
    ::testing::Values(
        Case{"all_empty",
             kSeries,
             ".",
             {{"Text9", ""}, {"Text2", ""}, {"Text5", ""}, {"Text3", ""}},
             {},
             "Hai dimenticato di scrivere la frequenza in MHz"},
        Case{"parallel_RL_missing",
             kParallel,
             ".",
             {{"Text1", ""}},
             {},
             "Hai dimenticato di scrivere la resistenza di uscita del transistor RL in ohm"},
        Case{"XL_missing",
             kSeries,
             ".",
             {{"Text5", ""}},
             {},
             "Hai dimenticato di scrivere la reattanza di uscita del transistor in ohm"},
        // Ro is checked though the sizing does not use it.
        Case{"Ro_missing",
             kParallel,
             ".",
             {{"Text3", ""}},
             {},
             "Hai dimenticato di scrivere la resistenza di carico in ohm"},
        Case{"CL_comma",
             kParallel,
             ".",
             {{"Text4", "-1,18"}},
             {},
             "Errore di inserimento dati per la capacità di uscita del transistor. Puoi scrivere "
             "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
             "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
        // A number that is whole but for its blanks: say that the blanks must go.
        Case{"frequency_leading_blank",
             kParallel,
             ".",
             {{"Text9", " 136.8"}},
             {},
             "Errore di inserimento dati per la frequenza: togli gli spazi, il numero si scrive "
             "senza spazi. Ad es: 1.23"},
        Case{"RL_blank_inside",
             kParallel,
             ".",
             {{"Text1", "5 .5"}},
             {},
             "Errore di inserimento dati per la resistenza di uscita del transistor RL: togli gli "
             "spazi, il numero si scrive senza spazi. Ad es: 1.23"},
        // Blanks and a wrong character: the character is the fault to name.
        Case{"CL_blank_and_comma",
             kParallel,
             ".",
             {{"Text4", " -1,18"}},
             {},
             "Errore di inserimento dati per la capacità di uscita del transistor. Puoi scrivere "
             "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
             "esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
        Case{"zero_frequency",
             kParallel,
             ".",
             {{"Text9", "0"}},
             {},
             std::string(message::kZeroFrequency)},
        Case{"series_zero_RL",
             kSeries,
             ".",
             {{"Text2", "0"}},
             {},
             std::string(message::kSeriesResistanceZero)},
        Case{
            "huge_RL", kParallel, ".", {{"Text1", "1e307"}}, {}, std::string(message::kNotFinite)}),
    [](const auto& info) { return std::string(info.param.name); });

class SizeCommandFields : public CommandTest {};

TEST_F(SizeCommandFields, ReadsOnlyItsFieldsAndLeavesTheResultsAlone) {
  Set(kStage);
  // With the series model Text1 and Text4 must stay unread, so a bad text in the other model's
  // fields cannot stop the sizing.
  form.SelectModel(kSeries);
  Run(SizeChokeAndInductorCommand);
  const std::set<std::string> reads(form.Reads().begin(), form.Reads().end());
  EXPECT_EQ(reads, (std::set<std::string>{"Text9", "Text2", "Text5", "Text3"}));
  // The stage fills Label31, yet C1 is not written: sizing again does not clear an earlier match.
  EXPECT_EQ(form.Writes(), (std::vector<std::string>{"Text7", "Text8"}));
}

}  // namespace
}  // namespace brevanto
