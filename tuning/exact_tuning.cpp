// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuning/exact_tuning.h"

#include "calc/units.h"
#include "check/filter_report.h"
#include "check/impedance.h"

namespace brevanto::tuning {

namespace {

// Finds the C1 and C2 that match one build at one frequency, or the reason there are none.
// BuildDesign scales the parts, then TuneExactly works out the transistor's impedance, adds the
// choke and matches the result either into Ro or, when the network has a ladder, into the filter.
// A result starts as NotFinite, so a step that yields no value can simply return it. The two
// routes report failure through different enums, both translated to NoMatchReason.
NoMatchReason ReasonOf(NoMatch no_match) {
  switch (no_match) {
    case NoMatch::None: return NoMatchReason::None;
    case NoMatch::ReqNotBelowRo: return NoMatchReason::ReqNotBelowRo;
    case NoMatch::ReqNegative: return NoMatchReason::ReqNegative;
    case NoMatch::C1NotCapacitance: return NoMatchReason::C1NotCapacitance;
    case NoMatch::C2NotCapacitance: return NoMatchReason::C2NotCapacitance;
  }
  return NoMatchReason::NotFinite;
}

// The build's match into the filter's Zf(f′), its faults in the calculator's reasons.
ExactTuning TuneIntoFilter(const check::Design& build, double f, ExactTuning tuning) {
  // Starts again from the build, not from the Zc already held in tuning. Req and filter_r are
  // copied before the fault is looked at, so a failure can still quote them.
  const check::RetunedMatch m = check::RetuneForFilterAt(build, f);
  tuning.req = m.req;
  tuning.filter_r = m.parallel_r;
  switch (m.fault) {
    case check::RetuneFault::kNone:
      tuning.no_match = NoMatchReason::None;
      tuning.c1 = m.c1;
      tuning.c2 = m.c2;
      break;
    case check::RetuneFault::kNoImpedance: tuning.no_match = NoMatchReason::NotFinite; break;
    case check::RetuneFault::kReqNotPositive: tuning.no_match = NoMatchReason::ReqNegative; break;
    case check::RetuneFault::kConductanceTooHigh:
      // Here the limit on Req is filter_r, 1/Gf, rather than Ro; the shared reason covers both.
      tuning.no_match = NoMatchReason::ReqNotBelowRo;
      break;
    case check::RetuneFault::kNoCapacitor:
      tuning.no_match =
          m.c1_failed ? NoMatchReason::C1NotCapacitance : NoMatchReason::C2NotCapacitance;
      tuning.failed_capacitance = m.failed_capacitance;
      break;
  }
  return tuning;
}

}  // namespace

check::Design BuildDesign(const check::Design& design, const BuildFactors& factors) {
  check::Design build = design;
  TransistorParameters& t = build.transistor;
  t.rl = design.transistor.rl * factors.rl;
  // factors.cl scales only the reactance that the model uses; the other keeps its design value.
  if (t.model == TransistorModel::SeriesModel) {
    t.xl = design.transistor.xl * factors.cl;
  } else {
    t.cl = design.transistor.cl * factors.cl;
  }
  build.l = design.l * factors.l;
  build.rfc = design.rfc * factors.rfc;
  build.lpar = design.lpar * factors.lpar;
  return build;
}

ExactTuning TuneExactly(const check::Design& design, const BuildFactors& factors, double f) {
  const check::Design build = BuildDesign(design, factors);
  ExactTuning tuning;
  tuning.zt = check::TransistorImpedanceAt(build, f);
  if (!tuning.zt) return tuning;
  const double w = AngularFactor(f);
  tuning.zc = CollectorImpedance(*tuning.zt, build.rfc, w);
  if (!tuning.zc) return tuning;
  // tuning goes along by value with zt and zc filled in, so the filter's result keeps them.
  if (build.network.ladder) return TuneIntoFilter(build, f, tuning);
  const std::optional<MatchResult> match =
      MatchCapacitors(*tuning.zc, build.l, build.ro, build.lpar, w);
  if (!match) return tuning;
  // Stored before the test for a match, because the message for a failed build may name Req.
  tuning.req = match->Req;
  if (!match->matched) {
    tuning.no_match = ReasonOf(match->no_match);
    tuning.failed_capacitance = match->failed_capacitance;
    return tuning;
  }
  tuning.no_match = NoMatchReason::None;
  tuning.c1 = match->C1;
  tuning.c2 = match->C2;
  return tuning;
}

}  // namespace brevanto::tuning
