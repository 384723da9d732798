// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/design_comment.h"

#include <string_view>

#include "formats/shortest_number.h"

namespace brevanto::formats {

namespace {

// "name value unit", the unit after a blank.
void AppendQuantity(std::string& line, std::string_view name, double value, std::string_view unit) {
  line.append(name).push_back(' ');
  AppendShortest(line, value);
  line.push_back(' ');
  line.append(unit);
}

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

std::vector<std::string> DesignCommentLines(const check::Design& d) {
  std::string inputs = "Progetto: ";
  AppendQuantity(inputs, "f", d.f, "MHz");
  AppendQuantity(inputs.append(", "), "Ro", d.ro, "ohm");
  AppendQuantity(inputs.append(", "), "Lpar", d.lpar, "nH");
  if (d.po) AppendQuantity(inputs.append(", "), "Po", *d.po, "W");

  std::string parts = "Rete: ";
  AppendQuantity(parts, "RFC", d.rfc, "nH");
  AppendQuantity(parts.append(", "), "L", d.l, "nH");
  AppendQuantity(parts.append(", "), "C1", d.c1, "pF");
  AppendQuantity(parts.append(", "), "C2", d.c2, "pF");
  parts.append(" (Lpar in serie a C1 e a C2)");

  return {inputs, TransistorLine(d.transistor), parts,
          "Porta 1: il collettore; porta 2: il nodo del carico; riferimento Ro a entrambe."};
}

}  // namespace brevanto::formats
