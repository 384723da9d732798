// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ngspice netlist of the design: comments that name it, the network as `.subckt
// brevanto_rete 1 2` (port 1 the collector, port 2 the load node, ground 0), then a bench
// that drives it from the transistor's current source of 1 A AC, with Ro at port 2, an
// `.ac` analysis over the band and `.print ac` of the collector and load voltages. Coils
// and capacitors in nH and pF with SPICE's scale suffix ("6n", "46.4p"), other numbers in
// ohm and hertz; all in full double precision. Text only: the caller writes the file.
#include <optional>
#include <string>

#include "check/design.h"

namespace brevanto::formats {

// The band must be valid. Nothing when a value of the netlist is not finite: a band so
// high that its frequencies overflow in hertz. With the harmonic filter (design.network),
// port 2 is the filter's output and the subcircuit holds the chain; with the losses in the
// response, each part has its loss resistance in series, of the frequency as the check has it.
std::optional<std::string> SpiceNetlist(const check::Design& design, const check::Band& band);

}  // namespace brevanto::formats
