// SPDX-License-Identifier: GPL-3.0-or-later
// The default report: the window's texts with their units, the locale's separator where
// the window shows it, and every absent figure as a dash.
#include <gtest/gtest.h>

#include <algorithm>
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
  // A table's last cells may be empty (a figure without a unit): still no blank ends a line.
  EXPECT_EQ(run.out.find(" \n"), std::string::npos) << run.out;
  for (const std::string& line : c.lines) {
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << run.out;
  }
  for (const std::string& text : c.absent) {
    // A word ("inf", "nan") counts only as a whole word, since "Autorisonanza" holds "nan";
    // any other text ("E+0", "42.6") counts wherever it stands.
    const bool word = std::all_of(text.begin(), text.end(), [](char ch) {
      return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    });
    const bool found = word ? std::regex_search(report, std::regex("\\b" + text + "\\b"))
                            : report.find(text) != std::string::npos;
    EXPECT_FALSE(found) << text << "\n" << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Report,
    ::testing::Values(
        // Every figure in the check's formats, with the locale's comma: the inputs as the
        // numbers read, the window's results and the stress to three significant digits.
        ReportCase{
            "italian",
            kTypical,
            "it_IT.UTF-8",
            {"Modello parallelo, f 144 MHz, RL 5,5 Ω, CL −118 pF, Ls 0 nH", " RFC 42,6 nH",
             " C1 46,4 pF", " Req 3,59 Ω", " X −31,3 Ω", " Vce picco 10,5 V", " Ic picco 2,21 A",
             "Sollecitazioni dei componenti a Po 10 W", " Tensione di picco su C1 56,3 V",
             " Corrente efficace in L e C1 1,67 A",
             " Corrente efficace in RFC (componente RF) 0,192 A", " 2f 288,0 MHz 41,68 dB",
             " 3f 432,0 MHz 30,70 dB", "da 140,0 a 148,0 MHz in 5 punti",
             " 144,0 4,082 − j2,390 4,090 + j2,402 0,0017 55,31 1,003 0,00",
             " 148,0 3,324 − j0,204 4,032 + j2,433 0,3043 10,33 1,875 0,42",
             " C1 blocca anche la continua: la sua tensione di lavoro deve essere almeno pari",
             // The parts as built, and what they are worth: no whole-turn L reaches 31.7 nH.
             "\nBobine\n", " L = 31,7 nH: filo Ø 1 mm su supporto Ø 6 mm, passo 2 mm",
             " Spire 2,33", " Autorisonanza (SRF) 2092,6 MHz",
             " Spire intere, più strette 2 spire serrate: al più 30,0 nH (−5,3 %)",
             " Spire intere, più larghe 3 spire, passo 5,25 mm: almeno 35,2 nH (+11 %)",
             " Spire intere, più larghe 3 spire, passo 0,52 mm",
             " Corrente continua, almeno 2,21 A", " Densità di corrente nel filo 11,3 A/mm²",
             " Precisione dell'induttanza: l'integrale",
             "\nPerdite a Po 10 W (Q di C1 1000, Q di C2 1000)\n", " Perdita totale 0,366 W",
             " Perdita in RFC (continua, almeno) 0,0181 W", " Rendimento della rete 96,47 %"},
            {"Modello serie:", "E+0", "E-0", "42.6", "inf", "nan", "Rosa", "autorisonanza a f"}},
        ReportCase{
            "point_locale",
            kTypical,
            "C.UTF-8",
            {" Vce picco 10.5 V", " 140.0 5.088 − j4.878 4.148 + j2.368 0.2801 11.06 1.778 0.35"},
            {"10,5"}},
        ReportCase{
            "series_model_says_how_xl_is_taken",
            {"--serie", "--f", "144", "--rl", "2.99", "--xl", "2.74", "--banda", "140:148:3"},
            "C.UTF-8",
            {" L 22.9 nH", " C1 62.1 pF", " 2f 288.0 MHz 29.98 dB",
             "Modello serie: alle frequenze diverse da f, XL è trattata come un'induttanza",
             // Without Po the losses' heading still stands, with the reason.
             "\nPerdite a Po (Q di C1 1000, Q di C2 1000)\n Per le sollecitazioni dei componenti "
             "indicare la potenza d'uscita Po con\n l'opzione --po\n"},
            {"Sollecitazioni", "Vce picco", "Perdita totale"}},
        // A band far beyond what the network can be evaluated at: every figure absent.
        ReportCase{"absent_figures_are_dashes",
                   {"--f", "144", "--rl", "5.5", "--cl", "-118", "--banda", "1e-300:1e307:3"},
                   "C.UTF-8",
                   {" 1.0E-300 — — — — — —\n", " 1.0E+307 — 0.000 + j0.000 — "},
                   {"inf", "nan"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brevanto::testing
