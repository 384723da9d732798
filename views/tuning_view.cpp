// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tuning_view.h"

#include <cmath>

#include "views/number_formats.h"

namespace brevanto {

namespace {

using tuning::BuildAt;
using tuning::RandomFigures;
using tuning::RangeSource;
using tuning::TrimmerRange;

// Formats finished tuning figures as Italian text and calculates no tuning itself. TuningViewOf
// assembles the view: the inputs used, the grid's count, the trimmer ranges or the reason there
// are none, the notes, and the random builds' lines from BuildLines. TuningPageOf wraps that view
// with the data for the histogram. The small number helpers at the top feed all of these, and the
// caller's decimal separator is passed down through every level so that one text never mixes two.
// The design's transistor model decides whether a part is called XL or CL.
bool IsSeries(const check::Design& design) {
  return design.transistor.model == TransistorModel::SeriesModel;
}

std::string Pf(double pf, std::string_view separator) {
  return FixedNumber(pf, 1, separator) + " pF";
}

// With the fewest decimals, up to six, that give the value: "47,5", "144", "2,2".
std::string Short(double value, std::string_view separator) {
  // For 47.5, no decimals would give 48, which is off by 0.5; one decimal gives 475 / 10 = 47.5,
  // so the loop stops at 1. The tolerance is relative, to absorb binary rounding, and `<=` lets 0
  // stop at once with no decimals. A value that never fits leaves the loop with six.
  int decimals = 0;
  for (double scale = 1; decimals < 6; ++decimals, scale *= 10) {
    if (std::fabs((std::round(value * scale) / scale) - value) <= 1e-9 * std::fabs(value)) break;
  }
  return FixedNumber(value, decimals, separator);
}

// A factor with two decimals, more where two would not give it: "1,30", "0,001".
std::string FactorText(double factor, std::string_view separator) {
  const std::string shorter = Short(factor, separator);
  const std::size_t point = shorter.find(separator);
  // Counts the digits behind the separator by its size in bytes, so a separator longer than one
  // byte works too. "1,3" has one decimal and is printed again as "1,30"; "0,001" has three and is
  // kept; a whole factor has no separator and counts as 0.
  const std::size_t decimals =
      point == std::string::npos ? 0 : shorter.size() - point - separator.size();
  return decimals > 2 ? shorter : FixedNumber(factor, 2, separator);
}

std::string MHz(double f, std::string_view separator) {
  return Short(f, separator) + " MHz";
}

// "a, b e c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Two items give "a e b" with no comma, and a single item stands alone.
    if (i > 0) text += i + 1 == items.size() ? " e " : ", ";
    text += items[i];
  }
  return text;
}

// "a 151,2 MHz con RL × 1,20, CL × 1,20, L × 1,10, RFC × 0,90 e Lpar × 1,30": the factors
// other than 1.
std::string BuildText(const check::Design& design, const BuildAt& at, std::string_view separator) {
  const struct {
    std::string_view name;
    double factor;
  } factors[] = {{"RL", at.factors.rl},
                 {IsSeries(design) ? "XL" : "CL", at.factors.cl},
                 {"L", at.factors.l},
                 {"RFC", at.factors.rfc},
                 {"Lpar", at.factors.lpar}};
  std::vector<std::string> moved;
  for (const auto& [name, factor] : factors) {
    // An exact comparison: a part counts as unmoved only when its factor is precisely 1.
    if (factor != 1) moved.push_back(std::string(name) + " × " + FactorText(factor, separator));
  }
  // The text must begin with this one-byte "a", because NoMatchLine overwrites the first character
  // with a capital.
  std::string text = "a " + MHz(at.f, separator);
  if (!moved.empty()) text += " con " + Listed(moved);
  return text;
}

TrimmerView TrimmerViewOf(const check::Design& design, std::string_view part, const TrimmerRange& r,
                          std::string_view separator) {
  TrimmerView view;
  // A view and not a copy, so the text behind `part` must outlive the TrimmerView; the callers
  // here pass literals.
  view.part = part;
  // The wider pair with the margin comes first, as it is the one to buy for. The bare pair follows
  // in brackets, and the two lines below tell at which builds its ends occur.
  view.range = "da " + FixedNumber(r.from_pf, 1, separator) + " a " + Pf(r.to_pf, separator) +
               " (senza margine da " + FixedNumber(r.lo_pf, 1, separator) + " a " +
               Pf(r.hi_pf, separator) + ")";
  view.lo_at = "minimo " + Pf(r.lo_pf, separator) + " " + BuildText(design, r.lo_at, separator);
  view.hi_at = "massimo " + Pf(r.hi_pf, separator) + " " + BuildText(design, r.hi_at, separator);
  // The voltage and the fixed capacitor are both optional; a missing one leaves its text empty,
  // for whoever prints the view to skip.
  if (r.v_peak) {
    view.voltage = "tensione di lavoro " + SignificantNumber(*r.v_peak, separator) + " V di picco";
  }
  if (r.fixed) {
    view.fixed = "oppure: fisso " + Short(r.fixed->fixed_pf, separator) +
                 " pF ± 5 % e compensatore da " +
                 FixedNumber(r.fixed->trimmer_from_pf, 1, separator) + " a " +
                 Pf(r.fixed->trimmer_to_pf, separator);
  }
  return view;
}

