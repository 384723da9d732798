// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-cli --taratura: the worked figures of docs/tuning.md through --json, the same
// bytes at any number of threads, the report's section, the refusals, and the CSV columns
// that only a batch naming them gets.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/design_run.h"
#include "cli/json_report.h"
#include "cli/terminal_report.h"
#include "run_program.h"
#include "worked_designs.h"

namespace brevanto::testing {
namespace {

// These lists carry no --taratura, so a test can run the same design with and without the tuning.
// With no --banda given, the tuning takes f ± 5 %, here 136.8 to 151.2 MHz.
const QStringList kTypical{"--f", "144", "--rl", "5.5", "--cl", "-118", "--po", "10"};
const QStringList kSeries{"--serie", "--f", "144", "--rl", "2.99", "--xl", "2.74", "--po", "10"};
// Chosen so that part of the spread cannot be matched: RL 40 Ω with a 30 % spread reaches 52 Ω,
// above the 50 Ω of Ro. A smaller spread of RL would lose the failed builds that the tests below
// count.
const QStringList kDriver{"--f",         "50",   "--rl",        "40",      "--cl",
                          "20",          "--po", "1",           "--banda", "47.5:52.5:21",
                          "--scarto-rl", "30",   "--scarto-cl", "30"};

// EXPECT rather than ASSERT, because a function that returns a value cannot hold an ASSERT. After
// a failed run the parse yields an empty object, and the caller's own checks then fail on missing
// figures instead of crashing.
QJsonObject Tuning(const QStringList& arguments) {
  const ProgramRun run = RunCli(arguments + QStringList{"--taratura", "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  const QJsonObject out = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  return out["check"].toObject()["tuning"].toObject();
}

void ExpectDigits(const QJsonValue& got, const char* want, const std::string& what) {
  ASSERT_TRUE(got.isDouble()) << what;
  EXPECT_TRUE(check::testing::RoundsTo(got.toDouble(), want)) << what;
}

TEST(Tuning, TheTypicalUseThroughJson) {
  const QJsonObject t = Tuning(kTypical);
  EXPECT_EQ(t["grid_builds"].toInt(), 14175);
  EXPECT_EQ(t["failed_builds"].toInt(), 0);
  EXPECT_TRUE(t["line"].isNull());
  const QJsonObject c1 = t["c1"].toObject();
  const QJsonObject c2 = t["c2"].toObject();
  // The figures hang together. The ranges widen the extremes by 10 %: 33.0921 / 1.1 = 30.0837 and
  // 69.2966 × 1.1 = 76.2263 pF. The trimmer covers what the fixed part leaves at either end of its
  // ± 5 %: 30.0837 − 22 × 1.05 = 6.9837 and 76.2263 − 22 × 0.95 = 55.3263 pF. Under lo_at and
  // hi_at, f is in MHz, while lpar and cl_or_xl are factors on the nominal value.
  const struct {
    QJsonValue got;
    const char* want;
  } figures[] = {
      {c1["lo_pf"], "33.0921079"},
      {c1["hi_pf"], "69.2966467"},
      {c2["lo_pf"], "46.4174703"},
      {c2["hi_pf"], "71.2416584"},
      {c1["from_pf"], "30.0837345"},
      {c1["to_pf"], "76.2263114"},
      {c2["from_pf"], "42.1977003"},
      {c2["to_pf"], "78.3658242"},
      {c1["v_peak"], "81.0558724"},
      {c2["v_peak"], "50.4484280"},
      {c1["fixed_pf"], "22"},
      {c1["trimmer_from_pf"], "6.98373448"},
      {c1["trimmer_to_pf"], "55.3263114"},
      {c2["fixed_pf"], "33"},
      {c2["trimmer_from_pf"], "7.54770030"},
      {c2["trimmer_to_pf"], "47.0158242"},
      {c1["lo_at"]["f"], "151.2"},
      {c1["lo_at"]["lpar"], "1.3"},
      {c1["hi_at"]["f"], "136.8"},
      {c1["hi_at"]["cl_or_xl"], "0.8"},
  };
  for (const auto& [got, want] : figures) ExpectDigits(got, want, want);
  const QJsonObject b = t["builds"].toObject();
  EXPECT_EQ(b["n"].toInt(), 10000);
  EXPECT_EQ(b["seed"].toInt(), 1);
  EXPECT_EQ(b["distribution"].toString(), "normal");
  ExpectDigits(b["median_db"], "16.7566080", "median");
  ExpectDigits(b["p5_db"], "8.43428559", "5th percentile");
  // A share of 10000 builds has at most four decimals, so it is compared exactly and not by
  // rounding: 0.5967 stands for 5967 builds. One build more or less fails the test, which also
  // pins the random sequence of seed 1.
  EXPECT_EQ(b["share_target"].toDouble(), 0.5967);
  EXPECT_EQ(b["share_tunable"].toDouble(), 1);
  EXPECT_EQ(b["ranges"]["c1"].toString(), "computed");

  // Both typed ranges lie inside the computed ones (40 to 52 within 30.1 to 76.2 pF, 50 to 65
  // within 42.2 to 78.4 pF), so some builds can no longer be tuned: 0.9888 leaves out 112 of
  // 10000.
  const QJsonObject typed =
      Tuning(kTypical + QStringList{"--compensatore-c1", "40:52", "--compensatore-c2", "50:65"});
  EXPECT_EQ(typed["builds"]["share_tunable"].toDouble(), 0.9888);
  EXPECT_EQ(typed["builds"]["ranges"]["c2"].toString(), "typed");
}

TEST(Tuning, TheSeriesModelAndTheDriverThroughJson) {
  const QJsonObject series = Tuning(kSeries);
  ExpectDigits(series["c1"]["from_pf"], "38.5190906", "C1 from");
  ExpectDigits(series["c1"]["to_pf"], "113.218592", "C1 to");
  ExpectDigits(series["c2"]["from_pf"], "46.5905034", "C2 from");
  ExpectDigits(series["c2"]["to_pf"], "92.8590716", "C2 to");
  ExpectDigits(series["builds"]["median_db"], "15.0984084", "median");
  ExpectDigits(series["builds"]["p5_db"], "6.90826382", "5th percentile");
  EXPECT_EQ(series["builds"]["share_target"].toDouble(), 0.5047);

  // A single unmatched build on the grid is enough to leave no range, so c1 and c2 must be null
  // rather than ranges over the builds that did match. The line then names a failing combination
  // by its factors: RL × 1.30 is 40 × 1.30 = 52 Ω.
  const QJsonObject driver = Tuning(kDriver);
  EXPECT_EQ(driver["failed_builds"].toInt(), 2133);
  EXPECT_TRUE(driver["c1"].isNull());
  EXPECT_TRUE(driver["c2"].isNull());
  EXPECT_EQ(driver["line"].toString().toStdString(),
            "A 47.5 MHz con RL × 1.30, CL × 0.70, L × 0.90, RFC × 0.90 e Lpar × 0.70: Req 52.00 Ω "
            "non è minore di Ro 50 Ω; 2133 combinazioni su 14175 senza adattamento: ridurre lo "
            "scarto o rivedere L");
  // The random builds are still reported when the grid has failures. Only 0.29 % of them go
  // unmatched against 15 % of the grid (2133 of 14175), since a normal spread seldom comes near
  // the corners that the grid visits on purpose.
  EXPECT_EQ(driver["builds"]["share_matched"].toDouble(), 0.9971);
  EXPECT_EQ(driver["builds"]["ranges"]["c1"].toString(), "none");
}

TEST(Tuning, TheSameBytesAtOneTwoAndFifteenThreads) {
  // One design matches on the whole grid and the other has failed builds, so the order in which
  // failures are gathered is covered too. The uniform distribution is exercised here, the normal
  // one by the worked figures above.
  for (const QStringList& design : {kTypical, kDriver}) {
    const QStringList arguments =
        design + QStringList{"--taratura", "--json", "--distribuzione",
                             "uniforme",   "--seme", "18446744073709551615"};
    const ProgramRun one = RunCli(arguments, {}, "C.UTF-8", {}, {"BREVANTO_THREADS=1"});
    // Must hold before the outputs are compared: runs that all failed with nothing on standard
    // output would otherwise count as equal.
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.out.find("\"seed\":18446744073709551615"), std::string::npos);
    // Neither count of threads divides all the work evenly: 14175 grid builds are odd, and 10000
    // random builds do not split into 15 equal parts.
    for (const char* threads : {"BREVANTO_THREADS=2", "BREVANTO_THREADS=15"}) {
      EXPECT_EQ(RunCli(arguments, {}, "C.UTF-8", {}, {threads}).out, one.out) << threads;
    }
  }
}

TEST(Tuning, TheReportsSectionOnlyWithTaratura) {
  const ProgramRun plain = RunCli(kTypical);
  EXPECT_EQ(plain.out.find("Taratura e tolleranze"), std::string::npos);
  EXPECT_EQ(RunCli(kTypical + QStringList{"--json"}).out.find("tuning"), std::string::npos);
  const ProgramRun run = RunCli(kTypical + QStringList{"--taratura"}, {}, "it_IT.UTF-8");
  ASSERT_EQ(run.status, 0) << run.err;
  // The newlines on both sides make this match a whole heading line and not the same words inside
  // a sentence. The position is that of the newline before the heading, so the part in front of it
  // excludes that newline.
  const std::size_t at = run.out.find("\nTaratura e tolleranze\n");
  ASSERT_NE(at, std::string::npos);
  // The report up to the section is the report without it.
  EXPECT_EQ(run.out.substr(0, at), RunCli(kTypical, {}, "it_IT.UTF-8").out);
  // Each line's words, whatever the wrapping.
  std::string section;
  // Any run of blanks and newlines becomes one space, and a leading run vanishes because the
  // section is still empty. A phrase broken across two lines can then be found as one.
  for (const char c : run.out.substr(at)) {
    if (c == '\n' || c == ' ') {
      if (!section.empty() && section.back() != ' ') section += ' ';
    } else {
      section += c;
    }
  }
  // The JSON figures as the report rounds them, with the locale's comma: 30.0837 becomes 30,1,
  // 81.0559 V becomes 81,1 and a share of 0.5967 becomes 60 %.
  for (const char* text : {"C1 da 30,1 a 76,2 pF", "tensione di lavoro 81,1 V",
                           "oppure: fisso 22 pF ± 5 % e compensatore da 7",
                           "perdita di ritorno mediana 16,8 dB, 5° percentile 8,4 dB",
                           "60 % a 15 dB o più", "100 % tarabili"}) {
    EXPECT_NE(section.find(text), std::string::npos) << text << "\n" << section;
  }
}

TEST(Tuning, EachBadTextGetsItsLine) {
  struct Case {
    QStringList options;
    const char* line;
  };
  // Several values sit just past a limit: 1000001 constructions, or 2^64 as the seed where 2^64 −
  // 1 is taken. Each text is the start of a message, so the wording after it may change. In the
  // last case --livelli is valid by itself and fails with the band: 21 × 21 levels over 10001
  // points are already 4410441 builds.
  const Case cases[] = {
      {{"--scarto-rl", "100"}, "--scarto-rl: Scarto di RL deve essere almeno 0 e minore di 100"},
      {{"--scarto-lpar", "-1"}, "--scarto-lpar: Scarto di Lpar deve essere almeno 0"},
      {{"--livelli", "4"}, "--livelli: Livelli di RL e di CL o XL: un numero intero dispari"},
      {{"--margine", "1,5"}, "--margine: Margine sui compensatori: soltanto un numero"},
      {{"--cmin-compensatore", "1001"}, "--cmin-compensatore: Capacità minima"},
      {{"--tolleranza-c", ""}, "--tolleranza-c: Scrivere in Tolleranza di C1 e C2 un numero in %"},
      {{"--costruzioni", "1000001"}, "--costruzioni: Costruzioni a caso: un numero intero da 100"},
      {{"--costruzioni", "99.5"}, "--costruzioni: Costruzioni a caso: un numero intero da 100"},
      {{"--seme", "18446744073709551616"}, "--seme: Seme: un numero intero da 0"},
      {{"--seme", "-1"}, "--seme: Seme: un numero intero da 0"},
      {{"--distribuzione", "gauss"}, "--distribuzione: Distribuzione: normale o uniforme"},
      {{"--rl-obiettivo", "0"}, "--rl-obiettivo: Perdita di ritorno obiettivo deve essere"},
      {{"--compensatore-c1", "52:40"}, "--compensatore-c1: Compensatore C1 (da:a): due numeri"},
      {{"--compensatore-c2", "40"}, "--compensatore-c2: Compensatore C2 (da:a): due numeri"},
      {{"--livelli", "21", "--banda", "100:200:10001"},
       "--livelli: Livelli di RL e di CL o XL: con i punti della banda la griglia supererebbe "
       "1000000 costruzioni"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunCli(kTypical + c.options + QStringList{"--taratura"});
    // Status 2 with an empty standard output means the run was refused before any report began. A
    // batch with bad rows ends with 1 instead.
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.out, "") << c.line;
    EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
  }
}

// One output row's cells by column name.
std::map<std::string, std::string> Cells(const std::string& header, const std::string& row) {
  // Commas inside quotes stay in the cell, which the messages need. The quote characters
  // themselves are dropped, doubled ones too, and so is the carriage return of a CRLF ending.
  const auto split = [](const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        cells.push_back(cell);
        cell.clear();
      } else if (c != '\r') {
        cell += c;
      }
    }
    // No comma follows the last cell, so it is added here. A row that ends in a comma thus gets
    // its empty last cell.
    cells.push_back(cell);
    return cells;
  };
  const std::vector<std::string> names = split(header);
  const std::vector<std::string> values = split(row);
  std::map<std::string, std::string> cells;
  // Stops at the shorter of the two rows. A column without a value is left out of the map, and
  // at() then throws, which fails the test instead of passing as an empty cell.
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) cells[names[i]] = values[i];
  return cells;
}

