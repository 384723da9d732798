// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tuning_inputs.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "tuning/build_grid.h"
#include "views/typed_number.h"

namespace brevanto {

namespace {

using enum TuningInput;

// Turns the typed texts into one set of tuning values, or into a refusal that names a box.
// ReadTuningInputs lays a Reader over the texts and calls it box by box; a Reader method that
// refuses records the box and its line, and later calls then return a placeholder without reading.
// The placeholders never get out, because the refusal is tested before the values are handed over.
// GridRefusal is a separate step for values already read, since the grid's size also depends on
// the design and the band.
constexpr std::size_t Index(TuningInput input) {
  return static_cast<std::size_t>(input);
}

std::string Name(TuningInput input) {
  return std::string(Row(input).box);
}

// Reads the boxes one after another; the first refusal stops the reading.
class Reader {
 public:
  explicit Reader(const TuningTexts& texts) : texts_(texts) {}

  bool Refused() const { return refused_.has_value(); }
  TuningReading Refusal() const {
    TuningReading reading;
    // Call only after Refused() has returned true: the optional is dereferenced untested. `values`
    // stays empty, which marks the reading as refused.
    reading.refused = *refused_;
    reading.message = message_;
    return reading;
  }

  // A number by the rule `keeps`, whose line is the box's name and `rule`.
  template <class Keeps>
  double Number(TuningInput input, Keeps keeps, std::string_view rule) {
    if (Refused()) return 0;
    const TypedReading reading = ReadTypedNumber(texts_[Index(input)]);
    if (reading.problem != TypedProblem::kNone) {
      Refuse(input, TypedProblemLine(reading.problem, Name(input), Row(input).unit));
      return 0;
    }
    if (!keeps(*reading.value)) {
      // The rule follows the name directly, so each rule text brings its own leading space or
      // colon.
      Refuse(input, Name(input) + std::string(rule));
      return 0;
    }
    return *reading.value;
  }

  double Spread(TuningInput input) {
    // Below 100 a part can lose some of its value but not all of it.
    return Number(
        input, [](double s) { return s >= 0 && s < 100; }, " deve essere almeno 0 e minore di 100");
  }

  long Whole(TuningInput input, long from, long to, bool odd, std::string_view rule) {
    const double value = Number(
        input,
        [&](double v) {
          // Written as a negated "inside" test so that a NaN is refused too. For the levels, 4.5
          // then fails the floor test, 4 gives a remainder of 0 and is refused, and 5 gives 1 and
          // passes.
          if (!(v >= static_cast<double>(from) && v <= static_cast<double>(to))) return false;
          if (v != std::floor(v)) return false;
          return !odd || std::fmod(v, 2) == 1;
        },
        rule);
    return static_cast<long>(value);
  }

  // Parsed as an integer and not through Number, because a double holds whole numbers exactly only
  // up to 2^53 and a larger seed could change.
  std::uint64_t Seed() {
    if (Refused()) return 0;
    const std::string& text = texts_[Index(kSeed)];
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // "12a" parses as 12 without an error, so the end must be reached as well. A minus sign or a
    // value beyond 64 bits comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      Refuse(kSeed, Name(kSeed) + ": un numero intero da 0 a 18446744073709551615");
    }
    return seed;
  }

  tuning::Distribution Distribution() {
    if (Refused()) return tuning::Distribution::Normal;
    const std::string& text = texts_[Index(kDistribution)];
    if (text == kUniformName) return tuning::Distribution::Uniform;
    if (text != kNormalName) {
      Refuse(kDistribution, Name(kDistribution) + ": " + std::string(kNormalName) + " o " +
                                std::string(kUniformName));
    }
    return tuning::Distribution::Normal;
  }

