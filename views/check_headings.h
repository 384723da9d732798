// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headings of the check's sections and its notes, the same in the check window, the
// design sheet and the terminal report, and the line that stands for every figure when the
// texts do not make a design yet.
#include <string>
#include <string_view>

namespace brevanto {

inline constexpr std::string_view kNoMatchYetLine = "Calcolare prima C1 e C2 (\"Calcola C1 e C2\")";
inline constexpr std::string_view kFrequencyNotPositiveLine =
    "Per la verifica la frequenza f deve essere maggiore di 0";
inline constexpr std::string_view kFrequencyTooHighLine =
    "Con questa frequenza f la banda della verifica va oltre i numeri calcolabili";
inline constexpr std::string_view kNoPowerLine =
    "Per le sollecitazioni dei componenti scrivere Po e premere \"Calcola Vce e Ic\"";
// The same from a shell, where there is no button but an option.
inline constexpr std::string_view kNoPowerOptionLine =
    "Per le sollecitazioni dei componenti indicare la potenza d'uscita Po con l'opzione --po";
inline constexpr std::string_view kNoStressLine =
    "Con questi valori le sollecitazioni dei componenti non si possono calcolare";

inline constexpr std::string_view kInputsHeading = "Dati";
inline constexpr std::string_view kResultsHeading = "Risultati";
inline constexpr std::string_view kStressHeading = "Sollecitazioni dei componenti";
inline constexpr std::string_view kHarmonicsHeading = "Attenuazione delle armoniche";
inline constexpr std::string_view kBandHeading = "Banda della verifica";

// "Adattamento al collettore da 136.8 a 151.2 MHz in 21 punti", the band's edges as the
// caller shows them.
inline std::string SweepHeading(std::string_view from, std::string_view to, int points) {
  return "Adattamento al collettore da " + std::string(from) + " a " + std::string(to) +
         " MHz in " + std::to_string(points) + " punti";
}

// "Adattamento a f = 144 MHz", with f as the caller shows it.
inline std::string MatchHeading(std::string_view f) {
  return "Adattamento a f = " + std::string(f) + " MHz";
}

// "Sollecitazioni dei componenti a Po = 10 W", with Po as the caller shows it.
inline std::string StressHeading(std::string_view po) {
  return std::string(kStressHeading) + " a Po = " + std::string(po) + " W";
}

inline constexpr std::string_view kC1RatingNote =
    "C1 blocca anche la continua: la sua tensione di lavoro deve essere almeno pari a Vcc più "
    "la tensione di picco indicata.";
// Below the stress table, when a figure there is marked.
inline constexpr std::string_view kStaleStressNote =
    "«da ricalcolare»: la finestra principale mostra questa grandezza calcolata con altri "
    "valori; premere \"Calcola Vce e Ic\" per aggiornarla.";
inline constexpr std::string_view kHarmonicMeaning =
    "Attenuazione che la rete introduce su ciascuna armonica rispetto alla fondamentale, a "
    "parità di corrente di collettore. Per il livello dell'armonica in uscita si somma lo "
    "scarto tra la corrente armonica del transistor e la fondamentale (dipende dalla classe "
    "di funzionamento); il totale si confronta poi con il limite delle emissioni spurie "
    "della stazione.";
inline constexpr std::string_view kSeriesModelNote =
    "Modello serie: alle frequenze diverse da f, XL è trattata come un'induttanza fissa "
    "(XL\u00A0≥\u00A00) o una capacità fissa (XL\u00A0<\u00A00), perché i dati del "
    "costruttore valgono solo a f.";
inline constexpr std::string_view kShownValuesNote =
    "La verifica usa i valori come compaiono nella finestra principale, arrotondati a tre "
    "cifre significative: descrive la rete costruita con quei valori.";

}  // namespace brevanto