// Takes only text closed by a newline, so output that ends in one gives no empty last line, and a
// last row without its newline would be missing from the count.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  return lines;
}

TEST(Tuning, ABatchRowComputesItOnlyWhenAsked) {
  // The four rows ask with 1, decline with 0, leave taratura empty beside a spread out of range,
  // and give a word that is not accepted. The bad rows turn the status to 1, yet each still gets
  // its output row, hence five lines with the header. The empty scarto_rl of the first row means
  // the default, so its figures equal those of the JSON test.
  const ProgramRun run = RunCli({"--csv", "-"},
                                "f,rl,cl,po,taratura,scarto_rl\n"
                                "144,5.5,-118,10,1,\n"
                                "144,5.5,-118,10,0,\n"
                                "144,5.5,-118,10,,101\n"
                                "144,5.5,-118,10,si,\n");
  EXPECT_EQ(run.status, 1) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  const auto asked = Cells(lines[0], lines[1]);
  EXPECT_EQ(asked.at("taratura_costruzioni_griglia"), "14175");
  EXPECT_TRUE(check::testing::RoundsTo(std::stod(asked.at("taratura_c1_da_pf")), "30.0837345"));
  EXPECT_EQ(asked.at("taratura_quota_obiettivo"), "0.5967");
  EXPECT_EQ(asked.at("taratura_intervallo_c1"), "calcolato");
  const auto not_asked = Cells(lines[0], lines[2]);
  EXPECT_EQ(not_asked.at("taratura_costruzioni_griglia"), "");
  EXPECT_EQ(not_asked.at("messaggio"), "");
  // Declining the tuning must leave the rest of the row as it was.
  EXPECT_EQ(not_asked.at("perdita_ritorno_f_db"), asked.at("perdita_ritorno_f_db"));
  // The spread is checked even though this row does not ask for the tuning. The message names the
  // column, scarto_rl, and not the option --scarto-rl.
  EXPECT_NE(Cells(lines[0], lines[3]).at("messaggio").find("scarto_rl: Scarto di RL"),
            std::string::npos);
  EXPECT_NE(Cells(lines[0], lines[4]).at("messaggio").find("taratura «si» non valido"),
            std::string::npos);

  // A batch that names no column of the tuning keeps the columns it always had.
  const ProgramRun plain = RunCli({"--csv", "-"}, "f,rl,cl,po\n144,5.5,-118,10\n");
  EXPECT_EQ(plain.out.find("taratura"), std::string::npos);
}

