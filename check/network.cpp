// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/network.h"

#include <cmath>
#include <cstddef>

#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "check/coils.h"

namespace brevanto::check {

// Builds the filter and the part losses into design.network in PrepareNetwork, then answers
// questions at one frequency from that stored state: the filter's chain matrix, its input
// impedance, its response and the match's loss resistances. PrepareNetwork must run before those
// queries, since they read the ladder and the losses but do not build them. Without a ladder the
// termination is plain Ro; without losses the match's resistances stay 0.
std::vector<double> BandFrequencies(const Band& band) {
  std::vector<double> points;
  if (!IsValidBand(band)) return points;
  points.reserve(static_cast<std::size_t>(band.points));
  for (int i = 0; i < band.points; ++i) points.push_back(BandFrequency(band, i));
  return points;
}

std::vector<coil::WoundCoil> WindFilterCoils(const Design& design, const filter::Ladder& ladder) {
  std::vector<coil::WoundCoil> coils;
  if (!design.filter) return coils;
  // Odd indices are the coils, so element i lands in slot i / 2: five elements give coils from
  // indices 1 and 3 in slots 0 and 1.
  for (std::size_t i = 1; i < ladder.elements.size(); i += 2) {
    coils.push_back(coil::WindCoil(design.filter->wanted.coil_geometry, ladder.elements[i],
                                   design.f, std::nullopt));
  }
  return coils;
}

namespace {

// The Q of every part, or nothing when a coil has none (it cannot be wound, no typed Qu).
std::optional<ResponseLosses> QualitiesOf(const Design& design) {
  const Coils coils = WindCoils(design);
  const std::optional<double> q_l = design.l_coil.qu ? design.l_coil.qu : coils.l.figures.qu;
  const std::optional<double> q_rfc =
      design.rfc_coil.qu ? design.rfc_coil.qu : coils.rfc.figures.qu;
  // figures.qu was read before knowing whether the winding succeeded, so the coil itself is tested
  // too, unless its Qu was typed.
  if ((!design.l_coil.qu && !coils.l) || (!design.rfc_coil.qu && !coils.rfc) || !q_l || !q_rfc) {
    return std::nullopt;
  }
  ResponseLosses losses{*q_l, *q_rfc, design.q_c1, design.q_c2, {}};
  if (design.network.ladder) {
    const filter::Ladder& ladder = *design.network.ladder;
    const std::vector<coil::WoundCoil> wound = WindFilterCoils(design, ladder);
    for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
      if (i % 2 == 0) {
        losses.filter.push_back(design.filter->wanted.q_c);
        continue;
      }
      const coil::WoundCoil& c = wound[i / 2];
      if (!c || !c.figures.qu) return std::nullopt;
      losses.filter.push_back(*c.figures.qu);
    }
  }
  return losses;
}

}  // namespace

void PrepareNetwork(Design& design, const Band& band) {
  Network network;
  network.prepared = true;
  if (design.filter) {
    const std::vector<double> points = BandFrequencies(band);
    filter::FilterDesign f = filter::DesignFilter(design.filter->wanted, design.ro, design.f,
                                                  {band.from, band.to, points});
    // The ladder is copied out before f is moved. A failed design still lands in network.filter
    // but sets no ladder, so the responses see Ro alone.
    if (f) network.ladder = f.built;
    network.filter = std::move(f);
  }
  // Must precede the losses: QualitiesOf reads design.network.ladder, and without it the filter's
  // Q list would stay empty.
  design.network = std::move(network);
  if (design.losses_in_response) {
    design.network.losses = QualitiesOf(design);
    // Lets SParametersAt give nothing when the requested losses cannot be had, instead of a
    // lossless answer.
    design.network.losses_unavailable = !design.network.losses;
  }
}

std::optional<filter::ChainMatrix> FilterMatrixAt(const Design& design, double f) {
  const Network& n = design.network;
  if (!n.ladder) return std::nullopt;
  return filter::ChainMatrixAt(*n.ladder, f, n.losses ? &n.losses->filter : nullptr);
}

std::optional<Complex> TerminationAt(const Design& design, double f) {
  if (!design.network.ladder) return Complex{design.ro, 0};
  const std::optional<filter::ChainMatrix> m = FilterMatrixAt(design, f);
  if (!m) return std::nullopt;
  return filter::InputImpedanceOf(*m, design.ro);
}

filter::FilterResponse FilterResponseAt(const Design& design, double f) {
  const Network& n = design.network;
  if (!n.ladder) return {f, std::nullopt, std::nullopt, std::nullopt};
  return filter::ResponseAt(*n.ladder, design.ro, f, n.losses ? &n.losses->filter : nullptr);
}

MatchResistances MatchResistancesAt(const Design& design, double f) {
  MatchResistances r;
  if (!design.network.losses || !(f > 0)) return r;
  const ResponseLosses& q = *design.network.losses;
  const double w = AngularFactor(f);
  // Series resistance is reactance over Q: 100 ohm at Q 200 gives 0.5 ohm.
  r.rfc = InductiveReactance(w, design.rfc) / q.q_rfc;
  r.l = InductiveReactance(w, design.l) / q.q_l;
  const std::optional<double> xc1 = CapacitiveReactance(w, design.c1);
  const std::optional<double> xc2 = CapacitiveReactance(w, design.c2);
  // The absolute value keeps the resistance positive for either sign of reactance; an absent
  // reactance leaves 0.
  if (xc1) r.c1 = std::abs(*xc1) / q.q_c1;
  if (xc2) r.c2 = std::abs(*xc2) / q.q_c2;
  return r;
}

}  // namespace brevanto::check
