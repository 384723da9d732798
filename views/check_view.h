// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check of the texts the window shows, as the texts the check window and the
// design sheet print: figures with three significant digits and the user's decimal
// separator, "—" for a figure that is absent, and one Italian line instead of every
// figure when the texts do not make a design yet.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_report.h"
#include "check/design.h"
#include "check/stress.h"
#include "commands/form_fields.h"
#include "entry/result_text.h"
#include "views/field_listing.h"

namespace brevanto {

struct FigureLine {
  std::string name;
  std::string text;
  std::string_view unit;  // UTF-8, empty for a pure number
};

inline constexpr std::string_view kNoMatchYetLine = "Calcolare prima C1 e C2 (\"Calcola C1 e C2\")";
inline constexpr std::string_view kFrequencyNotPositiveLine =
    "Per la verifica la frequenza f deve essere maggiore di 0";
inline constexpr std::string_view kFrequencyTooHighLine =
    "Con questa frequenza f la banda della verifica va oltre i numeri calcolabili";
inline constexpr std::string_view kNoPowerLine =
    "Per le sollecitazioni dei componenti scrivere Po e premere \"Calcola Vce e Ic\"";
inline constexpr std::string_view kNoStressLine =
    "Con questi valori le sollecitazioni dei componenti non si possono calcolare";
inline constexpr std::string_view kC1RatingNote =
    "C1 blocca anche la continua: la sua tensione di lavoro deve coprire Vcc più la tensione "
    "di picco indicata.";
inline constexpr std::string_view kHarmonicMeaning =
    "Di quanto ogni armonica arriva al carico più debole della fondamentale, a parità di "
    "corrente di collettore. Per il suo livello in uscita sommarvi quanto la corrente armonica "
    "del transistor sta sotto la fondamentale (dipende dalla classe di funzionamento), poi "
    "confrontare con il limite delle emissioni spurie della stazione.";
inline constexpr std::string_view kSeriesModelNote =
    "Modello serie: fuori dalla frequenza f, XL è presa come un'induttanza fissa "
    "(XL\u00A0≥\u00A00) o "
    "una capacità fissa (XL\u00A0<\u00A00); il costruttore non dà altro.";

struct CheckView {
  // What the texts lack for a design, in one line; when it is set, every figure below is
  // empty.
  std::string gap;
  bool series = false;
  check::Design design;
  check::Band band;
  check::CheckReport report;
  std::vector<FieldLine> inputs;
  std::vector<FieldLine> results;
  std::vector<FigureLine> match;   // at the design frequency
  std::vector<FigureLine> stress;  // empty when stress_gap says why
  std::string stress_gap;
  std::vector<FigureLine> harmonics;  // 2f and 3f
  explicit operator bool() const { return gap.empty(); }
};

// The check over `band`, or over the default band of the design's frequency when there
// is none or it is not valid. Figures use form.DecimalSeparator().
CheckView ViewCheck(const FormFields& form, const std::optional<check::Band>& band);

// The eight figures of the part stress, named as the check window names them.
std::vector<FigureLine> StressLines(const check::PartStress& stress, std::string_view separator);

// A figure as the window shows it, or kAbsent.
std::string FigureText(const std::optional<double>& value, std::string_view separator);

}  // namespace brevanto