  // "da:a" in pF with 0 ≤ da < a, or an empty box.
  std::optional<tuning::CapacitanceRange> Trimmer(TuningInput input) {
    if (Refused()) return std::nullopt;
    const std::string& text = texts_[Index(input)];
    // An empty box is no refusal: the caller gets the same nullopt as for a bad text, and only
    // Refused() tells them apart.
    if (text.empty()) return std::nullopt;
    const std::string rule = Name(input) + ": due numeri da:a in pF, con 0 ≤ da < a, ad es. 40:52";
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
      Refuse(input, rule);
      return std::nullopt;
    }
    const TypedReading from = ReadTypedNumber(std::string_view(text).substr(0, colon));
    const TypedReading to = ReadTypedNumber(std::string_view(text).substr(colon + 1));
    // "40:52" gives 40 and 52. "52:40" and "40:40" fail the order test, and ":52" fails because
    // its left half holds no number.
    if (!from.value || !to.value || !(*from.value >= 0 && *from.value < *to.value)) {
      Refuse(input, rule);
      return std::nullopt;
    }
    return tuning::CapacitanceRange{*from.value, *to.value};
  }

 private:
  void Refuse(TuningInput input, std::string message) {
    // Overwrites without a test; the first refusal survives because the reading methods return
    // early once one is recorded.
    refused_ = input;
    message_ = std::move(message);
  }

  // Held by reference, so the texts must outlive the Reader.
  const TuningTexts& texts_;
  std::optional<TuningInput> refused_;
  std::string message_;
};

}  // namespace

TuningTexts InitialTuningTexts() {
  TuningTexts texts;
  for (std::size_t i = 0; i < kTuningInputCount; ++i) texts[i] = kTuningInputs[i].initial;
  return texts;
}

TuningReading ReadTuningInputs(const TuningTexts& texts) {
  Reader read(texts);
  tuning::TuningInputs in;
  // The order of these calls decides which box is reported: with a bad margin and a bad seed, the
  // line names the margin.
  in.spread_rl = read.Spread(kSpreadRl);
  in.spread_cl = read.Spread(kSpreadCl);
  in.spread_l = read.Spread(kSpreadL);
  in.spread_rfc = read.Spread(kSpreadRfc);
  in.spread_lpar = read.Spread(kSpreadLpar);
  in.levels = static_cast<int>(read.Whole(kLevels, tuning::kMinLevels, tuning::kMaxLevels, true,
                                          ": un numero intero dispari da 3 a 21"));
  in.margin = read.Number(
      kMargin, [](double m) { return m >= 0 && m <= 100; }, " deve essere da 0 a 100");
  in.trimmer_min = read.Number(
      kTrimmerMin, [](double c) { return c >= 0 && c <= 1000; }, " deve essere da 0 a 1000");
  in.c_tolerance = read.Spread(kCTolerance);
  in.builds = read.Whole(kBuilds, tuning::kMinBuilds, tuning::kMaxBuilds, false,
                         ": un numero intero da 100 a 1000000");
  in.seed = read.Seed();
  in.distribution = read.Distribution();
  in.target_db = read.Number(
      kTarget, [](double t) { return t > 0 && t <= 60; },
      " deve essere maggiore di 0 e non oltre 60");
  in.c1_trimmer = read.Trimmer(kTrimmerC1);
  in.c2_trimmer = read.Trimmer(kTrimmerC2);
  if (read.Refused()) return read.Refusal();
  TuningReading reading;
  reading.values = in;
  return reading;
}

std::optional<std::string> GridRefusal(const check::Design& design, const check::Band& band,
                                       const tuning::TuningInputs& inputs) {
  // A band that is not valid is not judged here, so an empty result does not mean that the band is
  // good.
  if (!check::IsValidBand(band)) return std::nullopt;
  // The grid shares its limit with the random builds, and a grid of exactly that size is accepted.
  if (tuning::GridSize(tuning::LevelsOf(design, band, inputs)) <= tuning::kMaxBuilds) {
    return std::nullopt;
  }
  return Name(kLevels) +
         ": con i punti della banda la griglia supererebbe 1000000 costruzioni; ridurre i "
         "livelli o i punti";
}

}  // namespace brevanto
