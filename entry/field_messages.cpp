// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/field_messages.h"

#include <array>

#include "entry/field_names.h"

namespace brevanto {

namespace {

// Builds each field's Italian messages at compile time and looks them up by control name. The
// macros paste a field's wording between string literals, which the compiler joins, so a table row
// holds only views of literals. MessagesFor returns a reference into that table, or to one shared
// empty entry. Since an empty message means the field lacks that check, blanking a text here also
// switches its check off.
#define BREVANTO_BAD_CHARACTERS(what)                                                       \
  "Errore di inserimento dati per " what                                                    \
  ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche " \
  "in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"

// With "RFC" as what, the text begins "Errore di inserimento dati per RFC: togli gli spazi".
#define BREVANTO_BLANKS(what)            \
  "Errore di inserimento dati per " what \
  ": togli gli spazi, il numero si scrive senza spazi. Ad es: 1.23"

// The two messages of a field with the character check.
#define BREVANTO_CHARACTER_CHECK(what) BREVANTO_BAD_CHARACTERS(what), BREVANTO_BLANKS(what)

constexpr std::string_view kMissingRl =
    "Hai dimenticato di scrivere la resistenza di uscita del transistor RL in ohm";
// A macro rather than a constant like kMissingRl, because only literals can be joined to the
// literals around them.
#define BREVANTO_RL "la resistenza di uscita del transistor RL"
constexpr std::string_view kMissingC1C2 = "Hai dimenticato di calcolare C1 e C2";

struct Row {
  std::string_view control;
  FieldMessages messages;
};

// Each row gives missing, then zero, then the two texts that BREVANTO_CHARACTER_CHECK expands to.
// An empty second place lets "0" through, as for the frequency; RFC has a text there, so its "0"
// is stopped. The array's size is deduced, so a new row needs no count.
constexpr std::array kTable{
    Row{field::kFrequency,
        {"Hai dimenticato di scrivere la frequenza in MHz",
         {},
         BREVANTO_CHARACTER_CHECK("la frequenza")}},
    Row{field::kLoad,
        {"Hai dimenticato di scrivere la resistenza di carico in ohm",
         {},
         BREVANTO_CHARACTER_CHECK("resistenza di carico")}},
    Row{field::kParallelRl, {kMissingRl, {}, BREVANTO_CHARACTER_CHECK(BREVANTO_RL)}},
    Row{field::kSeriesRl, {kMissingRl, {}, BREVANTO_CHARACTER_CHECK(BREVANTO_RL)}},
    Row{field::kParallelCl,
        {"Hai dimenticato di scrivere la capacità di uscita del transistor in pF",
         {},
         BREVANTO_CHARACTER_CHECK("la capacità di uscita del transistor")}},
    Row{field::kSeriesXl,
        {"Hai dimenticato di scrivere la reattanza di uscita del transistor in ohm",
         {},
         BREVANTO_CHARACTER_CHECK("la reattanza di uscita del transistor")}},
    Row{field::kParallelLs,
        {"Hai dimenticato di scrivere la induttanza parassita di collettore Ls in nH",
         {},
         BREVANTO_CHARACTER_CHECK("la induttanza parassita di collettore")}},
    Row{field::kChoke,
        {"Hai dimenticato di scrivere RFC in nH", "RFC non può essere 0!",
         BREVANTO_CHARACTER_CHECK("RFC")}},
    Row{field::kInductor,
        {"Hai dimenticato di scrivere L in nH", {}, BREVANTO_CHARACTER_CHECK("L")}},
    Row{field::kOutputPower,
        {"Hai dimenticato di scrivere la potenza d'uscita in watt",
         "La potenza d'uscita non può essere 0!", BREVANTO_CHARACTER_CHECK("Po")}},
    Row{field::kC1, {kMissingC1C2, "C1 non può essere 0!", {}, {}}},
    Row{field::kC2, {kMissingC1C2, {}, {}, {}}},
};

// MessagesFor hands this out by reference, so it must live as long as the program. Lpar and result
// labels such as Req, which have no row, get it.
constexpr FieldMessages kUnchecked{};

}  // namespace

// Lpar's texts stand outside the table, since a row would give it field checks. The extern
// declarations in the header let other sources link to these constants, which would otherwise be
// local here.
const std::string_view kLparRejectedMessage = BREVANTO_BAD_CHARACTERS("Lpar");
const std::string_view kLparBlanksMessage = BREVANTO_BLANKS("Lpar");

#undef BREVANTO_CHARACTER_CHECK
#undef BREVANTO_RL
#undef BREVANTO_BLANKS
#undef BREVANTO_BAD_CHARACTERS

const FieldMessages& MessagesFor(std::string_view control) {
  for (const Row& row : kTable) {
    if (row.control == control) return row.messages;
  }
  return kUnchecked;
}

}  // namespace brevanto