// The page's text, form feeds between pages.
std::string PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(BREVANTO_PDFTOTEXT, {path, "-"});
  // The wait, in milliseconds, also returns false when the program cannot start. The empty text
  // then has no form feed, so the page count fails the test.
  if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) return {};
  return pdftotext.readAllStandardOutput().toStdString();
}

TEST(Tuning, TheSheetHasItsPageOnlyWithTaratura) {
  QTemporaryDir folder;
  const QString with = folder.filePath("con.pdf");
  const QString without = folder.filePath("senza.pdf");
  ASSERT_EQ(
      RunCli(kTypical + QStringList{"--taratura", "--scheda", with}, {}, "it_IT.UTF-8").status, 0);
  ASSERT_EQ(RunCli(kTypical + QStringList{"--scheda", without}, {}, "it_IT.UTF-8").status, 0);
  const std::string text = PdfText(with);
  const auto pages = [](const std::string& t) { return std::count(t.begin(), t.end(), '\f'); };
  EXPECT_EQ(pages(text), 3);
  EXPECT_EQ(pages(PdfText(without)), 2);
  // pdftotext ends each page with a form feed, so the third page begins after the second one.
  // Searching from there keeps a phrase on the first two pages from satisfying the checks.
  const std::string third = text.substr(text.find('\f', text.find('\f') + 1));
  for (const char* line : {"Taratura e tolleranze", "C1: da 30,1 a 76,2 pF",
                           "oppure: fisso 33 pF ± 5 % e compensatore da 7,5 a 47,0 pF",
                           "Perdita di ritorno delle costruzioni a caso"}) {
    EXPECT_NE(third.find(line), std::string::npos) << line << "\n" << third;
  }
}

