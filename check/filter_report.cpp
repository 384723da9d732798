// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/filter_report.h"

#include <cmath>
#include <cstddef>

#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "check/branches.h"
#include "check/impedance.h"
#include "check/match.h"
#include "check/network.h"
#include "check/network_arithmetic.h"
#include "check/spurious_limit.h"

namespace brevanto::check {

namespace {

// The design without its filter: the match alone into Ro, with the same losses.
Design MatchAlone(const Design& design) {
  // The work is done on a copy, so the caller's design keeps its ladder. With the ladder gone,
  // LoadNodeImpedance puts Ro itself at the load node and OutputVoltageAt returns that node's
  // voltage.
  Design alone = design;
  alone.network.ladder.reset();
  return alone;
}

// Both voltages at f are found once and serve as the reference for each row. The chain's figure is
// computed on its own, not as match_db plus filter_db, because the filter loads the match with its
// input impedance instead of Ro. The caller must have design.filter set.
std::vector<FilterHarmonic> ChainHarmonics(const Design& design, std::optional<double> limit) {
  const Design alone = MatchAlone(design);
  const std::optional<Complex> vo = OutputVoltageAt(design, design.f);
  const std::optional<Complex> vo_alone = OutputVoltageAt(alone, design.f);
  const double d = design.filter->harmonics_below_db;
  std::vector<FilterHarmonic> rows;
  for (int n = kFirstFilterHarmonic; n <= kLastFilterHarmonic; ++n) {
    const double fn = n * design.f;
    FilterHarmonic h;
    h.n = n;
    h.match_db = RatioDb(vo_alone, OutputVoltageAt(alone, fn));
    h.filter_db = FilterResponseAt(design, fn).insertion_loss_db;
    h.chain_db = RatioDb(vo, OutputVoltageAt(design, fn));
    if (h.chain_db) {
      // A chain attenuation of 50 dB with D = 10 gives −60 dBc, and a limit of 43 then leaves a
      // margin of 17 dB. A negative margin means the harmonic lies above the limit.
      h.level_dbc = -(*h.chain_db + d);
      if (limit) h.margin_db = (*h.chain_db + d) - *limit;
    }
    rows.push_back(h);
  }
  return rows;
}

// The filter parts at Po from the lossless chain: Ro takes Po, back through the filter.
void SetParts(const Design& design, const std::vector<coil::WoundCoil>& coils, FilterReport& r) {
  if (!design.po || !(*design.po > 0) || !(design.ro > 0)) return;
  const filter::Ladder& ladder = *design.network.ladder;
  // This is a peak voltage, from P = Vo²/(2·Ro): 100 W into 50 ohm gives 100 V. The currents
  // walked back from it are therefore peak values too, and are divided by √2 before a power is
  // taken.
  const double vo = std::sqrt((2 * *design.po) * design.ro);
  const std::optional<filter::LadderCurrents> walk =
      filter::WalkBack(ladder, design.f, {vo, 0}, design.ro);
  if (!walk) return;
  const double w = AngularFactor(design.f);
  const double sqrt2 = std::sqrt(2.0);
  double total = 0;
  bool all_losses = true;
  for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
    FilterPart part;
    part.k = static_cast<int>(i) + 1;
    const double current = Magnitude(walk->element[i]);
    const double rms = current / sqrt2;
    // Even indices are capacitors and odd ones coils, so i / 2 finds the coil: element 1 uses
    // coils[0] and element 3 uses coils[1].
    if (i % 2 == 0) {
      const std::optional<double> xc = CapacitiveReactance(w, ladder.elements[i]);
      if (xc) {
        part.v_peak = current * std::abs(*xc);
        part.loss_w = ((rms * rms) * std::abs(*xc)) / design.filter->wanted.q_c;
      }
    } else {
      part.i_rms = rms;
      const coil::WoundCoil& c = coils[i / 2];
      if (c && c.figures.r_ac) part.loss_w = (rms * rms) * *c.figures.r_ac;
    }
    // One part without a finite loss withholds the sum, since a partial total would understate the
    // heat. The part itself is still listed with its voltage or current.
    if (part.loss_w && std::isfinite(*part.loss_w)) {
      total += *part.loss_w;
    } else {
      part.loss_w.reset();
      all_losses = false;
    }
    r.parts.push_back(part);
  }
  if (all_losses) r.parts_loss_w = total;
}

}  // namespace

