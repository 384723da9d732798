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

// "—" in the rows of whole turns.
inline constexpr std::string_view kNoWholeTurnsNote =
    "«—» nelle spire intere: nessun passo tra il Ø del filo e il Ø della bobina dà "
    "l'induttanza con quel numero di spire, oppure le spire sono già intere (le più strette "
    "ne chiedono almeno 2).";

inline constexpr std::string_view kSpreadTurnsWarning =
    "Spire molto spaziate: l'induttanza reale supera quella calcolata (fino al 10–20 %); "
    "tarare allargando le spire";
inline constexpr std::string_view kNearSelfResonanceWarning =
    "La bobina è vicina alla sua autorisonanza: a f non si comporta più da induttanza";
inline constexpr std::string_view kRfcCapacitiveWarning =
    "Sopra la sua autorisonanza la RFC è capacitiva: le armoniche vedono un'altra rete";

inline constexpr std::string_view kInductanceAccuracyNote =
    "Precisione dell'induttanza: il modello a foglio di corrente (Rosa, coefficiente di "
    "Nagaoka) fa girare la corrente lungo le spire e non lungo l'elica. Rispetto all'elica vera "
    "sbaglia dello 0,1–0,3 % sulle bobine a spire serrate e sottostima quelle spaziate, tanto "
    "più quanto più largo è il passo e più numerose le spire: 2,6 % per la L tipica (2,37 spire "
    "a passo 0,29·D), 4 % per 3 spire a passo D/2, 10 % per 10 spire a passo D/2, 12 % per 3 "
    "spire a passo 0,81·D. A VHF la corrente si addensa inoltre verso l'asse, e ciò abbassa del "
    "5–10 % la L reale di poche spire di filo grosso; i terminali aggiungono la loro induttanza. "
    "Avvolgere secondo i valori, poi tarare allargando o stringendo le spire.";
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
    "è la perdita della corrente RF: quella della corrente continua dipende dalla classe di "
    "funzionamento e non è compresa.";

}  // namespace brevanto
