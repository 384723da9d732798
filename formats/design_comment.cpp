// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/design_comment.h"

#include <string_view>

#include "formats/shortest_number.h"

namespace brevanto::formats {

namespace {

// "name value unit", the unit after a blank.
void AppendQuantity(std::string& line, std::string_view name, double value, std::string_view unit) {
  // Adds no separator of its own; callers append ", " first, and since append returns the same
  // string, both fit in one call.
  line.append(name).push_back(' ');
  AppendShortest(line, value);
  line.push_back(' ');
  line.append(unit);
}

// Any model other than the parallel one is written as series, with a reactance XL in ohm in place
// of CL and Ls.
std::string TransistorLine(const TransistorParameters& t) {
  std::string line;
  if (t.model == TransistorModel::ParallelModel) {
    line = "Modello parallelo: ";
    AppendQuantity(line, "RL", t.rl, "ohm");
    AppendQuantity(line.append(", "), "CL", t.cl, "pF");
    AppendQuantity(line.append(", "), "Ls", t.ls, "nH");
    return line;
  }
  line = "Modello serie: ";
  AppendQuantity(line, "RL", t.rl, "ohm");
  AppendQuantity(line.append(", "), "XL", t.xl, "ohm");
  return line;
}

}  // namespace

// The order is fixed: inputs, transistor, parts, then the filter and the losses when present, and
// the ports last. That makes four lines for a bare network and six with both additions.
std::vector<std::string> DesignCommentLines(const check::Design& d) {
  std::string inputs = "Progetto: ";
  AppendQuantity(inputs, "f", d.f, "MHz");
  AppendQuantity(inputs.append(", "), "Ro", d.ro, "ohm");
  AppendQuantity(inputs.append(", "), "Lpar", d.lpar, "nH");
  // Po is optional, and its separator is added only along with it.
  if (d.po) AppendQuantity(inputs.append(", "), "Po", *d.po, "W");

  std::string parts = "Rete: ";
  AppendQuantity(parts, "RFC", d.rfc, "nH");
  AppendQuantity(parts.append(", "), "L", d.l, "nH");
  AppendQuantity(parts.append(", "), "C1", d.c1, "pF");
  AppendQuantity(parts.append(", "), "C2", d.c2, "pF");
  parts.append(" (Lpar in serie a C1 e a C2)");

  // The port text here is repeated in the last branch below, for a design with losses but no
  // ladder; the two must stay alike.
  if (!d.network.ladder && !d.network.losses) {
    return {inputs, TransistorLine(d.transistor), parts,
            "Porta 1: il collettore; porta 2: il nodo del carico; riferimento Ro a entrambe."};
  }
  std::vector<std::string> lines{inputs, TransistorLine(d.transistor), parts};
  if (d.network.ladder) {
    // The filter as built, between the load node and Ro.
    const filter::Ladder& ladder = *d.network.ladder;
    std::string line = "Filtro passa-basso: ";
    for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
      // The index counts from 0 and the names from 1, so even indexes are the odd-numbered
      // capacitors: three elements come out as Cf1, Lf2, Cf3.
      const bool capacitor = i % 2 == 0;
      AppendQuantity(line.append(i == 0 ? "" : ", "),
                     (capacitor ? "Cf" : "Lf") + std::to_string(i + 1), ladder.elements[i],
                     capacitor ? "pF" : "nH");
    }
    // This is the ladder's own inductance, held apart from the d.lpar of the inputs line.
    line.append(" (Lpar ");
    AppendShortest(line, ladder.lpar);
    line.append(" nH in serie a ogni condensatore)");
    lines.push_back(line);
  }
  if (d.network.losses) {
    lines.emplace_back(
        "Perdite dei componenti nella risposta: una resistenza in serie a ciascuno, di Q "
        "costante in frequenza.");
  }
  // With a ladder, port 2 moves from the load node to the filter's output.
  lines.emplace_back(d.network.ladder
                         ? "Porta 1: il collettore; porta 2: l'uscita del filtro; riferimento Ro a "
                           "entrambe."
                         : "Porta 1: il collettore; porta 2: il nodo del carico; riferimento Ro a "
                           "entrambe.");
  return lines;
}

}  // namespace brevanto::formats
