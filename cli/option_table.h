// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of brevanto-cli's options. The parser, --help, the CSV batch's input
// columns and the manual page's check (through --help) are all made from it: a new option
// is a new row here, and a new value of a design one more row of the CSV's columns too.
#include <array>
#include <cstddef>
#include <string_view>

#include "entry/field_names.h"
#include "views/build_inputs.h"
#include "views/filter_inputs.h"
#include "views/tuning_inputs.h"

namespace brevanto::cli {

enum class OptionKind {
  Model,       // --serie, a flag: the series model; in the CSV the `modello` column
  Box,         // a box of the window, filled with the text as typed
  CheckInput,  // an input of the design check rather than a box of the window
  Band,        // --banda DA:A:PUNTI
  Output,      // how the results are given: --json, a file to write, the CSV batch
  Info,        // --help and --version: print and exit
  Tuning,      // --taratura, a flag: the tuning's figures; in the CSV the `taratura` column, 1
};

struct OptionRow {
  std::string_view name;        // without "--"
  char short_name;              // the letter of a one-dash spelling ("-h"), or '\0'
  std::string_view value_name;  // empty for an option that takes no value
  OptionKind kind;
  std::string_view help;              // --help's text; each '\n' starts a continued line
  std::string_view csv_column;        // the batch's input column, or empty
  std::string_view parallel_control;  // a Box: the control it fills in the parallel model
  std::string_view series_control;    // ... and in the series model
  std::string_view goes_with;         // an option that must be given with this one, or empty
};

// Positions in kOptions, in its order.
namespace option {
enum Index : std::size_t {
  kSeries,
  kF,
  kRl,
  kCl,
  kLs,
  kXl,
  kRo,
  kLpar,
  kRfc,
  kL,
  kPo,
  // The parts as built, one option an input, in the order of kBuildInputs.
  kBuildFirst,
  // The harmonic filter and the losses switch, in the order of kFilterInputs.
  kFilterFirst = kBuildFirst + kBuildInputCount,
  kBand = kFilterFirst + kFilterInputCount,
  kJson,
  kSpice,
  kTouchstone,
  kSheet,
  kCsv,
  kHelp,
  kVersion,
  // The tuning and the spread, one option an input, in the order of kTuningInputs.
  kTuningFirst,
  kTuningLevels = kTuningFirst + static_cast<std::size_t>(TuningInput::kLevels),
  kTuning = kTuningFirst + kTuningInputCount,
  kCount
};
}  // namespace option

// In the order of --help and of the CSV's input columns. RL goes into the selected model's
// own box; the other model's values still go into their boxes, which that model does not read.
inline constexpr std::array<OptionRow, option::kCount> kOptions{{
    {"serie", '\0', "", OptionKind::Model,
     "modello serie del transistor (RL + jXL); senza, modello parallelo", "modello", "", "", ""},
    {"f", '\0', "TESTO", OptionKind::Box, "frequenza f [MHz]", "f", field::kFrequency,
     field::kFrequency, ""},
    {"rl", '\0', "TESTO", OptionKind::Box, "RL [ohm] del modello scelto", "rl", field::kParallelRl,
     field::kSeriesRl, ""},
    {"cl", '\0', "TESTO", OptionKind::Box, "CL [pF] (modello parallelo)", "cl", field::kParallelCl,
     field::kParallelCl, ""},
    {"ls", '\0', "TESTO", OptionKind::Box, "Ls [nH] (modello parallelo)", "ls", field::kParallelLs,
     field::kParallelLs, ""},
    {"xl", '\0', "TESTO", OptionKind::Box, "XL [ohm] (modello serie)", "xl", field::kSeriesXl,
     field::kSeriesXl, ""},
    {"ro", '\0', "TESTO", OptionKind::Box, "resistenza di carico Ro [ohm]", "ro", field::kLoad,
     field::kLoad, ""},
    {"lpar", '\0', "TESTO", OptionKind::Box, "induttanza parassita dei condensatori Lpar [nH]",
     "lpar", field::kLpar, field::kLpar, ""},
    {"rfc", '\0', "TESTO", OptionKind::Box, "RFC [nH], insieme a --l: salta \"Dimensiona RFC e L\"",
     "rfc", field::kChoke, field::kChoke, "l"},
    {"l", '\0', "TESTO", OptionKind::Box, "L [nH], insieme a --rfc", "l", field::kInductor,
     field::kInductor, "rfc"},
    {"po", '\0', "TESTO", OptionKind::Box,
     "potenza d'uscita Po [W]: esegue anche \"Calcola Vce e Ic\"", "po", field::kOutputPower,
     field::kOutputPower, ""},
    {"filo-l", '\0', "MM", OptionKind::CheckInput,
     "L avvolta: diametro del filo [mm] (predefinito 1.0)", "filo_l", "", "", ""},
    {"supporto-l", '\0', "MM", OptionKind::CheckInput, "L: diametro del supporto [mm] (6)",
     "supporto_l", "", "", ""},
    {"passo-l", '\0', "MM", OptionKind::CheckInput,
     "L: passo delle spire, da centro a centro [mm] (2.0)", "passo_l", "", "", ""},
    {"filo-rfc", '\0', "MM", OptionKind::CheckInput, "RFC avvolta: diametro del filo [mm] (0.5)",
     "filo_rfc", "", "", ""},
    {"supporto-rfc", '\0', "MM", OptionKind::CheckInput, "RFC: diametro del supporto [mm] (4)",
     "supporto_rfc", "", "", ""},
    {"passo-rfc", '\0', "MM", OptionKind::CheckInput, "RFC: passo delle spire [mm] (0.5)",
     "passo_rfc", "", "", ""},
    {"qu-l", '\0', "NUMERO", OptionKind::CheckInput,
     "Qu misurato di L, al posto di quello calcolato", "qu_l", "", "", ""},
    {"qu-rfc", '\0', "NUMERO", OptionKind::CheckInput,
     "Qu misurato della RFC, al posto di quello calcolato", "qu_rfc", "", "", ""},
    {"q-c1", '\0', "NUMERO", OptionKind::CheckInput, "Q di C1 per le perdite (1000)", "q_c1", "",
     "", ""},
    {"q-c2", '\0', "NUMERO", OptionKind::CheckInput, "Q di C2 per le perdite (1000)", "q_c2", "",
     "", ""},
    {"filtro", '\0', "", OptionKind::CheckInput,
     "un filtro passa-basso di Chebyshev dopo la rete, progettato dalla\n"
     "banda della verifica: la verifica descrive allora la catena",
     "filtro", "", "", ""},
    {"filtro-rl", '\0', "DB", OptionKind::CheckInput,
     "filtro: perdita di ritorno minima in banda [dB] (20; da 10 a 40)", "filtro_rl", "", "", ""},
    {"filtro-a2", '\0', "DB", OptionKind::CheckInput,
     "filtro: attenuazione a 2·Da [dB] (40; da 20 a 100)", "filtro_a2", "", "", ""},
    {"filtro-ordine", '\0', "N", OptionKind::CheckInput,
     "filtro: numero di elementi, 3, 5, 7, 9 o auto (auto)", "filtro_ordine", "", "", ""},
    {"filtro-serie", '\0', "S", OptionKind::CheckInput,
     "filtro: serie dei condensatori, nessuna, E12 o E24 (E12)", "filtro_serie", "", "", ""},
    {"filtro-lpar", '\0', "NH", OptionKind::CheckInput,
     "filtro: induttanza serie di ogni condensatore [nH] (1; da 0 a 20)", "filtro_lpar", "", "",
     ""},
    {"filtro-q-c", '\0', "NUMERO", OptionKind::CheckInput, "filtro: Q dei condensatori (1000)",
     "filtro_q_c", "", "", ""},
    {"filo-filtro", '\0', "MM", OptionKind::CheckInput,
     "bobine del filtro: diametro del filo [mm] (1.0)", "filo_filtro", "", "", ""},
    {"supporto-filtro", '\0', "MM", OptionKind::CheckInput,
     "bobine del filtro: diametro del supporto [mm] (6)", "supporto_filtro", "", "", ""},
    {"passo-filtro", '\0', "MM", OptionKind::CheckInput,
     "bobine del filtro: passo delle spire [mm] (2.0)", "passo_filtro", "", "", ""},
    {"armoniche-sotto", '\0', "DB", OptionKind::CheckInput,
     "correnti armoniche del transistor sotto la fondamentale [dB]\n"
     "(0, il caso peggiore; da 0 a 60)",
     "armoniche_sotto", "", "", ""},
    {"limite", '\0', "ITU|USA|DBC", OptionKind::CheckInput,
     "limite delle emissioni spurie: ITU, USA o dBc da 20 a 120 (ITU)", "limite", "", "", ""},
    {"perdite", '\0', "", OptionKind::CheckInput,
     "le perdite dei componenti in ogni risposta, nei parametri S e nei file", "perdite", "", "",
     ""},
    {"banda", '\0', "DA:A:PUNTI", OptionKind::Band,
     "banda della verifica in MHz (predefinita: f ± 5 % in 21 punti)", "", "", "", ""},
    {"json", '\0', "", OptionKind::Output,
     "un oggetto JSON su standard output al posto del resoconto", "", "", "", ""},
    {"spice", '\0', "FILE", OptionKind::Output, "scrive la rete e un banco di prova per ngspice",
     "", "", "", ""},
    {"touchstone", '\0', "FILE", OptionKind::Output,
     "scrive i parametri S della rete (Touchstone 1.1)", "", "", "", ""},
    {"scheda", '\0', "FILE", OptionKind::Output,
     "scrive la scheda di progetto, due pagine A4 in PDF con i dati,\n"
     "i risultati, la verifica, i due grafici e la realizzazione dei\n"
     "componenti (non serve uno schermo)",
     "", "", "", ""},
    {"csv", '\0', "FILE", OptionKind::Output,
     "un progetto per riga da un file CSV ('-': standard input);\n"
     "scrive su standard output una riga CSV per progetto",
     "", "", "", ""},
    {"help", 'h', "", OptionKind::Info, "questo aiuto", "", "", "", ""},
    {"version", 'v', "", OptionKind::Info, "la versione", "", "", "", ""},
    {"scarto-rl", '\0', "PERCENTO", OptionKind::CheckInput,
     "taratura: scarto di RL del transistor, ± % (20)", "scarto_rl", "", "", ""},
    {"scarto-cl", '\0', "PERCENTO", OptionKind::CheckInput,
     "taratura: scarto di CL, o di XL nel modello serie, ± % (20)", "scarto_cl", "", "", ""},
    {"scarto-l", '\0', "PERCENTO", OptionKind::CheckInput, "taratura: scarto di L, ± % (10)",
     "scarto_l", "", "", ""},
    {"scarto-rfc", '\0', "PERCENTO", OptionKind::CheckInput, "taratura: scarto della RFC, ± % (10)",
     "scarto_rfc", "", "", ""},
    {"scarto-lpar", '\0', "PERCENTO", OptionKind::CheckInput, "taratura: scarto di Lpar, ± % (30)",
     "scarto_lpar", "", "", ""},
    {"livelli", '\0', "NUMERO", OptionKind::CheckInput,
     "taratura: livelli di RL e di CL o XL nella griglia, dispari da 3 a 21 (5)", "livelli", "", "",
     ""},
    {"margine", '\0', "PERCENTO", OptionKind::CheckInput,
     "taratura: margine su ciascun estremo dei compensatori, da 0 a 100 % (10)", "margine", "", "",
     ""},
    {"cmin-compensatore", '\0', "PF", OptionKind::CheckInput,
     "taratura: capacità minima del compensatore [pF] (2)", "cmin_compensatore", "", "", ""},
    {"tolleranza-c", '\0', "PERCENTO", OptionKind::CheckInput,
     "taratura: tolleranza di C1 e C2 come regolati, ± % (5)", "tolleranza_c", "", "", ""},
    {"costruzioni", '\0', "NUMERO", OptionKind::CheckInput,
     "taratura: costruzioni a caso, da 100 a 1000000 (10000)", "costruzioni", "", "", ""},
    {"seme", '\0', "NUMERO", OptionKind::CheckInput,
     "taratura: seme delle costruzioni a caso, intero da 0 a 2^64 - 1 (1)", "seme", "", "", ""},
    {"distribuzione", '\0', "normale|uniforme", OptionKind::CheckInput,
     "taratura: distribuzione degli scarti (normale: lo scarto è 3 sigma)", "distribuzione", "", "",
     ""},
    {"rl-obiettivo", '\0', "DB", OptionKind::CheckInput,
     "taratura: perdita di ritorno obiettivo [dB], oltre 0 fino a 60 (15)", "rl_obiettivo", "", "",
     ""},
    {"compensatore-c1", '\0', "DA:A", OptionKind::CheckInput,
     "taratura: il compensatore C1 che si ha, da DA a A pF (senza: l'intervallo calcolato)",
     "compensatore_c1", "", "", ""},
    {"compensatore-c2", '\0', "DA:A", OptionKind::CheckInput,
     "taratura: il compensatore C2 che si ha, da DA a A pF", "compensatore_c2", "", "", ""},
    {"taratura", '\0', "", OptionKind::Tuning,
     "aggiunge al resoconto (e a --json) la taratura e le tolleranze:\n"
     "l'intervallo di C1 e C2 per ogni transistor e componente della\n"
     "griglia, e quante costruzioni a caso si adattano",
     "taratura", "", "", ""},
}};

// The row of a long name (without dashes) or of a one-letter name, or nullptr.
const OptionRow* FindOption(std::string_view name);

// The position of a row of kOptions.
std::size_t IndexOf(const OptionRow& row);

}  // namespace brevanto::cli
