// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/spice_netlist.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "calc/floating_point_guard.h"
#include "calc/units.h"
#include "formats/design_comment.h"
#include "formats/shortest_number.h"

namespace brevanto::formats {

// The netlist and the Touchstone file speak of the check's designs and networks.
using namespace check;

namespace {

// ngspice works with the exact π, the calculator with its 15-digit one. The band's
// frequencies are multiplied by kPi / π so that the simulator's 2·π·f comes out as the
// calculator's w.
constexpr double kSimulatorPi = 3.141592653589793;

constexpr double kHenryPerNanohenry = 1e-9;
constexpr double kFaradPerPicofarad = 1e-12;

// A part's value in its own unit with SPICE's scale suffix ("6n", "46.4p"): the decimal
// text the window shows, read exactly as typed, where 6 nH multiplied into henry would
// print as 6.000000000000001e-09. A value whose shortest text has an exponent is written
// in henry or farad instead: "1e-05n" is not a number every simulator reads.
struct Scaled {
  double value;     // nH or pF
  double per_unit;  // henry or farad in one nH or pF
  std::string_view suffix;
};

double SimulatorFrequency(double f) {
  return ((f * 1e6) * kPi) / kSimulatorPi;
}

class Netlist {
 public:
  void Line(std::string_view text) {
    text_.append(text);
    text_.push_back('\n');
  }
  // name, two nodes, value
  void Element(std::string_view name, std::string_view a, std::string_view b, double value) {
    text_.append(name).append(" ").append(a).append(" ").append(b).append(" ");
    Number(value);
    text_.push_back('\n');
  }
  void Inductor(std::string_view name, std::string_view a, std::string_view b, double nh) {
    Part(name, a, b, {nh, kHenryPerNanohenry, "n"});
  }
  void Capacitor(std::string_view name, std::string_view a, std::string_view b, double pf) {
    Part(name, a, b, {pf, kFaradPerPicofarad, "p"});
  }
  void Comment(std::string_view text) {
    text_.append("* ").append(text);
    text_.push_back('\n');
  }
  // name, two nodes, a resistance of the frequency: r={<before><factor><after>}
  void Expression(std::string_view name, std::string_view a, std::string_view b,
                  std::string_view before, double factor, std::string_view after) {
    text_.append(name).append(" ").append(a).append(" ").append(b).append(" r={");
    text_.append(before);
    Number(factor);
    text_.append(after).append("}\n");
  }
  void Analysis(int points, double from, double to) {
    text_.append(".ac lin ").append(std::to_string(points)).append(" ");
    Number(from);
    text_.push_back(' ');
    Number(to);
    text_.push_back('\n');
  }
  // Nothing when a number could not be written as a finite value.
  std::optional<std::string> Take() {
    if (!all_finite_) return std::nullopt;
    return std::move(text_);
  }

 private:
  void Number(double value) {
    if (!std::isfinite(value)) all_finite_ = false;
    AppendShortest(text_, value);
  }
  void Part(std::string_view name, std::string_view a, std::string_view b, Scaled part) {
    if (!std::isfinite(part.value)) all_finite_ = false;
    const std::string text = ShortestNumber(part.value);
    if (text.find('e') != std::string::npos) {
      Element(name, a, b, part.value * part.per_unit);
      return;
    }
    text_.append(name).append(" ").append(a).append(" ").append(b).append(" ");
    text_.append(text).append(part.suffix);
    text_.push_back('\n');
  }

