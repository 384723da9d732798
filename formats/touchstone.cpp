// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/touchstone.h"

#include <optional>

#include "check/s_parameters.h"
#include "formats/design_comment.h"
#include "formats/shortest_number.h"

namespace brevanto::formats {

// The netlist and the Touchstone file speak of the check's designs and networks.
using namespace check;

namespace {

void AppendPair(std::string& out, Complex s) {
  out.push_back(' ');
  AppendShortest(out, s.re);
  out.push_back(' ');
  AppendShortest(out, s.im);
}

}  // namespace

// The comment is Italian in plain ASCII, for the readers that take nothing else.
std::string Touchstone(const check::Design& design, const check::Band& band) {
  std::string out = "! Brevanto: parametri S della rete di adattamento d'uscita\n";
  for (const std::string& line : DesignCommentLines(design))
    out.append("! ").append(line).push_back('\n');
  out.append("# MHz S RI R ");
  AppendShortest(out, design.ro);
  out.push_back('\n');
  if (!IsValidBand(band)) return out;
  for (int i = 0; i < band.points; ++i) {
    const double f = BandFrequency(band, i);
    const std::optional<SParameters> s = SParametersAt(design, f);
    if (!s) continue;
    AppendShortest(out, f);
    AppendPair(out, s->s11);
    AppendPair(out, s->s21);
    AppendPair(out, s->s12);
    AppendPair(out, s->s22);
    out.push_back('\n');
  }
  return out;
}

}  // namespace brevanto::formats