// "con gli intervalli calcolati", "con i compensatori indicati", or each trimmer's own.
std::string RangeWords(RangeSource c1, RangeSource c2) {
  // Equal sources share one phrase. Both being None would read as computed ranges, so BuildLines
  // handles that pair before calling. Typed and Computed give "C1 con il compensatore indicato, C2
  // con l'intervallo calcolato".
  if (c1 == c2) {
    return c1 == RangeSource::Typed ? "con i compensatori indicati"
                                    : "con gli intervalli calcolati";
  }
  const auto word = [](RangeSource s) {
    switch (s) {
      case RangeSource::Typed: return "con il compensatore indicato";
      case RangeSource::Computed: return "con l'intervallo calcolato";
      case RangeSource::None: break;
    }
    return "senza intervallo";
  };
  return std::string("C1 ") + word(c1) + ", C2 " + word(c2);
}

std::vector<std::string> BuildLines(const check::Design& design, const tuning::TuningInputs& inputs,
                                    const RandomFigures& b, std::string_view separator) {
  const bool normal = inputs.distribution == tuning::Distribution::Normal;
  std::vector<std::string> lines;
  // The bracket gives what is needed to repeat the run. For the normal distribution it also says
  // how the spread is meant: a spread of 15 % is a σ of 5 %.
  lines.push_back(std::to_string(b.n) + " costruzioni a caso a " + MHz(design.f, separator) +
                  " (seme " + std::to_string(b.seed) + ", distribuzione " +
                  (normal ? "normale: lo scarto è 3σ" : "uniforme") + ")");
  lines.push_back("Come costruite, C1 e C2 ai valori del progetto: perdita di ritorno mediana " +
                  ReturnLossText(b.median_db, separator) + ", 5° percentile " +
                  ReturnLossText(b.p5_db, separator) + "; " +
                  ShareText(b.ShareAtTarget(), separator) + " a " +
                  Short(inputs.target_db, separator) + " dB o più");
  // With no range for either trimmer there is nothing to test tunability against, so only the
  // share with a match is given. One range is enough to take the other branch, where RangeWords
  // says which trimmer lacks its own.
  if (b.c1_range == RangeSource::None && b.c2_range == RangeSource::None) {
    lines.push_back("Ritarate: " + ShareText(b.ShareMatched(), separator) +
                    " hanno un adattamento (nessun intervallo dei compensatori da verificare)");
  } else {
    lines.push_back("Ritarate: " + ShareText(b.ShareTunable(), separator) + " tarabili (" +
                    RangeWords(b.c1_range, b.c2_range) + "); " +
                    ShareText(b.ShareMatched(), separator) + " hanno un adattamento");
  }
  // The separator is spliced into the fixed figures too, so that "±0" and "1 dB" read "±0,1 dB"
  // like the numbers above. The variations quoted are those at 10000 builds, whatever number was
  // run.
  lines.push_back(
      "Una cifra decimale di dB e percentuali intere: a 10000 costruzioni, da seme a "
      "seme, il 5° percentile varia di circa ±0" +
      std::string(separator) + "1 dB, la mediana di ±0" + std::string(separator) +
      "2 dB e una quota di ±1 %");
  return lines;
}

}  // namespace

std::string NoMatchWords(const tuning::ExactTuning& tuning, double ro, std::string_view separator) {
  using tuning::NoMatchReason;
  // Shared by the C1 and C2 cases. When the tuning carries no failed capacitance, the text says
  // that it would be infinite.
  const auto capacitance = [&](std::string_view part) {
    const std::string value = tuning.failed_capacitance
                                  ? FigureText(tuning.failed_capacitance, separator) + " pF"
                                  : "infinita";
    return std::string(part) + " risulterebbe " + value;
  };
  switch (tuning.no_match) {
    case NoMatchReason::ReqNotBelowRo:
      // With a filter, the limit that Req must stay below is the filter's 1/Gf and not Ro, so the
      // line quotes that value and `ro` goes unused.
      if (tuning.filter_r) {
        return "Req " + FixedNumber(tuning.req, 2, separator) + " Ω non è minore di 1/Gf " +
               FixedNumber(*tuning.filter_r, 2, separator) + " Ω del filtro";
      }
      return "Req " + FixedNumber(tuning.req, 2, separator) + " Ω non è minore di Ro " +
             Short(ro, separator) + " Ω";
    case NoMatchReason::ReqNegative: return "Req negativo: il transistor non eroga potenza";
    case NoMatchReason::C1NotCapacitance: return capacitance("C1") + ": serve una L maggiore";
    case NoMatchReason::C2NotCapacitance: return capacitance("C2");
    case NoMatchReason::NotFinite: return "un valore non sarebbe finito";
    // None leaves the switch and gives an empty text. Without a default label, a compiler can warn
    // when a new reason is not handled.
    case NoMatchReason::None: break;
  }
  return {};
}

