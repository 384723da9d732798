// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/filter_inputs.h"

#include <cmath>
#include <utility>

#include "coil/geometry.h"
#include "filter/prototype.h"
#include "views/typed_number.h"

namespace brevanto {

namespace {

using enum FilterInputField;

// Reads the texts of the filter's boxes into numbers, choices and switches, or into one refusal
// that names a box and its rule. ReadFilterInputs goes through the boxes in the order of
// kFilterInputs with a single Reader, which keeps the texts and the refusal. An empty optional
// from a helper makes ReadFilterInputs return at once with what the Reader holds, so the boxes
// after the refused one are not read. ApplyFilterValues then copies an accepted set into a design.
constexpr std::size_t Index(FilterInputField input) {
  return static_cast<std::size_t>(input);
}

// Keeps a reference to the texts, not a copy, so they must outlive it.
class Reader {
 public:
  explicit Reader(const FilterTexts& texts) : texts_(texts) {}

  const std::string& Text(FilterInputField input) const { return texts_[Index(input)]; }

  // The number of one box, or nothing with the refusal set.
  std::optional<double> Number(FilterInputField input) {
    const TypedReading reading = ReadTypedNumber(Text(input));
    if (reading.problem != TypedProblem::kNone) {
      Refuse(input, TypedProblemLine(reading.problem, FilterInputName(input), Row(input).unit));
    }
    return reading.value;
  }

  // A number from low to high, both included.
  std::optional<double> Within(FilterInputField input, double low, double high,
                               std::string_view range) {
    const std::optional<double> x = Number(input);
    if (!x) return std::nullopt;
    // The negated range also refuses a NaN, which fails both comparisons. The text in range is
    // only the wording of low and high, so it must change with them.
    if (!(*x >= low && *x <= high)) {
      Refuse(input, FilterInputName(input) + " deve essere tra " + std::string(range));
      return std::nullopt;
    }
    return x;
  }

  // 0 or 1, a check box.
  std::optional<bool> Switch(FilterInputField input) {
    const std::string& t = Text(input);
    if (t == "0") return false;
    if (t == "1") return true;
    Refuse(input, FilterInputName(input) + ": 0 (no) oppure 1 (sì)");
    return std::nullopt;
  }

  void Refuse(FilterInputField input, std::string message) {
    // The first refusal stays and later ones are dropped, so the box and the message belong to the
    // same rule.
    if (refused_) return;
    refused_ = true;
    reading_.refused = input;
    reading_.message = std::move(message);
  }

  bool Refused() const { return refused_; }
  // Moves the reading out, so this is the last call on a Reader.
  FilterReading Take() { return std::move(reading_); }

