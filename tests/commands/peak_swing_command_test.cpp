// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/peak_swing_command.h"

#include <set>

#include "command_fixture.h"
#include "commands/command_messages.h"

namespace brevanto {
namespace {

using testing::Changed;
using testing::CommandTest;
using testing::Texts;

// Runs the peak swing command on a form filled with texts and checks what it wrote and what it
// said. A full valid stage is laid down first, then a case overrides the few texts it is about, so
// it differs from the good stage just there. Computed cases expect two result texts and no
// message; refused cases expect no change and one message. Both labels start as "old", which tells
// a result written from one left alone. The last test looks at the fields touched under either
// model.
const Texts kStage{{"Text9", "144"},        {"Text3", "50"},         {"Text8", "50"},
                   {"Text7", "42.6"},       {"Text11", "10"},        {"Text6", "6"},
                   {"Label31", "27.4E+00"}, {"Label32", "57.2E+00"}, {"Label48", "old"},
                   {"Label49", "old"}};

struct Case {
  // Becomes part of the test's name, so it must be unique within its suite and made of letters,
  // digits and underscores.
  const char* name;
  const char* separator;
  Texts texts;
  // Empty when the command must leave the form as it was.
  Changed changed;
  std::string message;
};

class PeakSwingCommandTest : public CommandTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PeakSwingCommandTest, WritesVceAndIcOrOneMessage) {
  const Case& c = GetParam();
  Set(kStage);
  // Must follow the stage, since the later text of a field wins: {"Text7", "12x"} replaces 42.6
  // and leaves the rest.
  Set(c.texts);
  form.SetDecimalSeparator(c.separator);
  EXPECT_EQ(Run(PeakSwingCommand), c.changed);
  EXPECT_EQ(Messages(), testing::OneMessage(c.message));
}

Changed Writes(const char* vce, const char* ic) {
  return {{"Label48", vce}, {"Label49", ic}};
}

// C2 = 10 pF with this Lpar is at exact series resonance at 144 MHz.
const char* const kResonantLpar = "122.15613382805023";

INSTANTIATE_TEST_SUITE_P(
    Computed, PeakSwingCommandTest,
    ::testing::Values(
        Case{"point", ".", {}, Writes("10.4E+00", "22.2E-01"), ""},
        // Nothing reads Vce and Ic back: they show the user's separator.
        Case{"comma", ",", {}, Writes("10,4E+00", "22,2E-01"), ""},
        // A C2 that reads as 0 is accepted: its branch carries no current.
        Case{"no_C2", ".", {{"Label32", "00.0E+00"}}, Writes("32.3E+00", "11.5E-01"), ""},
        Case{"no_parasitics",
             ".",
             {{"Text9", "100"},
              {"Text11", "1"},
              {"Text8", "100"},
              {"Text7", "100"},
              {"Text6", ""},
              {"Label31", "10.0E+00"},
              {"Label32", "30.0E+00"}},
             Writes("34.1E+00", "28.1E-02"),
             ""}),
    [](const auto& info) { return std::string(info.param.name); });

const std::string kRfcBad =
    "Errore di inserimento dati per RFC. Puoi scrivere soltanto numeri razionali con il punto "
    "come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

const std::string kLparBad =
    "Errore di inserimento dati per Lpar. Puoi scrivere soltanto numeri razionali con il punto "
    "come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// RFC "abc" reads as 0 and stops at the zero check, while "12x" reads as 12, passes it and fails
// on its characters. 1e400 is well formed but no double holds it: RFC answers with its own text,
// C1 with kNotFinite. Two cases break two rules at once to fix the order: zero frequency is
// reported before zero load, and zero load before a negative power.
INSTANTIATE_TEST_SUITE_P(
    Refused, PeakSwingCommandTest,
    ::testing::Values(
        Case{"f_missing",
             ".",
             {{"Text9", ""}},
             {},
             "Hai dimenticato di scrivere la frequenza in MHz"},
        Case{"L_bad",
             ".",
             {{"Text8", "5O"}},
             {},
             "Errore di inserimento dati per L. Puoi scrivere soltanto numeri razionali con il "
             "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , "
             "5E3"},
        // The zero check of RFC and Po judges the number at the start of the text.
        Case{"RFC_letters", ".", {{"Text7", "abc"}}, {}, "RFC non può essere 0!"},
        Case{"RFC_bad", ".", {{"Text7", "12x"}}, {}, kRfcBad},
        Case{"RFC_beyond_range", ".", {{"Text7", "1e400"}}, {}, kRfcBad},
        Case{"Po_missing",
             ".",
             {{"Text11", ""}},
             {},
             "Hai dimenticato di scrivere la potenza d'uscita in watt"},
        Case{"Po_zero", ".", {{"Text11", "0"}}, {}, "La potenza d'uscita non può essere 0!"},
        Case{"Po_letters", ".", {{"Text11", "abc"}}, {}, "La potenza d'uscita non può essere 0!"},
        Case{"C1_missing",
             ".",
             {{"Label31", ""}, {"Label32", ""}},
             {},
             "Hai dimenticato di calcolare C1 e C2"},
        Case{"C2_missing", ".", {{"Label32", ""}}, {}, "Hai dimenticato di calcolare C1 e C2"},
        Case{"C1_zero", ".", {{"Label31", "00.0E+00"}}, {}, "C1 non può essere 0!"},
        Case{"C1_beyond_range", ".", {{"Label31", "1e400"}}, {}, std::string(message::kNotFinite)},
        Case{"Lpar_beyond_range", ".", {{"Text6", "1e400"}}, {}, kLparBad},
        // Lpar has no field checks, but a text that is not one number is not read as one.
        Case{"Lpar_with_unit", ".", {{"Text6", "6nH"}}, {}, kLparBad},
        Case{"Lpar_with_blank",
             ".",
             {{"Text6", " 6"}},
             {},
             "Errore di inserimento dati per Lpar: togli gli spazi, il numero si scrive senza "
             "spazi. Ad es: 1.23"},
        // The calculation's limits, in the order they are looked for.
        Case{"zero_frequency",
             ".",
             {{"Text9", "0"}, {"Text3", "0"}},
             {},
             std::string(message::kZeroFrequency)},
        Case{"zero_load",
             ".",
             {{"Text3", "0"}, {"Text11", "-1"}},
             {},
             std::string(message::kZeroLoad)},
        Case{"negative_power", ".", {{"Text11", "-10"}}, {}, std::string(message::kOppositeSigns)},
        Case{"negative_load", ".", {{"Text3", "-50"}}, {}, std::string(message::kOppositeSigns)},
        Case{"shunt_resonance",
             ".",
             {{"Text6", kResonantLpar}, {"Label32", "10.0E+00"}},
             {},
             std::string(message::kShuntResonance)},
        Case{"huge_power", ".", {{"Text11", "1e308"}}, {}, std::string(message::kNotFinite)}),
    [](const auto& info) { return std::string(info.param.name); });

class PeakSwingFields : public CommandTest {};

TEST_F(PeakSwingFields, ReadsOnlyItsFieldsWhicheverTheModel) {
  for (TransistorModel model : {TransistorModel::ParallelModel, TransistorModel::SeriesModel}) {
    // Both runs must start from the same texts, with "old" back in the labels.
    Set(kStage);
    form.SelectModel(model);
    EXPECT_EQ(Run(PeakSwingCommand), Writes("10.4E+00", "22.2E-01"));
    // A set drops order and repeats, so reading a field twice is no failure, but reading one
    // outside the list is.
    const std::set<std::string> reads(form.Reads().begin(), form.Reads().end());
    EXPECT_EQ(reads, (std::set<std::string>{"Text9", "Text3", "Text8", "Text7", "Text11", "Label31",
                                            "Label32", "Text6"}));
    EXPECT_EQ(form.Writes(), (std::vector<std::string>{"Label48", "Label49"}));
  }
}

}  // namespace
}  // namespace brevanto
