// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headings, lines and notes of the harmonic filter, the same in the check window, the
// design sheet and the terminal report. The notes say what the model leaves out: they stand
// wherever the filter's figures are shown.
#include <string_view>

namespace brevanto {

// Holds the fixed Italian texts of the filter as views of string literals, which last as long as
// the program. filter_view.cpp picks the lines by fault, limit and retuning result, and adds the
// notes to the view even when the filter has a fault.
inline constexpr std::string_view kFilterHeading = "Filtro passa-basso";
inline constexpr std::string_view kFilterElementsHeading = "Elementi del filtro";
inline constexpr std::string_view kFilterHarmonicsHeading =
    "Armoniche all'uscita: la rete, il filtro e la catena";
inline constexpr std::string_view kFilterPartsHeading = "Componenti del filtro a Po";
inline constexpr std::string_view kRetunedHeading = "C1 e C2 adattati al filtro";
// The same wording as the caption of the kLosses box in kFilterInputs; the two are separate
// literals and must change together.
inline constexpr std::string_view kLossesSwitchName = "Perdite dei componenti nella risposta";

// For example, a band from 3 to 7 MHz holds 2·3 = 6 MHz.
inline constexpr std::string_view kOctaveLine =
    "La banda supera un'ottava: la 2ª armonica di Da cade nella banda";
inline constexpr std::string_view kOutsideBandLine = "f è fuori dalla banda del filtro (Da … A)";
inline constexpr std::string_view kNoFilterValuesLine =
    "Con questi valori il filtro non si può calcolare";
inline constexpr std::string_view kNoLossesResponseLine =
    "Perdite nella risposta: una bobina non si può avvolgere e non ha un Qu, quindi la risposta "
    "non si può calcolare";
inline constexpr std::string_view kWithinLimitLine = "entro il limite";
// The 225 here is also the number tested in SetVerdict, so both must change together.
inline constexpr std::string_view kNoUsLimitLine =
    "Sopra 225 MHz la norma USA non fissa un limite numerico";
inline constexpr std::string_view kRetunedNote =
    "Ritoccando i compensatori si ottengono questi valori: la verifica resta quella dei valori "
    "della finestra principale, la rete come costruita.";

inline constexpr std::string_view kFilterLayoutNote =
    "Il modello non ha accoppiamento tra le bobine, capacità parassite né induttanze di massa o "
    "di montaggio oltre a Lpar dei condensatori: un montaggio reale raramente supera 60–70 dB di "
    "attenuazione fuori banda senza uno schermo tra ingresso e uscita.";
// With Lpar = 1 nH and C = 100 pF the branch resonates at about 503 MHz.
inline constexpr std::string_view kFilterNotchNote =
    "Con Lpar ciascun ramo dei condensatori risuona a 1/(2π·√(Lpar·C)): lì il filtro ha uno "
    "zero di trasmissione, e sopra l'attenuazione smette di crescere.";
// D is the kBelow box, from 0 to 60 dB: 20 dB means a tenth of the fundamental's current, 0 dB the
// same current.
inline constexpr std::string_view kFilterHarmonicCurrentNote =
    "I livelli delle armoniche suppongono le correnti armoniche del transistor D dB sotto la "
    "fondamentale; D = 0 è il caso peggiore.";
// For example, 30 dB and 40 dB alone may give 60 dB in the chain, not 70.
inline constexpr std::string_view kChainNotSumNote =
    "La rete e il filtro da soli non si sommano: vicino alle risonanze proprie del filtro la "
    "catena resta anche 10 dB e più sotto la somma.";

}  // namespace brevanto