// A band that is not valid (f ± 5 % of an f at the edge of the doubles, here one given to
// RunDesign) leaves no tuning figures, and the report and --json say why instead of
// dropping the section.
TEST(Tuning, SaysWhyABandNotValidHasNoFigures) {
  const cli::CommandLine line =
      cli::ReadCommandLine(QStringList{"brevanto-cli"} + kTypical + QStringList{"--taratura"});
  ASSERT_TRUE(line.plan.input.tuning);
  // A band from 144 to 144 MHz has no width. The check itself must still be there, so that the
  // absence of the tuning alone is what the report explains.
  const cli::DesignRun run = cli::RunDesign(line.plan.input, check::Band{144, 144, 21}, ".");
  ASSERT_TRUE(run.check);
  EXPECT_FALSE(run.tuning);
  const std::string report = cli::TerminalReport(run, ".");
  EXPECT_NE(report.find("Taratura e tolleranze\n  Nessuna figura: la banda intorno a f non è "
                        "valida."),
            std::string::npos)
      << report;
  const QJsonObject tuning =
      QJsonDocument::fromJson(QByteArray::fromStdString(cli::JsonReport(run)))
          .object()["check"]
          .toObject()["tuning"]
          .toObject();
  EXPECT_EQ(tuning["reason"].toString().toStdString(), "la banda intorno a f non è valida");
  // isNull is true for a JSON null and false for a missing key, so the keys have to be written
  // even without figures.
  for (const char* key : {"c1", "c2", "grid_builds", "failed_builds", "line", "builds"}) {
    EXPECT_TRUE(tuning[key].isNull()) << key;
  }
}

}  // namespace
}  // namespace brevanto::testing