// C2 is chosen so that the load node's series resistance equals Req, then C1 so that the remaining
// reactance cancels Xeq. Each return before Req is known leaves the default fault, kNoImpedance.
RetunedMatch RetuneForFilterAt(const Design& design, double f) {
  RetunedMatch m;
  if (!design.network.ladder) return m;
  const double w = AngularFactor(f);
  // Zf of the filter as the responses see it (lossy with the switch on); Req + jXeq the
  // calculator's own, lossless.
  const std::optional<filter::ChainMatrix> matrix = FilterMatrixAt(design, f);
  // The transistor as the check takes it at f (the series model's XL a fixed part).
  const std::optional<Complex> zt = TransistorImpedanceAt(design, f);
  if (!matrix || !zt) return m;
  const std::optional<Complex> zf = filter::InputImpedanceOf(*matrix, design.ro);
  const std::optional<Complex> zc = CollectorImpedance(*zt, design.rfc, w);
  if (!zf || !zc) return m;
  const std::optional<Complex> yf = Divide({1, 0}, *zf);
  const std::optional<MatchResult> calc = MatchCapacitors(*zc, design.l, design.ro, design.lpar, w);
  if (!yf || !calc) return m;
  const double req = calc->Req;
  const double xeq = calc->Xeq;
  const double gf = yf->re;
  const double bf = yf->im;
  m.req = req;
  m.parallel_r = gf != 0 ? 1 / gf : 0;
  // The tests are written in the negative so that a NaN also ends as a fault. Req and 1/Gf are
  // stored before them, for the fault's message.
  if (!(req > 0)) {
    m.fault = RetuneFault::kReqNotPositive;
    return m;
  }
  if (!(req * gf < 1)) {
    m.fault = RetuneFault::kConductanceTooHigh;
    return m;
  }
  // With Gf = 0.02 S, Bf = 0 and Req = 10 ohm the root is 0.04 S, so X2 = −25 ohm and the node
  // becomes 10 − j20 ohm. If Xeq is 50 ohm, X1 is then −30 ohm.
  const double b2 = -bf + std::sqrt(gf / req - gf * gf);
  const double x2 = -1 / b2;
  const std::optional<Complex> node = Divide({1, 0}, {gf, bf + b2});
  // The fault is set ahead of the steps that can fail and cleared only once both capacitances are
  // finite and above 0.
  m.fault = RetuneFault::kNoCapacitor;
  if (!node) return m;
  const double x1 = -xeq - node->im;
  const double xlpar = InductiveReactance(w, design.lpar);
  // X1 and X2 belong to whole branches, so the reactance of Lpar is taken off first: −25 ohm with
  // 2 ohm of Lpar asks −27 ohm of the capacitor.
  const std::optional<double> c1 = CapacitanceFromReactance(w, x1 - xlpar);
  const std::optional<double> c2 = CapacitanceFromReactance(w, x2 - xlpar);
  const auto good = [](const std::optional<double>& c) { return c && std::isfinite(*c) && *c > 0; };
  if (!good(c2) || !good(c1)) {
    // C2 first, as the calculator's own match finds it.
    m.c1_failed = good(c2);
    const std::optional<double>& failed = m.c1_failed ? c1 : c2;
    if (failed && std::isfinite(*failed)) m.failed_capacitance = failed;
    return m;
  }
  m.fault = RetuneFault::kNone;
  m.c1 = *c1;
  m.c2 = *c2;
  return m;
}

RetunedMatch RetuneForFilter(const Design& design) {
  RetunedMatch m = RetuneForFilterAt(design, design.f);
  if (m.fault != RetuneFault::kNone) return m;
  if (design.network.losses) {
    // The same network, parts and Q, with the trimmers turned.
    Design retuned = design;
    retuned.c1 = m.c1;
    retuned.c2 = m.c2;
    m.return_loss_db = MatchAt(retuned, design.f).return_loss_db;
  }
  return m;
}

std::optional<FilterReport> FilterReportOf(const Design& design, const Band& band) {
  if (!design.filter || !design.network.filter) return std::nullopt;
  FilterReport r;
  r.design = *design.network.filter;
  if (!r.design) return r;
  // The ladder is dereferenced untested: it must be present whenever the filter design holds.
  const filter::Ladder& ladder = *design.network.ladder;
  r.coils = WindFilterCoils(design, ladder);
  const double f_hi = band.to;
  for (std::size_t i = 0; i < r.coils.size(); ++i) {
    const coil::WoundCoil& c = r.coils[i];
    if (c && c.figures.srf && *c.figures.srf < 5 * f_hi) {
      // Coil index 0 is element 2 and index 1 is element 4, the numbering of Lf2 and Lf4.
      r.self_resonant.push_back(static_cast<int>(2 * i + 2));
    }
  }
  // Without usable losses the response, Zf and the chain stay empty, while the limit and the parts
  // at Po are still worked out.
  const bool no_response = design.network.losses_unavailable;
  if (!no_response) {
    for (const double f : BandFrequencies(band)) {
      const filter::FilterResponse point = FilterResponseAt(design, f);
      // A point where S11 = 0 has an infinite return loss: never the worst.
      if (point.return_loss_db &&
          (!r.worst_return_loss_db || *point.return_loss_db < *r.worst_return_loss_db)) {
        r.worst_return_loss_db = point.return_loss_db;
        r.worst_return_loss_f = f;
      }
      r.band.push_back(point);
    }
    for (const double edge : {band.from, band.to}) {
      for (int k = kFirstFilterHarmonic; k <= kLastFilterHarmonic; ++k) {
        r.harmonics.push_back(FilterResponseAt(design, k * edge));
      }
    }
    r.zf = TerminationAt(design, design.f);
  }
  r.limit_dbc = SpuriousLimitDbc(design.filter->limit, design.f, design.po);
  if (r.limit_dbc) r.limit_dbm = SpuriousLimitDbm(*r.limit_dbc, design.po);
  if (!no_response) {
    r.chain = ChainHarmonics(design, r.limit_dbc);
    if (r.limit_dbc) {
      bool within = true;
      bool all = true;
      for (const FilterHarmonic& h : r.chain) {
        if (!h.margin_db)
          all = false;
        else if (*h.margin_db < 0)
          within = false;
      }
      // One harmonic over the limit settles the answer as false even if another margin is absent,
      // but true needs every margin. Margins of 12, none and −3 give false; 12, none and 5 give no
      // answer. A margin of exactly 0 is within.
      if (all || !within) r.within_limit = within;
    }
  }
  // The coils must be wound before this call, which reads their resistances by index.
  SetParts(design, r.coils, r);
  r.retuned = RetuneForFilter(design);
  return r;
}

}  // namespace brevanto::check
