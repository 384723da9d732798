// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harmonic filter's own figures in the check (docs/filter.md): the filter as designed and
// wound, its response on the band and at the harmonics of the band's edges, the chain's
// harmonics against the spurious limit, the filter parts at Po, and the C1 and C2 that match
// the filter's input impedance at f.
#include <optional>
#include <vector>

#include "calc/complex.h"
#include "check/design.h"
#include "coil/coil.h"
#include "filter/filter_design.h"
#include "filter/ladder.h"

namespace brevanto::check {

inline constexpr int kFirstFilterHarmonic = 2;
inline constexpr int kLastFilterHarmonic = 5;

struct FilterHarmonic {
  int n = 0;
  std::optional<double> match_db;   // the match alone into Ro
  std::optional<double> filter_db;  // the filter alone between Ro and Ro
  std::optional<double> chain_db;   // the chain: 20·log10(|Vo(f)|/|Vo(n·f)|)
  std::optional<double> level_dbc;  // −(A_chain + D)
  std::optional<double> margin_db;  // A_chain + D − L(Po)
};

// One filter part at Po, from the lossless chain's currents at f.
struct FilterPart {
  int k = 0;                     // Cf1, Lf2, …
  std::optional<double> v_peak;  // V, across a capacitor alone (not its Lpar_f)
  std::optional<double> i_rms;   // A, through a coil
  std::optional<double> loss_w;  // W, absent for a coil that cannot be wound
};

enum class RetuneFault {
  kNone,
  kNoImpedance,  // Zf or Req + jXeq has no value at f
  kReqNotPositive,
  kConductanceTooHigh,  // Req·Gf ≥ 1
  kNoCapacitor,         // a C not finite and above 0
};

// The C1 and C2 that match the filter's Zf(f): Req + jXeq as the calculator has it, Zf with
// the losses when they are in the response.
struct RetunedMatch {
  RetuneFault fault = RetuneFault::kNoImpedance;
  double c1 = 0;  // pF
  double c2 = 0;  // pF
  // What a fault's line names: Req, and 1/Gf (ohm) against which Req must stay below; for
  // kNoCapacitor which C it is and the capacitance the formulas gave, when finite.
  double req = 0;
  double parallel_r = 0;
  bool c1_failed = false;
  std::optional<double> failed_capacitance;
  // The return loss at f with them, of the lossy chain; only with the losses in the response.
  std::optional<double> return_loss_db;
};

struct FilterReport {
  filter::FilterDesign design;                    // as designed, or why not (design.fault)
  std::vector<coil::WoundCoil> coils;             // Lf2, Lf4, … wound at f
  std::vector<int> self_resonant;                 // the coils (k) whose SRF lies below 5·f_hi
  std::vector<filter::FilterResponse> band;       // on the band's points
  std::vector<filter::FilterResponse> harmonics;  // at k·f_lo then k·f_hi, k = 2 … 5
  std::optional<double> worst_return_loss_db;     // on the band's points; absent: infinite
  double worst_return_loss_f = 0;
  std::optional<Complex> zf;          // at f, the filter terminated in Ro
  std::vector<FilterHarmonic> chain;  // n = 2 … 5
  std::optional<double> limit_dbc;
  std::optional<double> limit_dbm;
  std::optional<bool> within_limit;    // absent without a limit or a margin
  std::vector<FilterPart> parts;       // with Po
  std::optional<double> parts_loss_w;  // their sum; absent when a coil cannot be wound
  RetunedMatch retuned;
};

// The report of a design whose network has been prepared with a filter (design.network.filter);
// nothing without one.
std::optional<FilterReport> FilterReportOf(const Design& design, const Band& band);

// Retuned C1, C2 for Zf at f.
RetunedMatch RetuneForFilter(const Design& design);
// The same at another frequency f′ (MHz): the match of the design's transistor and parts
// into the filter's Zf(f′), as a build of the spread is tuned at the bench.
RetunedMatch RetuneForFilterAt(const Design& design, double f);

}  // namespace brevanto::check
