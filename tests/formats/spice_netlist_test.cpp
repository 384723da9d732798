// SPDX-License-Identifier: GPL-3.0-or-later
// The netlist's text where the command line and the documentation rely on it; what it
// simulates to is judged by ngspice itself (ngspice_test.cpp).
#include "formats/spice_netlist.h"

#include <gtest/gtest.h>

#include <string>

#include "worked_designs.h"

namespace brevanto::check {
namespace {

using formats::SpiceNetlist;

TEST(SpiceNetlist, DefinesTheNetworkAsASubcircuitAndEndsTheDeck) {
  const std::string text = SpiceNetlist(testing::TypicalParallel(), testing::kWorkedBand).value();
  EXPECT_NE(text.find("\n.subckt brevanto_rete 1 2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n.ends brevanto_rete\n"), std::string::npos);
  EXPECT_NE(text.find("\nXrete coll load brevanto_rete\n"), std::string::npos);
  EXPECT_NE(text.find("\n.ac lin 5 "), std::string::npos);
  EXPECT_TRUE(text.ends_with("\n.end\n"));
}

// Simulators and their editors are not all UTF-8: the Italian comments keep to ASCII.
TEST(SpiceNetlist, IsPlainAsciiForBothModels) {
  Design series = testing::TypicalParallel();
  series.transistor = {TransistorModel::SeriesModel, 2.99, 0, 0, 2.74};
  for (const Design& design : {testing::TypicalParallel(), series}) {
    const std::string text = SpiceNetlist(design, testing::kWorkedBand).value();
    EXPECT_TRUE(text.starts_with("* Brevanto: rete di adattamento")) << text;
    for (const char c : text) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << text;
  }
}

// Each element of the transistor's bench appears only where it has a value.
TEST(SpiceNetlist, PlacesTheTransistorsSourceAsItsModelSays) {
  struct Case {
    const char* name;
    TransistorParameters transistor;
    const char* present[3];
    const char* absent[2];
  };
  const Case cases[] = {
      {"parallel",
       {TransistorModel::ParallelModel, 5.5, -118, 0, 0},
       {"\nItr 0 coll DC 0 AC 1\n", "\nRl coll 0 5.5\n", "\nCl coll 0 -118p\n"},
       {"\nLs ", "source"}},
      {"parallel_ls_no_cl",
       {TransistorModel::ParallelModel, 5.5, 0, 1, 0},
       {"\nItr 0 source DC 0 AC 1\n", "\nRl source 0 5.5\n", "\nLs source coll 1n\n"},
       {"\nCl ", "\nRl coll"}},
      {"series_inductive",
       {TransistorModel::SeriesModel, 2.99, 0, 0, 2.74},
       {"\nItr 0 coll DC 0 AC 1\n", "\nRl coll x 2.99\n", "\nLxl x 0 "},
       {"\nCxl ", "\nCl "}},
      {"series_capacitive",
       {TransistorModel::SeriesModel, 2.99, 0, 0, -2.74},
       {"\nItr 0 coll DC 0 AC 1\n", "\nRl coll x 2.99\n", "\nCxl x 0 "},
       {"\nLxl ", "\nCl "}},
      {"series_resistive",
       {TransistorModel::SeriesModel, 2.99, 0, 0, 0},
       {"\nItr 0 coll DC 0 AC 1\n", "\nRl coll 0 2.99\n", "\nRo load 0 50\n"},
       {"\nLxl ", "\nCxl "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Design d = testing::TypicalParallel();
    d.transistor = c.transistor;
    const std::string text = SpiceNetlist(d, testing::kWorkedBand).value();
    for (const char* line : c.present) EXPECT_NE(text.find(line), std::string::npos) << line;
    for (const char* line : c.absent) EXPECT_EQ(text.find(line), std::string::npos) << line;
  }
}

// Each part's value is its decimal text with SPICE's scale suffix, read by the simulator
// exactly as the window shows it: 6 nH multiplied into henry would be 6.000000000000001e-09.
TEST(SpiceNetlist, WritesThePartsAsTheirDecimalTextWithScaleSuffix) {
  const std::string text = SpiceNetlist(testing::TypicalParallel(), testing::kWorkedBand).value();
  for (const char* line :
       {"\nLrfc 1 0 42.6n\n", "\nLseries 1 a 31.7n\n", "\nC1 a b 46.4p\n", "\nLpar1 b 2 6n\n",
        "\nC2 2 c 57.2p\n", "\nLpar2 c 0 6n\n", "\nCl coll 0 -118p\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
  EXPECT_EQ(text.find("e-0"), std::string::npos) << text;
  // A value whose shortest text needs an exponent keeps it in henry: no "1e-20n".
  Design tiny = testing::TypicalParallel();
  tiny.lpar = 1e-20;
  const std::string tiny_text = SpiceNetlist(tiny, testing::kWorkedBand).value();
  EXPECT_NE(tiny_text.find("\nLpar1 b 2 1e-29\n"), std::string::npos) << tiny_text;
}

// The comments name the design the netlist was made from: its inputs, the model with its
// values, the parts and the ports.
TEST(SpiceNetlist, CommentsNameTheDesign) {
  struct Case {
    const char* name;
    Design design;
    const char* lines[4];
  };
  const Case cases[] = {
      {"parallel",
       testing::TypicalParallel(),
       {"\n* Progetto: f 144 MHz, Ro 50 ohm, Lpar 6 nH, Po 10 W\n",
        "\n* Modello parallelo: RL 5.5 ohm, CL -118 pF, Ls 0 nH\n",
        "\n* Rete: RFC 42.6 nH, L 31.7 nH, C1 46.4 pF, C2 57.2 pF (Lpar in serie a C1 e a C2)\n",
        "\n* Porta 1: il collettore; porta 2: il nodo del carico; riferimento Ro a entrambe.\n"}},
      {"series",
       testing::TypicalSeries(),
       {"\n* Modello serie: RL 2.99 ohm, XL 2.74 ohm\n",
        "\n* Rete: RFC 42.6 nH, L 22.9 nH, C1 62.1 pF, C2 64.6 pF (Lpar in serie a C1 e a C2)\n",
        "\n* Progetto: f 144 MHz, Ro 50 ohm, Lpar 6 nH, Po 10 W\n", "\n* Porta 1: il collettore"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = SpiceNetlist(c.design, testing::kWorkedBand).value();
    for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
}

// A valid band whose frequencies overflow once in hertz: a netlist with "inf" in its .ac
// line would be no netlist, so there is none.
TEST(SpiceNetlist, OfABandBeyondHertzIsAbsent) {
  const Band band{1e302, 1.5e303, 5};
  ASSERT_TRUE(IsValidBand(band));
  EXPECT_FALSE(SpiceNetlist(testing::TypicalParallel(), band));
}

}  // namespace
}  // namespace brevanto::check