 private:
  const FilterTexts& texts_;
  FilterReading reading_;
  bool refused_ = false;
};

// The order as a number, with 0 for the automatic choice. The text must match exactly: "5" gives
// 5, while "05" is refused.
std::optional<int> ReadOrder(Reader& r) {
  const std::string& t = r.Text(kOrder);
  if (t == kAutomaticOrder) return 0;
  for (const int n : filter::kOrders) {
    if (t == std::to_string(n)) return n;
  }
  r.Refuse(kOrder, FilterInputName(kOrder) + ": automatico, 3, 5, 7 o 9");
  return std::nullopt;
}

std::optional<filter::CapacitorSeries> ReadSeries(Reader& r) {
  const std::string& t = r.Text(kSeries);
  // Matched by position with kSeriesTexts: "E12" is entry 1 there and kE12 is entry 1 here. A
  // change in one list needs the same change in the other.
  constexpr filter::CapacitorSeries kSeriesValues[] = {
      filter::CapacitorSeries::kNone, filter::CapacitorSeries::kE12, filter::CapacitorSeries::kE24};
  for (std::size_t i = 0; i < kSeriesTexts.size(); ++i) {
    if (t == kSeriesTexts[i]) return kSeriesValues[i];
  }
  r.Refuse(kSeries, FilterInputName(kSeries) + ": nessuna, E12 o E24");
  return std::nullopt;
}

std::optional<check::SpuriousLimit> ReadLimit(Reader& r) {
  const std::string& t = r.Text(kLimit);
  if (t == "ITU") return check::SpuriousLimit{check::SpuriousRule::kItu, 0};
  if (t == "USA") return check::SpuriousLimit{check::SpuriousRule::kUsa, 0};
  // Any other text is tried as a number; one without a value or out of range gets the line below,
  // which lists all three choices. 20 and 120 themselves are accepted.
  const TypedReading reading = ReadTypedNumber(t);
  if (reading.value && *reading.value >= 20 && *reading.value <= 120) {
    return check::SpuriousLimit{check::SpuriousRule::kTyped, *reading.value};
  }
  r.Refuse(kLimit, FilterInputName(kLimit) + ": ITU, USA o un numero di dBc da 20 a 120");
  return std::nullopt;
}

std::optional<coil::Geometry> ReadGeometry(Reader& r) {
  const std::optional<double> d = r.Number(kWire);
  if (!d) return std::nullopt;
  const std::optional<double> di = r.Number(kFormer);
  if (!di) return std::nullopt;
  const std::optional<double> p = r.Number(kPitch);
  if (!p) return std::nullopt;
  const coil::Geometry g{*d, *di, *p};
  // The rules take the whole geometry, so they run only when all three boxes have given a number.
  if (const coil::InputRule rule = coil::CheckGeometry(g); rule != coil::InputRule::kKept) {
    const CoilRuleRefusal refusal = CoilRuleLine(
        rule, {FilterInputName(kWire), FilterInputName(kFormer), FilterInputName(kPitch)});
    // refusal.box is an index into this list, so its order must stay that of the names handed to
    // CoilRuleLine: wire, former, pitch.
    const FilterInputField boxes[] = {kWire, kFormer, kPitch};
    r.Refuse(boxes[refusal.box], refusal.message);
    return std::nullopt;
  }
  return g;
}

}  // namespace

std::string FilterInputName(FilterInputField input) {
  const BuildInputRow& row = Row(input);
  if (row.part.empty()) return std::string(row.box);
  return std::string(row.box) + " (" + std::string(row.part) + ")";
}

FilterTexts InitialFilterTexts() {
  FilterTexts texts;
  for (std::size_t i = 0; i < kFilterInputCount; ++i) texts[i] = kFilterInputs[i].initial;
  return texts;
}

FilterReading ReadFilterInputs(const FilterTexts& texts) {
  Reader r(texts);
  const std::optional<bool> on = r.Switch(kOn);
  // Tests that the switch could be read, not that it is on: "0" gives an optional that holds
  // false, and the reading goes on.
  if (!on) return r.Take();
  check::FilterInput input;
  filter::FilterSpec& wanted = input.wanted;
  const std::optional<double> rl = r.Within(kReturnLoss, 10, 40, "10 e 40 dB");
  if (!rl) return r.Take();
  wanted.rl_min_db = *rl;
  const std::optional<double> a2 = r.Within(kA2, 20, 100, "20 e 100 dB");
  if (!a2) return r.Take();
  wanted.a2_db = *a2;
  const std::optional<int> order = ReadOrder(r);
  if (!order) return r.Take();
  wanted.order = *order;
  const std::optional<filter::CapacitorSeries> series = ReadSeries(r);
  if (!series) return r.Take();
  wanted.series = *series;
  const std::optional<double> lpar = r.Within(kLpar, 0, 20, "0 e 20 nH");
  if (!lpar) return r.Take();
  wanted.lpar = *lpar;
  const std::optional<double> q = r.Number(kQ);
  if (!q) return r.Take();
  if (coil::CheckQuality(*q) != coil::InputRule::kKept) {
    r.Refuse(kQ, FilterInputName(kQ) + " deve essere maggiore di 0");
    return r.Take();
  }
  wanted.q_c = *q;
  const std::optional<coil::Geometry> g = ReadGeometry(r);
  if (!g) return r.Take();
  wanted.coil_geometry = *g;
  const std::optional<double> below = r.Within(kBelow, 0, 60, "0 e 60 dB");
  if (!below) return r.Take();
  input.harmonics_below_db = *below;
  const std::optional<check::SpuriousLimit> limit = ReadLimit(r);
  if (!limit) return r.Take();
  input.limit = *limit;
  const std::optional<bool> losses = r.Switch(kLosses);
  if (!losses) return r.Take();
  FilterReading reading = r.Take();
  // With the filter off the checked input is dropped here, but the losses switch is kept, as it
  // also applies without a filter.
  reading.values = FilterValues{*on ? std::optional(input) : std::nullopt, *losses};
  return reading;
}

void ApplyFilterValues(const FilterValues& values, check::Design& design) {
  // An absent filter clears the one the design had. Only these two members are written; nothing
  // that depends on them is worked out again here.
  design.filter = values.filter;
  design.losses_in_response = values.losses_in_response;
}

}  // namespace brevanto
