// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/field_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace brevanto {
namespace {

// Pins the Italian messages of the form's fields. Bad builds the character message around the
// words for one field, and the table test compares the missing, zero and character texts of a
// control with what MessagesFor returns. An empty text means that the field has no such message.
// Lpar keeps its two messages in constants outside the table, and the last test derives the blanks
// message from the character message of the same field.
std::string Bad(const std::string& what) {
  return "Errore di inserimento dati per " + what +
         ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, "
         "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
}

struct MessagesCase {
  const char* control;
  std::string missing, zero, bad_characters;
};

class FieldMessageTable : public ::testing::TestWithParam<MessagesCase> {};

TEST_P(FieldMessageTable, HoldsTheFieldsOwnTexts) {
  const MessagesCase& c = GetParam();
  const FieldMessages& m = MessagesFor(c.control);
  EXPECT_EQ(m.missing, c.missing);
  EXPECT_EQ(m.zero, c.zero);
  EXPECT_EQ(m.bad_characters, c.bad_characters);
}

// Shared by Text1 and Text2, the RL fields of the two transistor models.
const std::string kMissingRl =
    "Hai dimenticato di scrivere la resistenza di uscita del transistor RL in ohm";

// The words go into Bad just as the message has them: resistenza di carico stands without an
// article, and Text11 is called Po there though its other messages say potenza d'uscita. Accented
// letters are written as UTF-8 bytes; a hex escape takes in any hex digits that follow, so here
// the space after it ends it.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldMessageTable,
    ::testing::Values(
        MessagesCase{"Text9", "Hai dimenticato di scrivere la frequenza in MHz", "",
                     Bad("la frequenza")},
        MessagesCase{"Text3", "Hai dimenticato di scrivere la resistenza di carico in ohm", "",
                     Bad("resistenza di carico")},
        MessagesCase{"Text1", kMissingRl, "", Bad("la resistenza di uscita del transistor RL")},
        MessagesCase{"Text2", kMissingRl, "", Bad("la resistenza di uscita del transistor RL")},
        MessagesCase{
            "Text4",
            "Hai dimenticato di scrivere la capacit\xC3\xA0 di uscita del transistor in pF", "",
            Bad("la capacit\xC3\xA0 di uscita del transistor")},
        MessagesCase{"Text5",
                     "Hai dimenticato di scrivere la reattanza di uscita del transistor in ohm", "",
                     Bad("la reattanza di uscita del transistor")},
        MessagesCase{"Text10",
                     "Hai dimenticato di scrivere la induttanza parassita di collettore Ls in nH",
                     "", Bad("la induttanza parassita di collettore")},
        MessagesCase{"Text7", "Hai dimenticato di scrivere RFC in nH",
                     "RFC non pu\xC3\xB2 essere 0!", Bad("RFC")},
        MessagesCase{"Text8", "Hai dimenticato di scrivere L in nH", "", Bad("L")},
        MessagesCase{"Text11", "Hai dimenticato di scrivere la potenza d'uscita in watt",
                     "La potenza d'uscita non pu\xC3\xB2 essere 0!", Bad("Po")},
        MessagesCase{"Label31", "Hai dimenticato di calcolare C1 e C2",
                     "C1 non pu\xC3\xB2 essere 0!", ""},
        MessagesCase{"Label32", "Hai dimenticato di calcolare C1 e C2", "", ""},
        // Lpar and the results nobody reads back are never checked.
        MessagesCase{"Text6", "", "", ""}, MessagesCase{"Label33", "", "", ""},
        MessagesCase{"Label48", "", "", ""}));

// The row of Text6 is empty, so its texts are compared through the constants. A plain TEST can
// share the suite's name because the parameterised one runs as Fields/FieldMessageTable.
TEST(FieldMessageTable, LparBeyondRangeSpeaksLikeTheOthers) {
  EXPECT_EQ(kLparRejectedMessage, Bad("Lpar"));
  EXPECT_EQ(kLparBlanksMessage,
            "Errore di inserimento dati per Lpar: togli gli spazi, il numero si scrive senza "
            "spazi. Ad es: 1.23");
}

// Every field with the character check has the blanks message too, in its own words.
TEST(FieldMessageTable, EveryCharacterCheckHasItsBlanksMessage) {
  for (const char* control : {"Text9", "Text3", "Text1", "Text2", "Text4", "Text5", "Text10",
                              "Text7", "Text8", "Text11", "Label31", "Label32", "Text6"}) {
    const FieldMessages& m = MessagesFor(control);
    // Both filled or both empty; Label31, Label32 and Text6 are the empty ones.
    EXPECT_EQ(m.bad_characters.empty(), m.blanks.empty()) << control;
    if (m.blanks.empty()) continue;
    // Cuts before the full stop: for L this leaves "Errore di inserimento dati per L", ready for
    // the ending about blanks.
    const std::string_view what = m.bad_characters.substr(0, m.bad_characters.find(". Puoi"));
    EXPECT_EQ(m.blanks,
              std::string(what) + ": togli gli spazi, il numero si scrive senza spazi. Ad es: 1.23")
        << control;
  }
}

}  // namespace
}  // namespace brevanto
