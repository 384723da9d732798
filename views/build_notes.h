// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headings, warnings and notes of the parts as built, the same in the check window,
// the design sheet and the terminal report. The notes say how far the coil figures can be
// trusted: they stand wherever the figures are shown.
#include <string>
#include <string_view>

namespace brevanto {

inline constexpr std::string_view kBuildHeading = "Realizzazione dei componenti";
inline constexpr std::string_view kCoilsHeading = "Bobine";
inline constexpr std::string_view kLossesHeading = "Perdite a Po";
inline constexpr std::string_view kCapacitorsHeading = "Condensatori";

// "Perdite a Po = 10 W", with Po as the caller shows it.
inline std::string LossesHeading(std::string_view po) {
  return std::string(kLossesHeading) + " = " + std::string(po) + " W";
}

inline constexpr std::string_view kNoLossesLine =
    "Con questi valori le perdite non si possono calcolare";

// Above the lines of refused boxes, under the figures they would feed.
inline constexpr std::string_view kFiguresOfEarlierValues =
    "Cifre degli ultimi valori validi, non di quelli scritti:";

// "—" in the rows of whole turns: the turns found are whole already.
inline constexpr std::string_view kNoWholeTurnsNote =
    "«—» nelle spire intere: le spire trovate sono già intere.";

inline constexpr std::string_view kNearSelfResonanceWarning =
    "La bobina è vicina alla sua autorisonanza: a f non si comporta più da induttanza";
inline constexpr std::string_view kRfcCapacitiveWarning =
    "Sopra la sua autorisonanza la RFC è capacitiva: le armoniche vedono un'altra rete";

// "La bobina L supera la sua autorisonanza a f (SRF 41,9 MHz): …", with the SRF as shown.
inline std::string AboveSelfResonanceWarning(std::string_view part, std::string_view srf) {
  return "La bobina " + std::string(part) + " supera la sua autorisonanza a f (SRF " +
         std::string(srf) +
         " MHz): a f è capacitiva; meno spire, un filo più sottile o un supporto più piccolo";
}

// The RFC's supply current and its density in the wire, as shown.
inline std::string ChokeDensityWarning(std::string_view current, std::string_view density) {
  return "Il filo della RFC porta almeno " + std::string(current) + " A in continua (" +
         std::string(density) + " A/mm²): scalda; usare un filo più grosso";
}

inline constexpr std::string_view kInductanceAccuracyNote =
    "Precisione dell'induttanza: l'integrale lungo l'elica dà l'induttanza del filo così come è "
    "avvolto, con la corrente sulla sua superficie; una seconda formulazione (la distanza media "
    "geometrica mediata sulla sezione del filo) concorda entro lo 0,6 %. Non comprende ciò che "
    "nessuna formula del genere comprende: a VHF la corrente si addensa verso l'asse della "
    "bobina, e ciò abbassa fino al 5–10 % la L reale di poche spire di filo grosso; i terminali "
    "aggiungono la loro induttanza; il diametro e il passo di una bobina avvolta a mano "
    "differiscono da quelli voluti. Avvolgere secondo i valori, poi tarare stringendo o "
    "allargando le spire (il campo dei compensatori copre lo scarto della bobina).";
inline constexpr std::string_view kSelfResonanceAccuracyNote =
    "L'autorisonanza viene dal modello a linea elicoidale di Knight: su tre bobine misurate "
    "supera la misura dell'1–12 %, di più sulle bobine corte.";
inline constexpr std::string_view kQuAccuracyNote =
    "Qu: effetto pelle e fattore di prossimità di Medhurst, entro circa ±10 % per le bobine di "
    "dieci spire o più; per due o tre spire la resistenza può risultare fino a tre volte "
    "maggiore del vero, e il Qu pessimistico. Terminali, saldature, superficie del filo e "
    "metalli vicini non sono compresi: un Qu misurato si scrive in «Qu misurato». Qeff, il Q "
    "visto attraverso la capacità propria, è una stima al primo ordine.";
inline constexpr std::string_view kLossesNote =
    "Perdite al primo ordine: le correnti della rete senza perdite nelle piccole resistenze "
    "serie dei componenti, valide finché la perdita totale è piccola rispetto a Po. Per la RFC "
    "il totale comprende la perdita della corrente RF: quella della corrente continua dipende "
    "dalla classe di funzionamento e non è compresa; la sua parte minima, con almeno Ic picco "
    "come in classe A, è indicata a parte.";

// Why there are no losses with a coil above its self-resonance.
inline std::string AboveSelfResonanceLossLine(std::string_view part) {
  return "La bobina " + std::string(part) +
         " supera la sua autorisonanza a f: non ha le perdite di un'induttanza, e le perdite "
         "della rete non si possono calcolare";
}

}  // namespace brevanto