  std::string text_;
  bool all_finite_ = true;
};

// The comments are Italian in plain ASCII: simulators and their editors do not all read
// UTF-8. The ports are named in the design's comments at the head.
void WriteNetwork(Netlist& n, const Design& d);

// A coil's loss resistance w*L/Q and a capacitor's 1/(w*C*Q) follow the frequency: ngspice's
// `hertz` in the resistor's value, the factor in full precision. At the operating point
// (hertz = 0) the simulator would meet a resistance of 0 or an infinite one: there the
// frequency is taken as 1 Hz, far below any frequency of the analysis.
void CoilLoss(Netlist& n, std::string_view name, std::string_view a, std::string_view b, double nh,
              double q) {
  n.Expression(name, a, b, "max(hertz,1)*", (2 * kSimulatorPi) * (nh * kHenryPerNanohenry) / q, "");
}

void CapacitorLoss(Netlist& n, std::string_view name, std::string_view a, std::string_view b,
                   double pf, double q) {
  n.Expression(name, a, b, "", 1 / (((2 * kSimulatorPi) * (pf * kFaradPerPicofarad)) * q),
               "/max(hertz,1)");
}

// A coil from a to b, with its loss resistance when the losses are in the response.
void LossyCoil(Netlist& n, const std::string& name, const std::string& a, const std::string& b,
               double nh, const std::optional<double>& q) {
  if (!q) {
    n.Inductor(name, a, b, nh);
    return;
  }
  const std::string mid = "r" + name;
  n.Inductor(name, a, mid, nh);
  CoilLoss(n, "R" + name, mid, b, nh, *q);
}

// A capacitor with its series Lpar from a to b, and its loss resistance.
void LossyCapacitor(Netlist& n, const std::string& name, const std::string& lpar_name,
                    const std::string& a, const std::string& b, double pf, double lpar_nh,
                    const std::optional<double>& q) {
  const std::string mid = "p" + name;
  if (!q) {
    n.Capacitor(name, a, mid, pf);
  } else {
    const std::string loss = "r" + name;
    n.Capacitor(name, a, loss, pf);
    CapacitorLoss(n, "R" + name, loss, mid, pf, *q);
  }
  n.Inductor(lpar_name, mid, b, lpar_nh);
}

// The match into its load node "m", then the filter's ladder to port 2; each part with its
// loss resistance when the losses are in the response.
void WriteChain(Netlist& n, const Design& d) {
  const std::optional<ResponseLosses>& losses = d.network.losses;
  const auto q = [&](double ResponseLosses::*member) -> std::optional<double> {
    if (!losses) return std::nullopt;
    return (*losses).*member;
  };
  const bool filter = d.network.ladder.has_value();
  const std::string load = filter ? "m" : "2";
  n.Line(".subckt brevanto_rete 1 2");
  LossyCoil(n, "Lrfc", "1", "0", d.rfc, q(&ResponseLosses::q_rfc));
  LossyCoil(n, "Lseries", "1", "a", d.l, q(&ResponseLosses::q_l));
  LossyCapacitor(n, "C1", "Lpar1", "a", load, d.c1, d.lpar, q(&ResponseLosses::q_c1));
  LossyCapacitor(n, "C2", "Lpar2", load, "0", d.c2, d.lpar, q(&ResponseLosses::q_c2));
  if (filter) {
    const filter::Ladder& ladder = *d.network.ladder;
    const std::size_t count = ladder.elements.size();
    // The shunt branch of element k stands at node "f<k>", the first at "m", the last at 2.
    const auto node = [&](std::size_t k) -> std::string {
      if (k == 1) return load;
      if (k == count) return "2";
      return "f" + std::to_string(k);
    };
    for (std::size_t k = 1; k <= count; ++k) {
      const double value = ladder.elements[k - 1];
      const std::optional<double> qk =
          losses ? std::optional<double>(losses->filter[k - 1]) : std::nullopt;
      const std::string index = std::to_string(k);
      if (k % 2 == 1) {
        LossyCapacitor(n, "Cf" + index, "Lparf" + index, node(k), "0", value, ladder.lpar, qk);
      } else {
        LossyCoil(n, "Lf" + index, node(k - 1), node(k + 1), value, qk);
      }
    }
  }
  n.Line(".ends brevanto_rete");
}

void WriteNetwork(Netlist& n, const Design& d) {
  if (d.network.ladder || d.network.losses) {
    WriteChain(n, d);
    return;
  }
  n.Line(".subckt brevanto_rete 1 2");
  n.Inductor("Lrfc", "1", "0", d.rfc);
  n.Inductor("Lseries", "1", "a", d.l);
  n.Capacitor("C1", "a", "b", d.c1);
  n.Inductor("Lpar1", "b", "2", d.lpar);
  n.Capacitor("C2", "2", "c", d.c2);
  n.Inductor("Lpar2", "c", "0", d.lpar);
  n.Line(".ends brevanto_rete");
}

// The transistor as a current source of 1 A into the collector side. The bench's nodes
// are "coll" (the collector, port 1) and "load" (port 2): short names, because ngspice
// cuts a printed column's title at 15 characters.
void WriteTransistor(Netlist& n, const Design& d) {
  const TransistorParameters& t = d.transistor;
  if (t.model == TransistorModel::ParallelModel) {
    n.Line("* Transistor: generatore di 1 A su RL || CL, poi Ls verso il collettore.");
    const std::string_view source = t.ls != 0 ? "source" : "coll";
    n.Line(std::string("Itr 0 ").append(source).append(" DC 0 AC 1"));
    n.Element("Rl", source, "0", t.rl);
    if (t.cl != 0) n.Capacitor("Cl", source, "0", t.cl);
    if (t.ls != 0) n.Inductor("Ls", source, "coll", t.ls);
    return;
  }
  // XL holds at f only: realised there as a fixed inductance or capacitance.
  n.Line("* Transistor: generatore di 1 A su RL + jXL, XL resa alla frequenza di progetto.");
  n.Line("Itr 0 coll DC 0 AC 1");
  const double w = AngularFactor(d.f);
  const std::optional<double> lx = t.xl > 0 ? InductanceFromReactance(w, t.xl) : std::nullopt;
  const std::optional<double> cx = t.xl < 0 ? CapacitanceFromReactance(w, t.xl) : std::nullopt;
  if (!lx && !cx) {
    n.Element("Rl", "coll", "0", t.rl);
    return;
  }
  n.Element("Rl", "coll", "x", t.rl);
  if (lx) {
    n.Inductor("Lxl", "x", "0", *lx);
  } else {
    n.Capacitor("Cxl", "x", "0", *cx);
  }
}

}  // namespace

std::optional<std::string> SpiceNetlist(const check::Design& design, const check::Band& band) {
  // The losses asked for without a Q for every part: no network to write.
  if (design.network.losses_unavailable) return std::nullopt;
  Netlist n;
  n.Line("* Brevanto: rete di adattamento d'uscita e banco di prova AC (ngspice)");
  for (const std::string& line : DesignCommentLines(design)) n.Comment(line);
  WriteNetwork(n, design);
  WriteTransistor(n, design);
  n.Line("Xrete coll load brevanto_rete");
  n.Element("Ro", "load", "0", design.ro);
  n.Line("* La banda, ogni frequenza moltiplicata per 3.14159265358979/pi: la pulsazione");
  n.Line("* del simulatore coincide allora con quella del calcolatore.");
  n.Analysis(band.points, SimulatorFrequency(band.from), SimulatorFrequency(band.to));
  // One page, one table wide enough for the four columns (vr()/vi() would make ngspice
  // look for branch currents and warn, so real() and imag() of v()). ngspice takes the
  // printed digits only from its numdgt variable, which a .control section sets.
  n.Line(".options nopage");
  n.Line(".width out=256");
  n.Line(".print ac real(v(coll)) imag(v(coll)) real(v(load)) imag(v(load))");
  n.Line(".control");
  n.Line("set numdgt=16");
  n.Line(".endc");
  n.Line(".end");
  return n.Take();
}

}  // namespace brevanto::formats
