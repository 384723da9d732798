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
  const std::optional<check::Band> band = ReadBandText(GetParam().text);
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
                      // The window's reading takes "1.2.3" as 1.2; so does the band's.
                      BandCase{"1.2.3:148:5", check::Band{1.2, 148, 5}},
                      // The last frequency's product would overflow.
                      BandCase{"1e-300:1.5e308:3", std::nullopt}));

}  // namespace
}  // namespace brevanto::cli
