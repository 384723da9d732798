// SPDX-License-Identifier: GPL-3.0-or-later
// ngspice, a simulator no one here wrote, judges the exported netlist and the physics
// behind the library: its AC analysis of the bench must give the library's collector
// and load voltages at every frequency of the band.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/units.h"
#include "check/impedance.h"
#include "check/network.h"
#include "formats/spice_netlist.h"
#include "worked_designs.h"

namespace brevanto::check {
namespace {

using formats::SpiceNetlist;

// Hands each exported netlist to an ngspice process, reads the table it prints back into rows and
// holds them against the library's own voltages. Both parameterised tests take the same path:
// SpiceNetlist gives the text, RunNgspice stores it in a file and captures the output, ParseRow
// turns lines into rows, and Close compares collector and load with CollectorVoltageAt and
// OutputVoltageAt. Row i is matched to BandFrequency at i, so the row count is asserted before any
// row is indexed.
struct Row {
  int index = 0;
  double f = 0;
  Complex collector;
  Complex load;
};

// The whole output is kept beside the rows so that a failed check can show what the simulator
// said. If the process cannot be started both stay empty, and the row count assertion fails.
struct NgspiceRun {
  std::string output;
  std::vector<Row> rows;
};

// A row of the printed table: the index, the frequency and four numbers, tab-separated.
bool ParseRow(std::string_view line, Row& row) {
  // In order: frequency, collector real and imaginary, load real and imaginary.
  double values[5];
  const char* p = line.data();
  const char* end = line.data() + line.size();
  // from_chars stops at end, which matters because the line is a view into a larger buffer with no
  // terminator. It skips no blanks itself, hence the loop before each later number.
  const std::from_chars_result index = std::from_chars(p, end, row.index);
  if (index.ec != std::errc()) return false;
  p = index.ptr;
  for (double& v : values) {
    while (p < end && (*p == '\t' || *p == ' ')) ++p;
    const std::from_chars_result r = std::from_chars(p, end, v);
    if (r.ec != std::errc()) return false;
    p = r.ptr;
  }
  row.f = values[0];
  row.collector = {values[1], values[2]};
  row.load = {values[3], values[4]};
  return true;
}

// The name becomes part of the file's path, so cases need distinct names or one would overwrite
// another's netlist.
NgspiceRun RunNgspice(const std::string& netlist, const std::string& name) {
  const std::string path = ::testing::TempDir() + "brevanto_" + name + ".cir";
  // The temporary stream closes at the end of this statement, so the netlist is flushed before the
  // simulator opens it.
  std::ofstream(path) << netlist;
  // Standard error is merged into the pipe, so the searches for "Error" and "Warning" cover both
  // streams.
  const std::string command = std::string("'") + BREVANTO_NGSPICE + "' -b '" + path + "' 2>&1";
  NgspiceRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  pclose(pipe);
  std::size_t start = 0;
  while (start < run.output.size()) {
    std::size_t stop = run.output.find('\n', start);
    if (stop == std::string::npos) stop = run.output.size();
    const std::string_view line(run.output.data() + start, stop - start);
    Row row;
    // Headings and messages are passed over by their first character; a line that starts with a
    // digit but lacks the six numbers is dropped by ParseRow.
    if (!line.empty() && line[0] >= '0' && line[0] <= '9' && ParseRow(line, row)) {
      run.rows.push_back(row);
    }
    start = stop + 1;
  }
  return run;
}

bool Close(Complex a, Complex b) {
  // The distance in the complex plane is measured against b, the library's value: with a magnitude
  // of 10 the two may differ by 1e-8. A zero b accepts only an exact zero, and a NaN is never
  // close.
  return std::hypot(a.re - b.re, a.im - b.im) <= 1e-9 * std::hypot(b.re, b.im);
}

// Takes the design by value, so a table entry can change one field without touching any other
// entry's design.
Design WithLs(Design d, double ls) {
  d.transistor.ls = ls;
  return d;
}

Design WithXl(Design d, double xl) {
  d.transistor.xl = xl;
  return d;
}

struct BenchCase {
  const char* name;
  Design design;
  Band band;
  friend void PrintTo(const BenchCase& c, std::ostream* os) { *os << c.name; }
};

const BenchCase kBenches[] = {
    {"parallel", testing::TypicalParallel(), testing::kWorkedBand},
    {"parallel_wide", testing::TypicalParallel(), {120, 440, 201}},
    // The longest band: every row on one page, in one table.
    {"parallel_most_points", testing::TypicalParallel(), {140, 148, 10001}},
    {"parallel_ls", WithLs(testing::TypicalParallel(), 1), {120, 440, 201}},
    {"series", testing::TypicalSeries(), testing::kWorkedBand},
    {"series_wide", testing::TypicalSeries(), {120, 440, 201}},
    {"series_capacitive_xl", WithXl(testing::TypicalSeries(), -2.74), {120, 440, 201}},
};

class NgspiceBench : public ::testing::TestWithParam<BenchCase> {};

TEST_P(NgspiceBench, GivesTheLibrarysVoltagesAtEveryFrequency) {
  const BenchCase& c = GetParam();
  const NgspiceRun run = RunNgspice(SpiceNetlist(c.design, c.band).value(), c.name);
  EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Warning"), std::string::npos) << run.output;
  ASSERT_EQ(run.rows.size(), std::size_t(c.band.points)) << run.output;
  for (int i = 0; i < c.band.points; ++i) {
    const Row& row = run.rows[i];
    const double f = BandFrequency(c.band, i);
    SCOPED_TRACE(f);
    EXPECT_EQ(row.index, i);
    // The simulator's frequency is scaled so that its π gives the calculator's w.
    EXPECT_NEAR(row.f * 3.141592653589793, (f * 1e6) * kPi, 1e-12 * (f * 1e6) * kPi);
    const std::optional<Complex> collector = CollectorVoltageAt(c.design, f);
    const std::optional<Complex> load = OutputVoltageAt(c.design, f);
    ASSERT_TRUE(collector && load);
    EXPECT_TRUE(Close(row.collector, *collector))
        << row.collector.re << " " << row.collector.im << " vs " << collector->re << " "
        << collector->im;
    EXPECT_TRUE(Close(row.load, *load))
        << row.load.re << " " << row.load.im << " vs " << load->re << " " << load->im;
  }
}

// The case's name serves as the test's suffix too, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Check, NgspiceBench, ::testing::ValuesIn(kBenches),
                         [](const auto& info) { return info.param.name; });

// The chain with the harmonic filter, designed over its own band, simulated at f and at its
// harmonics 2f … 5f; with and without the losses in the response.
struct ChainCase {
  const char* name;
  bool filter;
  bool losses;
  friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class NgspiceChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(NgspiceChain, GivesTheChainsVoltagesAtFAndItsHarmonics) {
  const ChainCase& c = GetParam();
  Design d = testing::TypicalParallel();
  if (c.filter) d.filter = FilterInput{};
  d.losses_in_response = c.losses;
  // Must come before the export and the voltage calls, which read the prepared design. The network
  // is prepared over 144 to 146, not over the harmonics simulated below.
  PrepareNetwork(d, {144, 146, 21});
  // Checks that the flags took effect; otherwise library and simulator could agree on a chain
  // without the part under test.
  ASSERT_EQ(d.network.ladder.has_value(), c.filter);
  ASSERT_EQ(d.network.losses.has_value(), c.losses);
  // Five points from 144 to 720 are (720 - 144) / 4 = 144 apart, so point i falls on harmonic i +
  // 1.
  const Band harmonics{144, 720, 5};  // f, 2f, 3f, 4f, 5f
  const NgspiceRun run = RunNgspice(SpiceNetlist(d, harmonics).value(), c.name);
  EXPECT_EQ(run.output.find("Error"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Warning"), std::string::npos) << run.output;
  ASSERT_EQ(run.rows.size(), 5u) << run.output;
  for (int i = 0; i < 5; ++i) {
    const double f = BandFrequency(harmonics, i);
    SCOPED_TRACE(f);
    EXPECT_EQ(f, 144.0 * (i + 1));
    const std::optional<Complex> collector = CollectorVoltageAt(d, f);
    const std::optional<Complex> load = OutputVoltageAt(d, f);
    ASSERT_TRUE(collector && load);
    EXPECT_TRUE(Close(run.rows[i].collector, *collector))
        << run.rows[i].collector.re << " " << run.rows[i].collector.im << " vs " << collector->re
        << " " << collector->im;
    EXPECT_TRUE(Close(run.rows[i].load, *load)) << run.rows[i].load.re << " " << run.rows[i].load.im
                                                << " vs " << load->re << " " << load->im;
  }
}

// Only filter_losses needs both ladder and losses present; the other two also require the part not
// asked for to be absent.
const ChainCase kChains[] = {
    {"filter", true, false},
    {"filter_losses", true, true},
    {"losses", false, true},
};

INSTANTIATE_TEST_SUITE_P(Check, NgspiceChain, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brevanto::check
