// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/touchstone.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "check/s_parameters.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using formats::Touchstone;

// One data line: the frequency, then eight numbers in file order, which the read-back test takes
// as the real and imaginary parts of S11, S21, S12 and S22.
struct TouchstoneLine {
  double f = 0;
  double values[8] = {};
};

// well_formed starts true and is only ever cleared, so one bad line marks the whole text. Reading
// goes on after a fault, so the lists may then hold half-read lines: check the flag before using
// them.
struct TouchstoneFile {
  std::vector<std::string> comments;
  std::string option_line;
  std::vector<TouchstoneLine> lines;
  bool well_formed = true;
};

// A reader of the Touchstone 1.1 subset the writer uses: "!" comments, one option line,
// then lines of nine blank-separated numbers.
TouchstoneFile ReadTouchstone(const std::string& text) {
  TouchstoneFile file;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with('!')) {
      file.comments.push_back(line);
    } else if (line.starts_with('#')) {
      // The option line must be the only one and must come before the data. A later one clears the
      // flag but still replaces the text kept.
      if (!file.option_line.empty() || !file.lines.empty()) file.well_formed = false;
      file.option_line = line;
    } else {
      TouchstoneLine parsed;
      // Nine slots, filled in reading order: the frequency first, then the eight values. They
      // point into parsed, which is copied into the list only after all nine have been read.
      double* targets[9] = {&parsed.f};
      for (int i = 0; i < 8; ++i) targets[i + 1] = &parsed.values[i];
      const char* p = line.data();
      const char* end = line.data() + line.size();
      for (double* target : targets) {
        while (p < end && *p == ' ') ++p;
        // from_chars skips no blanks itself, hence the loop above, and ignores the locale, so the
        // decimal sign must be a point. Where no number starts, r.ptr stays put and the target
        // keeps its 0; an empty line therefore counts as malformed.
        const std::from_chars_result r = std::from_chars(p, end, *target);
        if (r.ec != std::errc()) file.well_formed = false;
        p = r.ptr;
      }
      // Text left after the ninth number is a fault too: a tenth number, a trailing blank or a
      // carriage return.
      if (p != end) file.well_formed = false;
      file.lines.push_back(parsed);
    }
  }
  return file;
}

struct TouchstoneCase {
  const char* name;
  Design design;
  Band band;
  friend void PrintTo(const TouchstoneCase& c, std::ostream* os) { *os << c.name; }
};

const TouchstoneCase kCases[] = {
    {"parallel", testing::TypicalParallel(), testing::kWorkedBand},
    {"series_wide", testing::TypicalSeries(), {100, 450, 201}},
};

class TouchstoneReadBack : public ::testing::TestWithParam<TouchstoneCase> {};

TEST_P(TouchstoneReadBack, GivesTheLibrarysSParameters) {
  const TouchstoneCase& c = GetParam();
  const TouchstoneFile file = ReadTouchstone(Touchstone(c.design, c.band));
  ASSERT_TRUE(file.well_formed);
  ASSERT_EQ(file.comments.size(), 5u);
  EXPECT_EQ(file.option_line, "# MHz S RI R 50");
  // Fatal on a mismatch, because the loop below indexes file.lines by the band's points.
  ASSERT_EQ(file.lines.size(), std::size_t(c.band.points));
  for (int i = 0; i < c.band.points; ++i) {
    const TouchstoneLine& line = file.lines[i];
    const double f = BandFrequency(c.band, i);
    SCOPED_TRACE(f);
    // The shortest form reads back to the same double.
    EXPECT_EQ(line.f, f);
    const std::optional<SParameters> s = SParametersAt(c.design, f);
    ASSERT_TRUE(s);
    const double expected[8] = {s->s11.re, s->s11.im, s->s21.re, s->s21.im,
                                s->s12.re, s->s12.im, s->s22.re, s->s22.im};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(line.values[k], expected[k]) << k;
  }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Check, TouchstoneReadBack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(Touchstone, NamesTheReferenceResistanceAsTyped) {
  Design d = testing::TypicalParallel();
  d.ro = 75.5;
  // The line feeds at both ends pin the whole line: 75.50, or anything after the number, would not
  // be found.
  EXPECT_NE(Touchstone(d, testing::kWorkedBand).find("\n# MHz S RI R 75.5\n"), std::string::npos);
}

TEST(Touchstone, OpensWithAnItalianCommentInPlainAscii) {
  const std::string text = Touchstone(testing::TypicalParallel(), testing::kWorkedBand);
  EXPECT_TRUE(text.starts_with("! Brevanto: parametri S della rete di adattamento d'uscita\n"));
  // Plain char may be signed, and a byte from 0x80 up would then be negative and pass the
  // comparison without the cast.
  for (const char c : text) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << text;
}

// The comments before the option line name the design: its inputs, the model, the parts
// and the ports, so that a file on its own says what it was made from.
TEST(Touchstone, CommentsNameTheDesign) {
  const TouchstoneFile file =
      ReadTouchstone(Touchstone(testing::TypicalSeries(), testing::kWorkedBand));
  const std::vector<std::string> expected = {
      "! Brevanto: parametri S della rete di adattamento d'uscita",
      "! Progetto: f 144 MHz, Ro 50 ohm, Lpar 6 nH, Po 10 W",
      "! Modello serie: RL 2.99 ohm, XL 2.74 ohm",
      "! Rete: RFC 42.6 nH, L 22.9 nH, C1 62.1 pF, C2 64.6 pF (Lpar in serie a C1 e a C2)",
      "! Porta 1: il collettore; porta 2: il nodo del carico; riferimento Ro a entrambe."};
  EXPECT_EQ(file.comments, expected);
}

}  // namespace
}  // namespace brevanto::check
