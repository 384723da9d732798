// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/band_reading.h"

#include <charconv>
#include <cmath>

#include "views/typed_number.h"

namespace brevanto {

namespace {

// Turns three typed texts into a band, or into one message and the box it concerns. The texts are
// parsed first, in the order from, to, points, and the values are compared only once all three are
// numbers, so an unreadable count is reported before a negative start. The band built from them
// then goes to check::FaultOf, which judges it as a whole. The first refusal ends the reading.
constexpr std::string_view kFromMissing = "Scrivere in Da la frequenza iniziale in MHz";
constexpr std::string_view kToMissing = "Scrivere in A la frequenza finale in MHz";
constexpr std::string_view kPointsMissing = "Scrivere in Punti il numero di frequenze";
constexpr std::string_view kFromBad =
    "Da: soltanto numeri con il punto come separatore decimale, ad es. 136.8";
constexpr std::string_view kToBad =
    "A: soltanto numeri con il punto come separatore decimale, ad es. 151.2";
constexpr std::string_view kFromBlanks = "Da: togli gli spazi, soltanto il numero, ad es. 136.8";
constexpr std::string_view kToBlanks = "A: togli gli spazi, soltanto il numero, ad es. 151.2";
constexpr std::string_view kPointsBlanks = "Punti: togli gli spazi, soltanto il numero, ad es. 21";
constexpr std::string_view kFromBeyondRange = "Da va oltre i numeri calcolabili";
constexpr std::string_view kToBeyondRange = "A va oltre i numeri calcolabili";
constexpr std::string_view kFromNotPositive = "Da deve essere maggiore di 0";
constexpr std::string_view kToNotAbove = "A deve essere maggiore di Da";
constexpr std::string_view kPointsBad = "Punti: un numero intero da 2 a 10001";
constexpr std::string_view kFrequenciesBeyondRange =
    "Con questa banda le frequenze vanno oltre i numeri calcolabili";
constexpr std::string_view kTooNarrow =
    "Banda troppo stretta per questi punti: allargarla o ridurre i Punti";

// ReadBand fills this by position, so the order of the members decides which line answers which
// problem.
struct BoxMessages {
  std::string_view missing;
  std::string_view bad;           // not one whole number
  std::string_view blanks;        // one whole number but for its blanks
  std::string_view beyond_range;  // a whole number no double can carry
};

// The number of a typed text, or the message that says why there is none.
std::optional<double> ReadTyped(std::string_view text, const BoxMessages& messages,
                                std::string_view& message) {
  // With kNone the message is left as it was, so the caller tests the returned number and not the
  // message.
  const TypedReading reading = ReadTypedNumber(text);
  switch (reading.problem) {
    case TypedProblem::kMissing: message = messages.missing; break;
    case TypedProblem::kNotOneNumber: message = messages.bad; break;
    case TypedProblem::kBlanks: message = messages.blanks; break;
    case TypedProblem::kBeyondRange: message = messages.beyond_range; break;
    case TypedProblem::kNone: break;
  }
  return reading.value;
}

}  // namespace

BandReading ReadBand(std::string_view from, std::string_view to, std::string_view points) {
  BandReading reading;
  // ReadTyped writes its line straight into the result through this alias; it stays empty when
  // nothing is refused.
  std::string_view& message = reading.message;
  auto refuse = [&reading](BandBox box, std::string_view line) {
    reading.refused = box;
    reading.message = line;
    return reading;
  };
  const std::optional<double> low =
      ReadTyped(from, {kFromMissing, kFromBad, kFromBlanks, kFromBeyondRange}, message);
  if (!low) return refuse(BandBox::kFrom, message);
  const std::optional<double> high =
      ReadTyped(to, {kToMissing, kToBad, kToBlanks, kToBeyondRange}, message);
  if (!high) return refuse(BandBox::kTo, message);
  // A count beyond a double's range is no whole number from 2 to 10001 either.
  const std::optional<double> count =
      ReadTyped(points, {kPointsMissing, kPointsBad, kPointsBlanks, kPointsBad}, message);
  if (!count) return refuse(BandBox::kPoints, message);
  // Written as a negated comparison, so that a NaN would be refused too, as in the two tests
  // below.
  if (!(*low > 0)) return refuse(BandBox::kFrom, kFromNotPositive);
  if (!(*high > *low)) return refuse(BandBox::kTo, kToNotAbove);
  // This must come before the cast to int, which is undefined for a value an int cannot hold. 21.5
  // is refused because its floor is 21, while 21.0 passes.
  if (!(*count >= check::kMinBandPoints && *count <= check::kMaxBandPoints) ||
      std::floor(*count) != *count) {
    return refuse(BandBox::kPoints, kPointsBad);
  }
  const check::Band band{*low, *high, static_cast<int>(*count)};
  switch (check::FaultOf(band)) {
    case check::BandFault::None: reading.band = band; break;
    // Two edges can increase and still be too close: between neighbouring doubles there is no room
    // for the 19 inner frequencies of 21 points.
    case check::BandFault::NotIncreasing: return refuse(BandBox::kAll, kTooNarrow);
    case check::BandFault::NotFinite: return refuse(BandBox::kAll, kFrequenciesBeyondRange);
    // Tested above already.
    case check::BandFault::Edges: return refuse(BandBox::kTo, kToNotAbove);
    case check::BandFault::Points: return refuse(BandBox::kPoints, kPointsBad);
  }
  return reading;
}

std::string BandEdgeText(double mhz) {
  // to_chars ignores the locale, so the separator is a point, and it writes no terminator, so
  // written.ptr marks the end. 136.8 stays "136.8", 1234567 becomes "1.23457e+06"; six digits with
  // sign and exponent fit well within 32 characters.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, mhz, std::chars_format::general, 6);
  return std::string(text, written.ptr);
}

}  // namespace brevanto
