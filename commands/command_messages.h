// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of the commands that are not about one field's text.
#include <string_view>

namespace brevanto::message {

// Each message is a view of a string literal, so it can be returned or kept without a copy.
inline constexpr std::string_view kNoMatch =
    "Con questi valori non è possibile l'adattamento coniugato";
// CheckFrequencyNotZero shows this through ShowMessage, tied to no control.
inline constexpr std::string_view kZeroFrequency = "La frequenza non può essere 0!";
inline constexpr std::string_view kSeriesResistanceZero = "Nel modello serie RL non può essere 0!";
inline constexpr std::string_view kZeroLoad = "La resistenza di carico non può essere 0!";
// For signs that differ, such as 10 and -50; a load of 0 has its own message above.
inline constexpr std::string_view kOppositeSigns =
    "La potenza d'uscita e la resistenza di carico non possono avere segno opposto!";
inline constexpr std::string_view kShuntResonance =
    "C2 e Lpar sono in risonanza serie a questa frequenza!";
inline constexpr std::string_view kNotFinite =
    "Con questi valori il calcolo non dà un risultato finito";

}  // namespace brevanto::message
