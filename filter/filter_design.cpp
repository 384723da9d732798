// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter/filter_design.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "filter/prototype.h"

namespace brevanto::filter {

namespace {

// Two figures of the search that differ by no more than this, relatively, are a tie.
constexpr double kTie = 1e-12;

// Points equally spaced in ln(fc) across the interval, ends included.
constexpr int kGridPoints = 256;

bool Tied(double x, double y) {
  if (x == y) return true;
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  return std::abs(x - y) <= kTie * std::max(std::abs(x), std::abs(y));
}

// One cutoff tried: the filter as built there and how well it matches.
struct Trial {
  double fc = 0;
  Ladder ladder;
  double least_rl = 0;
  double where = 0;
  double worst_rounding = 0;  // the largest |ln(C_k/E(C_k))|
  double distance = 0;        // |ln(fc/fc_ideal)|
};

// The capacitors rounded and the coils computed at fc; nothing where a value has none.
std::optional<Ladder> BuiltAt(const std::vector<double>& g, double fc, double ro,
                              const FilterSpec& wanted, double* worst_rounding) {
  Ladder ladder{ElementValues(g, fc, ro), wanted.lpar};
  double worst = 0;
  for (std::size_t i = 0; i < ladder.elements.size(); i += 2) {
    const double c = ladder.elements[i];
    const std::optional<double> e = RoundToSeries(wanted.series, c);
    if (!e || !(*e > 0)) return std::nullopt;
    worst = std::max(worst, std::abs(std::log(c / *e)));
    ladder.elements[i] = *e;
  }
  for (const double value : ladder.elements) {
    if (!std::isfinite(value) || !(value > 0)) return std::nullopt;
  }
  if (worst_rounding) *worst_rounding = worst;
  return ladder;
}

// True when a is better than b: the larger least return loss, then the smaller worst
// rounding, then the cutoff nearer the ideal one.
bool Better(const Trial& a, const Trial& b) {
  if (!Tied(a.least_rl, b.least_rl)) return a.least_rl > b.least_rl;
  if (!Tied(a.worst_rounding, b.worst_rounding)) return a.worst_rounding < b.worst_rounding;
  if (!Tied(a.distance, b.distance)) return a.distance < b.distance;
  return false;
}

// The cutoffs where a pair of capacitors, i and j, round equally far (in ratio) from two
// series values they take over the interval: ln C_k = a_k − ln fc.
std::vector<double> PairCutoffs(const std::vector<double>& g, double ro, CapacitorSeries series,
                                double lo, double hi) {
  std::vector<double> a;
  std::vector<std::vector<int>> values;
  const double two_pi = 2 * kPi;
  for (std::size_t i = 0; i < g.size(); i += 2) {
    const double ak = std::log((1000000 * g[i]) / (two_pi * ro));
    const std::optional<int> top = NearestSeriesIndex(series, std::exp(ak - std::log(lo)));
    const std::optional<int> bottom = NearestSeriesIndex(series, std::exp(ak - std::log(hi)));
    if (!top || !bottom) return {};
    std::vector<int> taken;
    for (int m = *bottom - 1; m <= *top + 1; ++m) taken.push_back(m);
    a.push_back(ak);
    values.push_back(std::move(taken));
  }
  std::vector<double> cutoffs;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = i; j < a.size(); ++j) {
      for (const int mi : values[i]) {
        for (const int mj : values[j]) {
          const double x = ((a[i] - std::log(SeriesValue(series, mi))) +
                            (a[j] - std::log(SeriesValue(series, mj)))) /
                           2;
          const double fc = std::exp(x);
          if (fc >= lo && fc <= hi) cutoffs.push_back(fc);
        }
      }
    }
  }
  return cutoffs;
}

// Every cutoff the search tries, in a fixed order, each once.
std::vector<double> Candidates(const std::vector<double>& g, double ro, CapacitorSeries series,
                               double lo, double hi) {
  std::vector<double> cutoffs = PairCutoffs(g, ro, series, lo, hi);
  cutoffs.push_back(lo);
  cutoffs.push_back(hi);
  const double x_lo = std::log(lo);
  const double x_hi = std::log(hi);
  for (int k = 0; k < kGridPoints; ++k) {
    cutoffs.push_back(std::exp(x_lo + ((x_hi - x_lo) * k) / (kGridPoints - 1)));
  }
  // Equal cutoffs give equal filters: trying one of them is enough. From the top down: the
  // best often lies at the top, and a filter found good early lets the search give up on
  // the worse ones after a few points. The order decides nothing else: the comparison does.
  std::sort(cutoffs.begin(), cutoffs.end(), std::greater<>());
  cutoffs.erase(std::unique(cutoffs.begin(), cutoffs.end()), cutoffs.end());
  return cutoffs;
}

// The return loss at one point: +inf where S11 = 0, −inf where the response has no value.
double ReturnLossAt(const Ladder& ladder, double ro, double f) {
  const FilterResponse r = ResponseAt(ladder, ro, f, nullptr);
  if (!r.s) return -HUGE_VAL;
  return r.return_loss_db ? *r.return_loss_db : HUGE_VAL;
}

