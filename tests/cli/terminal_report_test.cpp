// SPDX-License-Identifier: GPL-3.0-or-later
// The default report: the window's texts with their units, the locale's separator where
// the window shows it, and every absent figure as a dash.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "run_program.h"

namespace brevanto::testing {
namespace {

// Runs of blanks as one, so that a line can be compared without its column widths.
std::string Squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex(" +"), " ");
}

const QStringList kTypical{"--f",  "144",  "--rl", "5.5",     "--cl",
                           "-118", "--po", "10",   "--banda", "140:148:5"};

struct ReportCase {
  const char* name;
  QStringList arguments;
  QString locale;
  std::vector<std::string> lines;   // squeezed, each somewhere in the report
  std::vector<std::string> absent;  // nowhere in it as a word ("nan", not "risonanza")
  friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, ShowsTheWindowTextsAndTheCheck) {
  const ReportCase& c = GetParam();
  const ProgramRun run = RunCli(c.arguments, {}, c.locale);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string report = Squeezed(run.out);
  for (const std::string& line : c.lines) {
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << run.out;
  }
  for (const std::string& text : c.absent) {
    EXPECT_FALSE(std::regex_search(report, std::regex("\\b" + text + "\\b"))) << text << "\n"
                                                                              << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Report,
    ::testing::Values(
        // RFC to X keep the point the next click reads back; Vce and Ic, the stress and
        // the table take the locale's comma.
        ReportCase{
            "italian",
            kTypical,
            "it_IT.UTF-8",
            {" RFC 42.6E+00 nH", " C1 46.4E+00 pF", " X -31.3E+00 Ω", " Vce picco 10,5E+00 V",
             " Ic picco 22,1E-01 A", " Tensione di picco su C1 56,3E+00 V",
             " Corrente efficace in L e C1 16,7E-01 A",
             " Corrente efficace in RFC (parte RF) 19,2E-02 A", " 2f 288 MHz 41,7E+00 dB",
             " 3f 432 MHz 30,7E+00 dB",
             " 144,000 4,082 - j2,390 4,090 + j2,402 0,0017 55,31 1,003 0,0000",
             " 148,000 3,324 - j0,204 4,032 + j2,433 0,3043 10,33 1,875 0,4221",
             " C1 blocca anche la continua: la sua tensione di lavoro deve coprire Vcc più la",
             // The parts as built, with their warning and what they are worth.
             "\nBobine\n", " L = 31,7 nH: filo Ø 1 mm su supporto Ø 6 mm, passo 2 mm",
             " Spire 2,37", " Autorisonanza (SRF) 2069,2 MHz",
             " Spire intere, più larghe 3 spire, passo 5,68 mm", " L: Spire molto spaziate",
             " Precisione dell'induttanza", "\nPerdite a Po 10 W (Q di C1 1000, Q di C2 1000)\n",
             " Perdita totale 0,370 W", " Rendimento della rete 96,43 %"},
            {"Modello serie:", "inf", "nan"}},
        ReportCase{"point_locale",
                   kTypical,
                   "C.UTF-8",
                   {" Vce picco 10.5E+00 V",
                    " 140.000 5.088 - j4.878 4.148 + j2.368 0.2801 11.06 1.778 0.3547"},
                   {"10,5"}},
        ReportCase{
            "series_model_says_how_xl_is_taken",
            {"--serie", "--f", "144", "--rl", "2.99", "--xl", "2.74", "--banda", "140:148:3"},
            "C.UTF-8",
            {" L 22.9E+00 nH", " C1 62.1E+00 pF", " 2f 288 MHz 30.0E+00 dB",
             "Modello serie: fuori dalla frequenza f, XL è presa come un'induttanza fissa"},
            {"Sollecitazioni", "Vce picco", "Perdite"}},
        // A band far beyond what the network can be evaluated at: every figure absent.
        ReportCase{"absent_figures_are_dashes",
                   {"--f", "144", "--rl", "5.5", "--cl", "-118", "--banda", "1e-300:1e307:3"},
                   "C.UTF-8",
                   {" 1.000e+307 — "},
                   {"inf", "nan"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brevanto::testing
