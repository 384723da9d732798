// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network as built beyond the match's values: the harmonic filter designed from the band
// and placed between the load node and Ro, and the Q of every part when the losses enter the
// responses (docs/filter.md). Every response of the check reads design.network.
#include <optional>
#include <vector>

#include "calc/complex.h"
#include "check/design.h"
#include "coil/coil.h"
#include "filter/ladder.h"

namespace brevanto::check {

// The band's frequencies in order.
std::vector<double> BandFrequencies(const Band& band);

// The filter's coils (Lf2, Lf4, …) wound on the filter's geometry at the design frequency.
std::vector<coil::WoundCoil> WindFilterCoils(const Design& design, const filter::Ladder& ladder);

// Fills design.network from design.filter, design.losses_in_response and the band; with
// neither, the network is the match alone into Ro, lossless.
void PrepareNetwork(Design& design, const Band& band);

// What the load node sees looking forward at f: Ro, or the filter as built terminated in Ro,
// Zf = (A·Ro + B)/(C·Ro + D).
std::optional<Complex> TerminationAt(const Design& design, double f);

// The filter's chain matrix at f with the losses as the network has them; nothing without a
// filter.
std::optional<filter::ChainMatrix> FilterMatrixAt(const Design& design, double f);

// The filter's response at f between Ro and Ro, with the losses as the network has them.
filter::FilterResponse FilterResponseAt(const Design& design, double f);

// Loss resistances at f for the match's parts, 0 when lossless.
struct MatchResistances {
  double rfc = 0;
  double l = 0;
  double c1 = 0;
  double c2 = 0;
};
MatchResistances MatchResistancesAt(const Design& design, double f);

}  // namespace brevanto::check
