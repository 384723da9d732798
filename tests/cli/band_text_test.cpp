// SPDX-License-Identifier: GPL-3.0-or-later
// --banda DA:A:PUNTI, read as the window reads its boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "cli/band_text.h"

namespace brevanto::cli {
namespace {

struct BandCase {
  const char* text;
  std::optional<check::Band> band;
  friend void PrintTo(const BandCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ReadBandTextCases : public ::testing::TestWithParam<BandCase> {};

TEST_P(ReadBandTextCases, ReadsOrRejects) {
  const std::optional<check::Band> band = ReadBandText(GetParam().text).band;
  ASSERT_EQ(band.has_value(), GetParam().band.has_value());
  if (!band) return;
  EXPECT_EQ(band->from, GetParam().band->from);
  EXPECT_EQ(band->to, GetParam().band->to);
  EXPECT_EQ(band->points, GetParam().band->points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBandTextCases,
    ::testing::Values(BandCase{"140:148:5", check::Band{140, 148, 5}},
                      BandCase{"1.4E2:1.48e+2:5.0", check::Band{140, 148, 5}},
                      BandCase{"0.5:1:2", check::Band{0.5, 1, 2}},
                      BandCase{"140:148:10001", check::Band{140, 148, 10001}},
                      BandCase{"140:148:10002", std::nullopt}, BandCase{"140:148:1", std::nullopt},
                      BandCase{"140:148:2.5", std::nullopt}, BandCase{"148:140:5", std::nullopt},
                      BandCase{"0:148:5", std::nullopt}, BandCase{"140:148", std::nullopt},
                      BandCase{"140:148:5:", std::nullopt}, BandCase{":148:5", std::nullopt},
                      BandCase{"140:1e400:5", std::nullopt}, BandCase{"140,5:148:5", std::nullopt},
                      // The window refuses "1.2.3"; so does the band.
                      BandCase{"1.2.3:148:5", std::nullopt},
                      // The last frequency's product would overflow.
                      BandCase{"1e-300:1.5e308:3", std::nullopt}));

struct RefusedBand {
  const char* text;
  const char* why;
  friend void PrintTo(const RefusedBand& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class RefusedBands : public ::testing::TestWithParam<RefusedBand> {};

// The line of the check window's band boxes, which the command line gives as its reason.
TEST_P(RefusedBands, SayWhy) {
  const BandText read = ReadBandText(GetParam().text);
  EXPECT_FALSE(read.band);
  EXPECT_EQ(read.why, GetParam().why);
}

constexpr const char* kBeyondRange =
    "Con questa banda le frequenze vanno oltre i numeri calcolabili";
constexpr const char* kTooNarrow =
    "Banda troppo stretta per questi punti: allargarla o ridurre i Punti";

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBands,
    ::testing::Values(
        // 0 < Da < A holds; the product (A − Da)·i overflows on the way to A.
        RefusedBand{"1:1e308:3", kBeyondRange}, RefusedBand{"136.8:1e308:21", kBeyondRange},
        RefusedBand{"1e-300:1.5e308:3", kBeyondRange},
        // Neighbouring frequencies round to one double.
        RefusedBand{"140:140.00000000000003:3", kTooNarrow},
        RefusedBand{"1:1.000000000000001:10001", kTooNarrow},
        // Whole numbers that no double can carry.
        RefusedBand{"1e400:148:5", "Da va oltre i numeri calcolabili"},
        RefusedBand{"140:1e999:5", "A va oltre i numeri calcolabili"},
        // Read as one whole number, as the window's boxes are.
        RefusedBand{"1.2.3:148:5",
                    "Da: soltanto numeri con il punto come separatore decimale, ad es. 136.8"},
        RefusedBand{"140:14-8:5",
                    "A: soltanto numeri con il punto come separatore decimale, ad es. 151.2"},
        RefusedBand{"140:148:5e", "Punti: un numero intero da 2 a 10001"},
        // A number but for its blanks: the blanks are the fault to name.
        RefusedBand{" 136.8:148:5", "Da: togli gli spazi, soltanto il numero, ad es. 136.8"},
        RefusedBand{"140:148 :5", "A: togli gli spazi, soltanto il numero, ad es. 151.2"},
        RefusedBand{"140:148: 5", "Punti: togli gli spazi, soltanto il numero, ad es. 21"}));

}  // namespace
}  // namespace brevanto::cli
