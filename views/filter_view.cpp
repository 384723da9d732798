// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/filter_view.h"

#include <algorithm>

#include "check/filter_report.h"
#include "filter/prototype.h"
#include "views/build_view.h"
#include "views/figures.h"
#include "views/filter_notes.h"
#include "views/number_formats.h"

namespace brevanto {

namespace {

// Turns the filter's part of a check report into texts ready to show. FilterViewOf is the entry:
// it takes what was asked from the design and what was worked out from the report, stops early
// when there is no filter or the filter has a fault, and otherwise fills the view section by
// section through the helpers. The separator is handed down to the number formatters, so the
// figures share one decimal style. Parts go by their place k in the ladder, counted from 1, and
// the coils are stored apart at the even places.
std::string Fixed(const std::optional<double>& x, int decimals, std::string_view separator) {
  return FixedNumber(x, decimals, separator);
}

std::string Result(const std::optional<double>& x, std::string_view separator) {
  return FigureText(x, separator);
}

std::vector<FigureLine> Summary(const filter::FilterDesign& d, const check::FilterReport& r,
                                std::string_view s) {
  std::vector<FigureLine> lines{
      {"Ordine (elementi)", std::to_string(d.order), ""},
      {"Ondulazione Lar", Fixed(d.ripple_db, 4, s), "dB"},
      {"fc come costruito", Fixed(d.fc, 2, s), "MHz"},
      {"fc prima dell'arrotondamento", Fixed(d.fc_ideal, 2, s), "MHz"},
      {"Margine della banda, fc/A", Fixed(d.margin_band, 3, s), ""},
      {"Margine delle armoniche", Fixed(d.margin_harmonic, 3, s), ""},
      {"Filtro ideale a 2·Da", Fixed(d.attenuation_at_2flo_db, 2, s), "dB"},
      {"… con fc non arrotondata", Fixed(d.attenuation_at_2flo_ideal_db, 2, s), "dB"},
  };
  // Without band points in the report, both the least return loss and its frequency are left out.
  if (!r.band.empty()) {
    lines.push_back(
        {"RL minima del filtro nella banda", Fixed(r.worst_return_loss_db, 2, s), "dB"});
    lines.push_back({"… alla frequenza", Fixed(std::optional(r.worst_return_loss_f), 3, s), "MHz"});
  }
  return lines;
}

std::string Winding(const coil::WoundCoil& wound, double target_nh, std::string_view s) {
  // A coil that cannot be wound gives its reason in place of the figures, which are not read in
  // that case.
  if (!wound) return std::string(CoilReasonLine(wound.reason));
  const coil::CoilFigures& c = wound.figures;
  std::string text = FixedNumber(c.turns, 2, s) + " spire";
  std::string whole;
  for (const WholeTurnsPlace& place : kWholeTurnsPlaces) {
    // place.alternative is a pointer to a member of CoilFigures, so the table decides which
    // whole-turn choices are tried and in what order. One that is absent is skipped, and with none
    // at all the brackets are left out too.
    const std::optional<coil::WholeTurns>& alternative = c.*place.alternative;
    if (!alternative) continue;
    whole += (whole.empty() ? "" : "; ") + WholeTurnsText(*alternative, target_nh, s);
  }
  if (!whole.empty()) text += " (" + whole + ")";
  text += ", Qu " + FigureText(c.qu, NumberKind::kWhole, s);
  return text;
}

std::vector<FilterElementView> Elements(const filter::FilterDesign& d, const check::FilterReport& r,
                                        std::string_view s) {
  std::vector<FilterElementView> elements;
  for (std::size_t i = 0; i < d.built.elements.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    // d.ideal is read with the index of the built elements, so it must be at least as long as that
    // list.
    FilterElementView e{FilterPartName(k),
                        Result(d.ideal[i], s),
                        Result(d.built.elements[i], s),
                        filter::IsCapacitor(k) ? "pF" : "nH",
                        {}};
    // The coils are at k = 2, 4, … and have a list of their own, so i / 2 finds them: k = 2 is i =
    // 1 and coil 0, k = 4 is i = 3 and coil 1.
    if (!filter::IsCapacitor(k)) e.winding = Winding(r.coils[i / 2], d.built.elements[i], s);
    elements.push_back(std::move(e));
  }
  return elements;
}

std::vector<std::string> Lines(const filter::FilterDesign& d, bool automatic, std::string_view s) {
  std::vector<std::string> lines;
  if (d.order_choice.short_of_margin) {
    // Four decimals keep a small shortfall visible: 39.9980 dB against an A2 of 40 would read
    // 40.00 with two.
    const std::string db = "(" + Fixed(d.order_choice.short_attenuation_db, 4, s) + " dB)";
    // Only a typed order gets the advice to raise it; with the automatic one the line says that
    // not even this many elements are enough.
    if (automatic) {
      lines.push_back("Nemmeno " + std::to_string(d.order) +
                      " elementi danno A2 a 2·Da con il margine " + db +
                      ": restringere la banda o ridurre A2");
    } else {
      lines.push_back("Con " + std::to_string(d.order) +
                      " elementi il filtro non dà A2 a 2·Da con il margine " + db +
                      ": aumentare l'ordine, restringere la banda o ridurre A2");
    }
  }
  // Independent of the margin above, so both lines can appear for one filter.
  if (d.below_rl_min) {
    lines.push_back("Con i valori della serie la RL minima nella banda è " +
                    Fixed(d.least_return_loss_db, 2, s) + " dB, sotto RLmin");
  }
  return lines;
}

std::vector<std::string> Warnings(const check::Design& design, const check::FilterReport& r,
                                  std::string_view s) {
  std::vector<std::string> warnings;
  for (std::size_t i = 0; i < r.coils.size(); ++i) {
    // The inverse of i / 2 in Elements: coil 0 is Lf2, coil 1 is Lf4.
    const std::string part = FilterPartName(static_cast<int>(2 * i + 2));
    const coil::WoundCoil& c = r.coils[i];
    if (!c) {
      warnings.push_back(part + ": " + std::string(CoilReasonLine(c.reason)));
      // The checks below read the figures of a wound coil, so a coil without a winding stops at
      // its reason.
      continue;
    }
    for (std::string& warning : WoundCoilWarnings(part, c, design.f, s)) {
      warnings.push_back(std::move(warning));
    }
    const int k = static_cast<int>(2 * i + 2);
    // self_resonant lists places in the ladder, not indexes of coils, so coil 1 is looked up as 4.
    if (std::find(r.self_resonant.begin(), r.self_resonant.end(), k) != r.self_resonant.end()) {
      warnings.push_back(part + " risuona da sola a " + Fixed(c.figures.srf, 1, s) +
                         " MHz, sotto 5·A: oltre, il filtro attenua meno di quanto indicato");
    }
  }
  return warnings;
}

std::string LimitName(const check::SpuriousLimit& limit) {
  switch (limit.rule) {
    case check::SpuriousRule::kItu: return "ITU";
    case check::SpuriousRule::kUsa: return "USA";
    // A typed limit has no rule name and takes the word after the switch.
    case check::SpuriousRule::kTyped: break;
  }
  return "scelto";
}

void SetVerdict(const check::Design& design, const check::FilterReport& r,
                std::string_view stress_gap, std::string_view s, FilterView& view) {
  const check::SpuriousLimit& limit = design.filter->limit;
  if (r.limit_dbc) {
    view.limit = "Limite " + LimitName(limit) + ": " + Fixed(r.limit_dbc, 2, s) + " dBc";
    if (r.limit_dbm) view.limit += " (" + Fixed(r.limit_dbm, 2, s) + " dBm)";
  } else if (limit.rule == check::SpuriousRule::kUsa && design.po && design.f > 225) {
    view.limit = std::string(kNoUsLimitLine);
  } else {
    view.limit = std::string(stress_gap);
  }
  // Tests whether there is a judgement, not what it says; without one the verdict stays empty.
  if (!r.within_limit) return;
  view.within = *r.within_limit;
  if (view.within) {
    view.verdict = std::string(kWithinLimitLine);
    return;
  }
  view.verdict = "oltre il limite:";
  bool first = true;
  for (const check::FilterHarmonic& h : r.chain) {
    // A margin of exactly 0 is not over the limit. Margins of -3.5 dB at 2f, 4 at 3f and -0.25 at
    // 4f list 2f with 3.50 dB and 4f with 0.25 dB, the sign turned so that the excess is positive.
    if (!h.margin_db || *h.margin_db >= 0) continue;
    view.verdict += (first ? " " : ", ") + std::to_string(h.n) + "f di " +
                    FixedNumber(-*h.margin_db, 2, s) + " dB";
    first = false;
  }
}

std::vector<FigureLine> Parts(const check::FilterReport& r, std::string_view s) {
  std::vector<FigureLine> lines;
  for (const check::FilterPart& p : r.parts) {
    const std::string part = FilterPartName(p.k);
    // Voltage and current are listed only when present, while the loss below has a line for each
    // part, even without a value.
    if (p.v_peak) lines.push_back({"Tensione di picco su " + part, Result(p.v_peak, s), "V"});
    if (p.i_rms) lines.push_back({"Corrente efficace in " + part, Result(p.i_rms, s), "A"});
    lines.push_back({"Perdita in " + part, Result(p.loss_w, s), "W"});
  }
  return lines;
}

// Fills the rows for C1 and C2 only when the retuning succeeded; each fault leaves the rows alone
// and gives just a line that says why.
void SetRetuned(const check::FilterReport& r, std::string_view s, FilterView& view) {
  const check::RetunedMatch& m = r.retuned;
  switch (m.fault) {
    case check::RetuneFault::kNone:
      view.retuned = {{"C1 per il filtro", Result(m.c1, s), "pF"},
                      {"C2 per il filtro", Result(m.c2, s), "pF"}};
      if (m.return_loss_db) {
        view.retuned.push_back(
            {"Perdita di ritorno a f con questi valori", Fixed(m.return_loss_db, 2, s), "dB"});
      }
      view.retuned_line = std::string(kRetunedNote);
      return;
    case check::RetuneFault::kReqNotPositive:
      view.retuned_line = "Nessun adattamento al filtro: Req non è maggiore di 0";
      return;
    case check::RetuneFault::kConductanceTooHigh:
      // The product has no unit: Req = 60 Ω with Gf = 0.02 S gives 1.2, which is not below 1,
      // while 10 Ω gives 0.2.
      view.retuned_line = "Nessun adattamento al filtro: Req·Gf non è minore di 1";
      return;
    case check::RetuneFault::kNoCapacitor:
      view.retuned_line =
          "Nessun adattamento al filtro: C1 o C2 non sarebbe una capacità finita maggiore di 0";
      return;
    // Leaves the switch for the line at the end of the function.
    case check::RetuneFault::kNoImpedance: break;
  }
  view.retuned_line = "Nessun adattamento al filtro: Zf o Req + jXeq non si possono calcolare";
}

}  // namespace

// Meant for a design that has a fault: kNone gets the same general line as kNoValues.
std::string FilterFaultLine(filter::FilterFault fault) {
  switch (fault) {
    case filter::FilterFault::kOctave: return std::string(kOctaveLine);
    case filter::FilterFault::kOutsideBand: return std::string(kOutsideBandLine);
    case filter::FilterFault::kNoValues:
    case filter::FilterFault::kNone: break;
  }
  return std::string(kNoFilterValuesLine);
}

// Capacitors and coils share one count, so the first coil is Lf2 and not Lf1.
std::string FilterPartName(int k) {
  return std::string(filter::IsCapacitor(k) ? "Cf" : "Lf") + std::to_string(k);
}

// Depends on the losses switch and not on the filter, so it can give a line with the filter off;
// the text is empty when the switch is off.
std::string LossesInResponseLine(const check::Design& design) {
  if (!design.losses_in_response) return {};
  if (design.network.losses_unavailable) return std::string(kNoLossesResponseLine);
  return std::string(kLossesSwitchName) + ": sì (ogni risposta comprende le perdite)";
}

FilterView FilterViewOf(const check::Design& design, const check::CheckReport& report,
                        std::string_view stress_gap, std::string_view separator) {
  FilterView view;
  // Both are needed: the design says what was asked, the report holds the results. Otherwise the
  // view goes back as it was built, with on not set.
  if (!design.filter || !report.filter) return view;
  view.on = true;
  // Set before the fault is tested, so a filter that cannot be worked out still carries its notes.
  view.notes = {kFilterLayoutNote, kFilterNotchNote, kFilterHarmonicCurrentNote, kChainNotSumNote};
  const check::FilterReport& r = *report.filter;
  const filter::FilterDesign& d = r.design;
  // Past this test the design has no fault, and the sections below may read its values.
  if (!d) {
    view.reason = FilterFaultLine(d.fault);
    return view;
  }
  const std::string_view s = separator;
  view.heading =
      "con il filtro a " + std::to_string(d.order) + " elementi, fc " + Fixed(d.fc, 2, s) + " MHz";
  view.summary = Summary(d, r, s);
  view.elements = Elements(d, r, s);
  // The order asked for, where 0 means automatic; d.order is the number of elements in use and
  // cannot tell the two cases apart.
  view.lines = Lines(d, design.filter->wanted.order == 0, s);
  view.warnings = Warnings(design, r, s);
  for (const check::FilterHarmonic& h : r.chain) {
    // The last value marks a harmonic over the limit by the same test as SetVerdict, so a missing
    // margin is not marked.
    view.harmonics.push_back({std::to_string(h.n) + "f", Fixed(h.match_db, 2, s),
                              Fixed(h.filter_db, 2, s), Fixed(h.chain_db, 2, s),
                              Fixed(h.level_dbc, 2, s), Fixed(h.margin_db, 2, s),
                              h.margin_db && *h.margin_db < 0});
  }
  SetVerdict(design, r, stress_gap, s, view);
  view.parts = Parts(r, s);
  SetRetuned(r, s, view);
  return view;
}

}  // namespace brevanto