// The least return loss on the points, given up (returning it as found so far) as soon as
// it falls below `give_up`: that filter can no longer win. The points in `first` are tried
// before the others, so that a filter worse than the best so far is given up at once.
double LeastReturnLossAbove(const Ladder& ladder, double ro, std::span<const double> points,
                            double give_up, double* where, std::span<const double> first = {}) {
  double least = HUGE_VAL;
  for (const double f : first) {
    if (ReturnLossAt(ladder, ro, f) < give_up) return -HUGE_VAL;
  }
  for (const double f : points) {
    const double rl = ReturnLossAt(ladder, ro, f);
    if (rl < least) {
      least = rl;
      if (where) *where = f;
    }
    if (least < give_up) break;
  }
  return least;
}

// The cutoff within [lo, hi] where the filter as built matches best on the band's points.
std::optional<Trial> SearchCutoff(const std::vector<double>& g, double ro, const FilterSpec& wanted,
                                  double fc_ideal, double lo, double hi,
                                  std::span<const double> points) {
  std::optional<Trial> best;
  for (const double fc : Candidates(g, ro, wanted.series, lo, hi)) {
    Trial trial;
    trial.fc = fc;
    const std::optional<Ladder> ladder = BuiltAt(g, fc, ro, wanted, &trial.worst_rounding);
    if (!ladder) continue;
    trial.ladder = *ladder;
    // A filter whose least return loss falls clearly below the best one's cannot win.
    double give_up = -HUGE_VAL;
    if (best && std::isfinite(best->least_rl)) {
      give_up = best->least_rl - kTie * 2 * std::abs(best->least_rl);
    }
    // Where the best so far is worst, and the band's ends, first.
    const double probes[] = {best ? best->where : points.front(), points.front(), points.back()};
    trial.least_rl =
        LeastReturnLossAbove(trial.ladder, ro, points, give_up, &trial.where,
                             best ? std::span<const double>(probes) : std::span<const double>());
    trial.distance = std::abs(std::log(fc / fc_ideal));
    if (!best || Better(trial, *best)) best = std::move(trial);
  }
  return best;
}

}  // namespace

double LeastReturnLoss(const Ladder& ladder, double ro, std::span<const double> points,
                       double* where) {
  return LeastReturnLossAbove(ladder, ro, points, -HUGE_VAL, where);
}

FilterDesign DesignFilter(const FilterSpec& wanted, double ro, double f, const PassBand& band) {
  FilterDesign d;
  if (!(band.f_hi < 2 * band.f_lo)) {
    d.fault = FilterFault::kOctave;
    return d;
  }
  if (!(f >= band.f_lo && f <= band.f_hi)) {
    d.fault = FilterFault::kOutsideBand;
    return d;
  }
  d.ripple_db = RippleFromReturnLoss(wanted.rl_min_db);
  d.epsilon2 = RippleFactor(d.ripple_db);
  d.order_choice = ChooseOrder(wanted.order, wanted.a2_db, d.epsilon2, band.f_lo, band.f_hi);
  d.order = d.order_choice.n;
  d.g = ChebyshevValues(d.order, d.ripple_db);
  if (d.g.empty()) return d;
  d.headroom = Headroom(d.order, wanted.a2_db, d.epsilon2, band.f_lo, band.f_hi);
  d.fc_ideal = IdealCutoff(d.headroom, band.f_hi);
  const double edge = AttenuationEdge(d.order, wanted.a2_db, d.epsilon2);
  if (!std::isfinite(d.fc_ideal) || !std::isfinite(edge)) return d;

  d.fc = d.fc_ideal;
  const double lo = kMarginMin * band.f_hi;
  const double hi = (2 * band.f_lo) / (edge * kMarginMin);
  std::optional<Ladder> built;
  if (wanted.series != CapacitorSeries::kNone && lo <= hi) {
    const std::optional<Trial> best =
        SearchCutoff(d.g, ro, wanted, d.fc_ideal, lo, hi, band.points);
    if (!best) return d;
    d.fc = best->fc;
    built = best->ladder;
  } else {
    built = BuiltAt(d.g, d.fc, ro, wanted, nullptr);
  }
  if (!built) return d;
  d.built = *built;
  d.ideal = ElementValues(d.g, d.fc, ro);
  d.margin_band = d.fc / band.f_hi;
  d.margin_harmonic = (2 * band.f_lo) / (edge * d.fc);
  d.attenuation_at_2flo_db = IdealLossDb(d.order, d.epsilon2, (2 * band.f_lo) / d.fc);
  d.attenuation_at_2flo_ideal_db = IdealLossDb(d.order, d.epsilon2, (2 * band.f_lo) / d.fc_ideal);

  const double least = LeastReturnLoss(d.built, ro, band.points, &d.least_return_loss_f);
  if (least == -HUGE_VAL) return d;
  if (std::isfinite(least)) d.least_return_loss_db = least;
  d.below_rl_min = least < wanted.rl_min_db;
  d.fault = FilterFault::kNone;
  return d;
}

}  // namespace brevanto::filter
