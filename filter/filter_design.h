// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harmonic filter designed from the band to pass: its order and cutoff, its capacitors
// rounded to values one can buy with the cutoff moved to where the filter as built matches
// best, and its coils computed at that cutoff. The definitions are in docs/filter.md.
//
// Does not throw. Every figure is finite or absent.
#include <optional>
#include <span>
#include <vector>

#include "coil/geometry.h"
#include "filter/cutoff.h"
#include "filter/e_series.h"
#include "filter/ladder.h"

namespace brevanto::filter {

inline constexpr coil::Geometry kDefaultFilterCoilGeometry{1.0, 6, 2.0};

struct FilterSpec {
  double rl_min_db = 20;  // the least return loss of the ideal filter in its passband
  double a2_db = 40;      // the loss the ideal filter must reach at 2·f_lo
  int order = 0;          // 3, 5, 7 or 9; 0: automatic
  CapacitorSeries series = CapacitorSeries::kE12;
  double lpar = 1;    // nH, in series with each filter capacitor
  double q_c = 1000;  // each filter capacitor's Q
  coil::Geometry coil_geometry = kDefaultFilterCoilGeometry;
};

// The band to pass: f_lo … f_hi (MHz) and its points, in increasing order.
struct PassBand {
  double f_lo = 0;
  double f_hi = 0;
  std::span<const double> points;
};

// Why no filter is designed.
enum class FilterFault {
  kNone,
  kOctave,       // f_hi ≥ 2·f_lo: the 2nd harmonic of f_lo falls in the band
  kOutsideBand,  // f lies outside f_lo … f_hi
  kNoValues,     // the inputs give no finite element values
};

struct FilterDesign {
  FilterFault fault = FilterFault::kNoValues;
  int order = 0;
  double ripple_db = 0;  // Lar
  double epsilon2 = 0;
  std::vector<double> g;  // g1 … gn
  double headroom = 0;    // m(n)
  OrderChoice order_choice;
  double fc_ideal = 0;                           // MHz, before rounding: f_hi·max(m_min, m(n))
  double fc = 0;                                 // MHz, as built
  double margin_band = 0;                        // fc/f_hi
  double margin_harmonic = 0;                    // 2·f_lo/(Ω_A(n)·fc)
  std::optional<double> attenuation_at_2flo_db;  // the ideal filter at fc
  std::optional<double> attenuation_at_2flo_ideal_db;  // the ideal filter at fc_ideal
  std::vector<double> ideal;                           // the ideal element values at fc
  Ladder built;                                        // the rounded capacitors and the coils at fc
  // The lossless filter as built on the band's points: its least return loss (absent: S11 = 0
  // at every point, an infinite return loss) and where.
  std::optional<double> least_return_loss_db;
  double least_return_loss_f = 0;
  bool below_rl_min = false;  // the least return loss lies below RLmin
  explicit operator bool() const { return fault == FilterFault::kNone; }
};

// The filter between two resistances ro for the design frequency f (MHz) and the band. The
// wanted filter must keep its rules (RLmin, A2, the order, Lpar_f); the band's points must lie
// in f_lo … f_hi.
FilterDesign DesignFilter(const FilterSpec& wanted, double ro, double f, const PassBand& band);

// The filter's least return loss on the points, lossless; +inf where S11 = 0 at every point,
// −inf where the response has no value at some point.
double LeastReturnLoss(const Ladder& ladder, double ro, std::span<const double> points,
                       double* where = nullptr);

}  // namespace brevanto::filter