std::string NoMatchLine(const check::Design& design, const tuning::GridFigures& grid,
                        std::string_view separator) {
  // An empty text means that no build failed, so TuningViewOf can store the result without a test
  // of its own.
  if (!grid.first_failure) return {};
  std::string line = BuildText(design, grid.first_failure->at, separator);
  line[0] = 'A';
  return line + ": " + NoMatchWords(grid.first_failure->tuning, design.ro, separator) + "; " +
         std::to_string(grid.failed) + " combinazioni su " + std::to_string(grid.builds) +
         " senza adattamento: ridurre lo scarto o rivedere L";
}

std::string ReturnLossText(double db, std::string_view separator) {
  // A perfect match reflects nothing, so its return loss is infinite and has no digits to print.
  if (std::isinf(db)) return "> 100 dB";
  return FixedNumber(db, 1, separator) + " dB";
}

std::string ShareText(double share, std::string_view separator) {
  // The share is a fraction: 0.6 becomes "60 %".
  return FixedNumber(share * 100, 0, separator) + " %";
}

std::string TargetName(double target_db, std::string_view separator) {
  return "Obiettivo " + Short(target_db, separator) + " dB";
}

TuningView TuningViewOf(const check::Design& design, const tuning::TuningInputs& inputs,
                        const tuning::TuningFigures& figures, std::string_view separator) {
  TuningView view;
  const auto n = [&](double v) { return Short(v, separator); };
  view.inputs = "Scarti ± %: RL " + n(inputs.spread_rl) + ", " +
                (IsSeries(design) ? "XL " : "CL ") + n(inputs.spread_cl) + ", L " +
                n(inputs.spread_l) + ", RFC " + n(inputs.spread_rfc) + ", Lpar " +
                n(inputs.spread_lpar) + "; " + std::to_string(inputs.levels) + " livelli di RL e " +
                (IsSeries(design) ? "XL" : "CL") + "; margine " + n(inputs.margin) +
                " %; compensatore da almeno " + n(inputs.trimmer_min) + " pF; C1 e C2 regolati ± " +
                n(inputs.c_tolerance) + " %";
  const tuning::GridFigures& grid = figures.grid;
  view.grid = std::to_string(grid.builds) + " combinazioni della griglia (banda, scarti), " +
              (grid.failed == 0 ? std::string("tutte con adattamento")
                                : std::to_string(grid.failed) + " senza adattamento");
  // The trimmers are shown as a pair or not at all; without both ranges the list stays empty.
  if (grid.c1 && grid.c2) {
    view.trimmers.push_back(TrimmerViewOf(design, "C1", *grid.c1, separator));
    view.trimmers.push_back(TrimmerViewOf(design, "C2", *grid.c2, separator));
  }
  view.no_match = NoMatchLine(design, grid, separator);
  const double cl_or_xl = IsSeries(design) ? design.transistor.xl : design.transistor.cl;
  // A spread acts as a factor, and 0 times 1.20 is still 0. The note appears only if a spread was
  // asked for, as with spread 0 there is nothing to explain.
  if (cl_or_xl == 0 && inputs.spread_cl != 0) {
    view.notes.push_back(std::string(IsSeries(design) ? "XL" : "CL") +
                         " è 0: il suo scarto non ha effetto");
  }
  if (design.lpar == 0 && inputs.spread_lpar != 0) {
    view.notes.push_back("Lpar è 0: il suo scarto non ha effetto");
  }
  // The order of the tests matters: a non-empty list proves that grid.c1 is set, and only then may
  // it be dereferenced.
  if (!view.trimmers.empty() && grid.c1->v_peak) {
    view.notes.push_back(
        "C1 blocca anche la continua: la sua tensione di lavoro deve coprire Vcc più il picco "
        "indicato (in classe A Vcc è almeno Vce picco)");
  }
  view.builds = BuildLines(design, inputs, figures.builds, separator);
  return view;
}

TuningPage TuningPageOf(const check::Design& design, const tuning::TuningInputs& inputs,
                        const tuning::TuningFigures& figures, std::string_view separator) {
  // The values fill TuningPage in the order of its members, so reordering that struct means
  // reordering them here. The return losses are copied as they come and not sorted, so they must
  // already be ascending.
  return {TuningViewOf(design, inputs, figures, separator), figures.builds.return_losses,
          inputs.target_db, TargetName(inputs.target_db, separator)};
}

}  // namespace brevanto
