// SPDX-License-Identifier: GPL-3.0-or-later
// The harmonic filter on the command line: its figures through --json as docs/filter.md
// works them, its options refused with their lines, its CSV columns, and nothing of it with
// the filter off.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "formats/csv.h"
#include "run_program.h"

namespace brevanto::testing {
namespace {

// "--json" stands first because the text report is reached with kTypical.mid(1), which drops that
// one entry. Keep it there when adding options; tests append their own options after these.
const QStringList kTypical{"--json", "--f",    "144", "--rl", "5.5", "--cl",    "-118",      "--ro",
                           "50",     "--lpar", "6",   "--po", "10",  "--banda", "144:146:21"};

// Runs the program and returns the object it printed. The checks here are non-fatal, so unreadable
// output still returns, as an empty object; lookups in it then give undefined values, which
// ExpectFigure refuses.
QJsonObject Json(const QStringList& arguments, int status = 0) {
  const ProgramRun run = RunCli(arguments);
  EXPECT_EQ(run.status, status) << run.err;
  QJsonParseError error;
  const QJsonObject out =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
  return out;
}

// docs/filter.md prints nine significant digits.
void ExpectFigure(double expected, const QJsonValue& value) {
  ASSERT_TRUE(value.isDouble()) << expected;
  // Half a unit of the ninth significant digit: 159.692787 has its first digit at 10^2, so this is
  // 5 * 10^(2-9) = 5e-7. The relative 1e-9 wins for leading digits above 5: 90.9850265 allows
  // 9.1e-8 rather than 5e-8. An expected 0 would leave no tolerance.
  const double printed = 5 * std::pow(10.0, std::floor(std::log10(std::abs(expected))) - 9);
  EXPECT_NEAR(value.toDouble(), expected, std::max(1e-9 * std::abs(expected), printed));
}

TEST(FilterJson, TheTypicalUsesWorkedFigures) {
  const QJsonObject check = Json(kTypical + QStringList{"--filtro"})["check"].toObject();
  const QJsonObject filter = check["filter"].toObject();
  // Counts, typed limits and band frequencies are compared exactly; computed figures go through
  // ExpectFigure.
  EXPECT_EQ(filter["order"].toDouble(), 7);
  ExpectFigure(0.0436480540, filter["ripple_db"]);
  ExpectFigure(159.692787, filter["fc_ideal_mhz"]);
  ExpectFigure(166.352161, filter["fc_mhz"]);
  // The cutoff over the band's upper edge: 166.352161 / 146 = 1.13939836.
  ExpectFigure(1.13939836, filter["margin_band"]);
  ExpectFigure(1.05, filter["margin_harmonic"]);
  const QJsonArray elements = filter["elements"].toArray();
  ASSERT_EQ(elements.size(), 7);
  const char* parts[] = {"Cf1", "Lf2", "Cf3", "Lf4", "Cf5", "Lf6", "Cf7"};
  // The ladder is symmetrical about Lf4. The capacitors sit on round series values, while the
  // coils keep their computed ones.
  const double built[] = {18, 68.7328071, 39, 77.5717130, 39, 68.7328071, 18};
  // Even indices are the capacitors, Cf1 at 0, and odd ones the coils. A capacitor still has its
  // "coil" key's value null, so one test of i % 2 settles both kind and coil.
  for (int i = 0; i < 7; ++i) {
    const QJsonObject e = elements[i].toObject();
    EXPECT_EQ(e["part"].toString(), parts[i]);
    EXPECT_EQ(e["kind"].toString(), i % 2 == 0 ? "C" : "L");
    ExpectFigure(built[i], e["built"]);
    EXPECT_EQ(e["coil"].isNull(), i % 2 == 0);
  }
  // The value before rounding to the series: 19.3208642 became the 18 checked above as built.
  ExpectFigure(19.3208642, elements[0].toObject()["ideal"]);
  ExpectFigure(43.2833491, filter["worst_return_loss_db"]);
  // The worst point of the band falls on its upper edge, 146.
  EXPECT_EQ(filter["worst_return_loss_mhz"].toDouble(), 146);
  const QJsonArray response = filter["response"].toArray();
  ASSERT_EQ(response.size(), 8);  // k·Da, then k·A, k = 2 … 5
  // Two runs of four: index 0 is 2 * 144 = 288 and index 4 is 2 * 146 = 292, so a swap of the two
  // edges shows here.
  EXPECT_EQ(response[0].toObject()["f_mhz"].toDouble(), 288);
  EXPECT_EQ(response[4].toObject()["f_mhz"].toDouble(), 292);
  ExpectFigure(47.7627869, response[0].toObject()["insertion_loss_db"]);
  const QJsonArray harmonics = filter["harmonics"].toArray();
  ASSERT_EQ(harmonics.size(), 4);
  const double chain[] = {90.9850265, 102.988351, 118.600568, 165.901640};
  // The chain's attenuation less the limit of 53 checked below: 90.9850265 - 53 = 37.9850265 for
  // the 2nd harmonic.
  const double margin[] = {37.9850265, 49.9883506, 65.6005681, 112.901640};
  for (int i = 0; i < 4; ++i) {
    const QJsonObject h = harmonics[i].toObject();
    // Harmonics start at the 2nd, so index 0 carries n = 2 and index 3 carries n = 5. The level is
    // the chain's attenuation with its sign turned.
    EXPECT_EQ(h["n"].toDouble(), i + 2);
    ExpectFigure(chain[i], h["chain_db"]);
    ExpectFigure(-chain[i], h["level_dbc"]);
    ExpectFigure(margin[i], h["margin_db"]);
  }
  ExpectFigure(41.6772955, harmonics[0].toObject()["match_db"]);
  ExpectFigure(80.3727448, harmonics[1].toObject()["filter_db"]);
  EXPECT_EQ(filter["limit_dbc"].toDouble(), 53);
  // The same limit as an absolute power: 10 W is 40 dBm, and 40 - 53 = -13.
  EXPECT_EQ(filter["limit_dbm"].toDouble(), -13);
  EXPECT_EQ(filter["within_limit"].toBool(), true);
  // The remark is present but empty when the design has nothing to report;
  // TheLinesOfAShortOrderAndOfTheSeries has the cases that fill it.
  EXPECT_EQ(filter["line"].toString(), "");
  const QJsonArray filter_parts = filter["parts"].toArray();
  ASSERT_EQ(filter_parts.size(), 7);
  ExpectFigure(32.2531538, filter_parts[0].toObject()["v_peak"]);
  // The stress depends on the kind of part: Cf1 has a peak voltage and a null current, while the
  // coil Lf2 below has an rms current.
  EXPECT_TRUE(filter_parts[0].toObject()["i_rms"].isNull());
  ExpectFigure(0.578261640, filter_parts[1].toObject()["i_rms"]);
  const QJsonObject retuned = filter["retuned"].toObject();
  ExpectFigure(46.5247061, retuned["c1_pf"]);
  ExpectFigure(56.9317970, retuned["c2_pf"]);
  // Null here because the responses carry no losses; with --perdite the same key holds a number,
  // as the next test shows.
  EXPECT_TRUE(retuned["return_loss_db"].isNull());
  // The check's own figures are the chain's.
  ExpectFigure(90.9850265, check["harmonics"].toArray()[0].toObject()["attenuation_db"]);
}

// Where a coil enters, to 1e-6: the filter's coils wound, the chain's losses, and the
// responses with the losses in them.
TEST(FilterJson, TheFiguresWhereACoilEnters) {
  const QJsonObject check = Json(kTypical + QStringList{"--filtro"})["check"].toObject();
  const QJsonArray elements = check["filter"].toObject()["elements"].toArray();
  // Index 1 is Lf2 and index 3 is Lf4. Lf6 has the same inductance as Lf2, so these two cover the
  // distinct coils.
  const QJsonObject lf2 = elements[1].toObject()["coil"].toObject();
  const QJsonObject lf4 = elements[3].toObject()["coil"].toObject();
  ExpectFigure(4.18454419, lf2["turns"]);
  ExpectFigure(398.907250, lf2["qu"]);
  ExpectFigure(4.58418954, lf4["turns"]);
  ExpectFigure(409.015716, lf4["qu"]);
  const QJsonObject losses = check["losses"].toObject();
  // The third argument is the expected figure times 1e-6, a relative tolerance. The three losses
  // agree with one another: 10 / (10 + 0.625211432) = 0.941157742, and that ratio in decibels is
  // 0.263375809.
  EXPECT_NEAR(losses["total_w"].toDouble(), 0.625211432, 0.625211432e-6);
  EXPECT_NEAR(losses["efficiency"].toDouble(), 0.941157742, 0.941157742e-6);
  EXPECT_NEAR(losses["insertion_loss_db"].toDouble(), 0.263375809, 0.263375809e-6);
  EXPECT_NEAR(check["filter"].toObject()["parts"].toArray()[3].toObject()["loss_w"].toDouble(),
              0.0757134274, 0.0757134274e-6);
  // Without --perdite the key is absent, not false, so a reader has to test for its presence.
  EXPECT_FALSE(check.contains("losses_in_response"));

  const QJsonObject lossy =
      Json(kTypical + QStringList{"--filtro", "--perdite"})["check"].toObject();
  EXPECT_EQ(lossy["losses_in_response"].toBool(), true);
  // The first sweep point is the band's lower edge, 144, which is also the working frequency.
  const QJsonObject at_f = lossy["sweep"].toArray()[0].toObject();
  EXPECT_NEAR(at_f["return_loss_db"].toDouble(), 39.1215465, 39.1215465e-6);
  // The losses move the retuned capacitors slightly, c1 from 46.5247061 to 46.5291872, and give
  // the return loss its number.
  const QJsonObject retuned = lossy["filter"].toObject()["retuned"].toObject();
  EXPECT_NEAR(retuned["c1_pf"].toDouble(), 46.5291872, 46.5291872e-6);
  EXPECT_NEAR(retuned["c2_pf"].toDouble(), 56.9348130, 56.9348130e-6);
  EXPECT_NEAR(retuned["return_loss_db"].toDouble(), 35.5965328, 35.5965328e-6);
  // The 2nd harmonic's attenuation was 90.9850265 with lossless responses. Seeing about 0.26 dB
  // less here shows that --perdite reaches the harmonics and not just the sweep.
  EXPECT_NEAR(
      lossy["filter"].toObject()["harmonics"].toArray()[0].toObject()["chain_db"].toDouble(),
      90.7297223, 90.7297223e-6);
}

TEST(FilterJson, TheLinesOfAShortOrderAndOfTheSeries) {
  // Order 5 is forced where the automatic choice gives 7, so the attenuation asked for at 288
  // cannot be reached. The run still ends with status 0, which Json checks: a shortfall is a
  // remark, not an error.
  QJsonObject filter = Json(kTypical + QStringList{"--filtro", "--filtro-ordine", "5"})["check"]
                           .toObject()["filter"]
                           .toObject();
  // The cutoff stops at 1.05 times the upper band edge, 153.3. The comparison is exact, so the
  // program must arrive at the very same double as this product.
  EXPECT_EQ(filter["fc_mhz"].toDouble(), 146 * 1.05);
  EXPECT_EQ(filter["line"].toString(),
            QString::fromUtf8("Con 5 elementi il filtro non dà A2 a 2·Da con il margine (28.0513 "
                              "dB): aumentare l'ordine, restringere la banda o ridurre A2"));
  // A case of its own, not built on kTypical: here the rounding to series values, not the order,
  // brings the in-band return loss below the minimum asked for.
  filter = Json({"--json", "--f", "50", "--rl", "2.5", "--cl", "-400", "--ro", "50", "--lpar", "6",
                 "--po", "50", "--banda", "50:52:21", "--filtro", "--limite", "USA"})["check"]
               .toObject()["filter"]
               .toObject();
  EXPECT_EQ(filter["line"].toString(),
            QString::fromUtf8("Con i valori della serie la RL minima nella banda è 19.27 dB, "
                              "sotto RLmin"));
  // The USA limit is 60 at 50 W, so the margin of 21.7657880 below stands for a chain attenuation
  // of 81.7657880.
  EXPECT_EQ(filter["limit_dbc"].toDouble(), 60);
  ExpectFigure(21.7657880, filter["harmonics"].toArray()[0].toObject()["margin_db"]);
}

// The band 100 to 210 holds 2 * 100 = 200, the 2nd harmonic of its own lower edge, so no low-pass
// could pass the one and stop the other. The run still ends with status 0.
TEST(FilterJson, ABandThatSpansAnOctaveGivesItsReason) {
  const QJsonObject filter = Json({"--json", "--f", "144", "--rl", "5.5", "--cl", "-118", "--banda",
                                   "100:210:21", "--filtro"})["check"]
                                 .toObject()["filter"]
                                 .toObject();
  // The whole key list is compared: the reason replaces the figures, and none may be left beside
  // it.
  EXPECT_EQ(filter.keys(), QStringList{"reason"});
  EXPECT_EQ(filter["reason"].toString(),
            QString::fromUtf8("La banda supera un'ottava: la 2ª armonica di Da cade nella banda"));
}

TEST(FilterJson, OffByDefaultAndTheOutputUnchanged) {
  const ProgramRun off = RunCli(kTypical);
  // The quotes are part of the search, so the JSON key is what is looked for and not the bare
  // word.
  EXPECT_EQ(off.out.find("\"filter\""), std::string::npos);
  // Every filter box at a value of its own, the filter still off: nothing changes.
  const ProgramRun boxes = RunCli(
      kTypical + QStringList{"--filtro-rl", "30", "--limite", "USA", "--filtro-serie", "E24"});
  EXPECT_EQ(boxes.out, off.out);
  // Dropping "--json" gives the text report, which must not mention the filter either.
  const ProgramRun report = RunCli(kTypical.mid(1));
  EXPECT_EQ(report.out.find("Filtro passa-basso"), std::string::npos);
}

// One refused option with its value, added to kTypical, and the text that standard error must
// contain.
struct Refusal {
  QStringList arguments;
  const char* line;
};

TEST(FilterOptions, EveryBadTextGetsItsLineAndStatusTwo) {
  // Several values lie just past a bound, such as 9 below 10, 101 above 100 and 61 above 60, so a
  // shifted limit shows. "itu" pins the case of the keyword. No case passes --filtro: the options
  // are checked even with the filter off.
  const Refusal cases[] = {
      {{"--filtro-rl", "9"}, "--filtro-rl: RL minima in banda deve essere tra 10 e 40 dB"},
      {{"--filtro-rl", "abc"}, "--filtro-rl: RL minima in banda: soltanto un numero"},
      {{"--filtro-a2", "101"}, "--filtro-a2: Attenuazione a 2·Da deve essere tra 20 e 100 dB"},
      {{"--filtro-ordine", "4"}, "--filtro-ordine: Ordine: automatico, 3, 5, 7 o 9"},
      {{"--filtro-serie", "E6"}, "--filtro-serie: Serie dei condensatori: nessuna, E12 o E24"},
      {{"--filtro-lpar", "-1"}, "--filtro-lpar: Lpar dei condensatori deve essere tra 0 e 20 nH"},
      {{"--filtro-q-c", "0"}, "--filtro-q-c: Q dei condensatori deve essere maggiore di 0"},
      {{"--filo-filtro", "0"}, "--filo-filtro: Ø filo (filtro) deve essere maggiore di 0"},
      {{"--passo-filtro", "0.5"}, "--passo-filtro: Passo (filtro) non può essere minore"},
      {{"--supporto-filtro", ""}, "--supporto-filtro: Scrivere in Ø supporto (filtro) un numero"},
      {{"--armoniche-sotto", "61"},
       "--armoniche-sotto: Armoniche del transistor sotto la fondamentale deve essere tra 0 e 60"},
      {{"--limite", "19"}, "--limite: Limite delle emissioni spurie: ITU, USA o un numero"},
      {{"--limite", "itu"}, "--limite: Limite delle emissioni spurie: ITU, USA o un numero"},
  };
  for (const Refusal& c : cases) {
    const ProgramRun run = RunCli(kTypical + c.arguments);
    EXPECT_EQ(run.status, 2) << c.line;
    // kTypical asks for --json, yet a refused option leaves standard output empty, with no partial
    // object.
    EXPECT_EQ(run.out, "") << c.line;
    // A search rather than an equality, since other text may stand around the line.
    EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
  }
}

// "auto" must give the same order, 7, as leaving the option out. The last check reads toBool(true)
// so that a missing key counts as a failure instead of passing as false.
TEST(FilterOptions, TypedLimitAndTheOrderAuto) {
  const QJsonObject filter = Json(kTypical + QStringList{"--filtro", "--filtro-ordine", "auto",
                                                         "--limite", "95.5"})["check"]
                                 .toObject()["filter"]
                                 .toObject();
  EXPECT_EQ(filter["order"].toDouble(), 7);
  EXPECT_EQ(filter["limit_dbc"].toDouble(), 95.5);
  // 2f lies 90.99 dB down: 4.5 dB short of the typed limit.
  EXPECT_EQ(filter["within_limit"].toBool(true), false);
}

TEST(FilterCsv, ARowWithTheFilterOnHasItsColumns) {
  // Three rows that differ in the filter column alone: on, off and a value that is refused. The
  // band comes from the command line and serves the whole batch.
  const ProgramRun run = RunCli({"--csv", "-", "--banda", "144:146:21"},
                                "f,rl,cl,ro,lpar,po,filtro,filtro_serie\n"
                                "144,5.5,-118,50,6,10,1,E12\n"
                                "144,5.5,-118,50,6,10,0,E12\n"
                                "144,5.5,-118,50,6,10,2,E12\n");
  // One refused row makes the status 1, but the good rows are still written, as the count of a
  // header and three rows confirms.
  EXPECT_EQ(run.status, 1);
  const std::vector<formats::CsvRecord> rows = formats::ReadCsv(run.out);
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string>& header = rows[0].cells;
  // A name that is not in the header gives header.size(), which the assertion below tells apart
  // from a real column.
  const auto column = [&](std::string_view name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  ASSERT_LT(column("filtro_fc_mhz"), header.size());
  EXPECT_EQ(rows[1].cells[column("filtro")], "1");
  EXPECT_EQ(rows[1].cells[column("filtro_n")], "7");
  EXPECT_EQ(rows[1].cells[column("entro_il_limite")], "1");
  EXPECT_EQ(rows[1].cells[column("limite_dbc")], "53");
  EXPECT_EQ(rows[1].cells[column("filtro_elemento_1")], "18");
  EXPECT_EQ(rows[1].cells[column("filtro_elemento_7")], "18");
  // The element columns do not depend on the order: slot 8 exists in the header and stays empty
  // for 7 elements.
  EXPECT_EQ(rows[1].cells[column("filtro_elemento_8")], "");
  EXPECT_EQ(rows[1].cells[column("filtro_rl_minima_mhz")], "146");
  // With the filter off the row keeps its columns and leaves the figures empty, so the rows stay
  // aligned with the header.
  EXPECT_EQ(rows[2].cells[column("filtro_fc_mhz")], "");
  EXPECT_EQ(rows[3].cells[column("messaggio")],
            "riga 4: filtro: Filtro passa-basso dopo la rete: 0 (no) oppure 1 (sì)");
  // The refused value is given back as typed. The message beside it says row 4 because the header
  // counts as row 1.
  EXPECT_EQ(rows[3].cells[column("filtro")], "2");
}

// The parts at Po in the batch are the --json ones, slot by slot, and empty beyond order 7.
TEST(FilterCsv, TheFilterPartsAtPoAreThoseOfJson) {
  const ProgramRun run = RunCli({"--csv", "-", "--banda", "144:146:21"},
                                "f,rl,cl,ro,lpar,po,filtro\n"
                                "144,5.5,-118,50,6,10,1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<formats::CsvRecord> rows = formats::ReadCsv(run.out);
  ASSERT_EQ(rows.size(), 2u);
  const std::vector<std::string>& header = rows[0].cells;
  // A missing column returns a text that is not empty. Otherwise the checks for an empty cell
  // below would pass on a misspelt name.
  const auto cell = [&](std::string_view name) {
    const auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << name;
    return at != header.end() ? rows[1].cells[static_cast<std::size_t>(at - header.begin())]
                              : std::string("(no column)");
  };
  // The same inputs as the CSV row, so the figures must agree to the last bit.
  const QJsonArray parts = Json(kTypical + QStringList{"--filtro"})["check"]
                               .toObject()["filter"]
                               .toObject()["parts"]
                               .toArray();
  ASSERT_EQ(parts.size(), 7);
  const QJsonObject cf1 = parts[0].toObject();
  // Slot 1 of the CSV is compared with parts[0], so the order of the parts is fixed first.
  ASSERT_EQ(cf1["part"].toString(), "Cf1");
  // Both print the shortest text that reads back to the same double; an absent figure is
  // null in --json and an empty cell here (Cf1 has no coil current).
  const auto same = [&](std::string_view column, const QJsonValue& value) {
    const std::string text = cell(column);
    if (value.isNull()) {
      EXPECT_EQ(text, "") << column;
      return;
    }
    double x = 0;
    // from_chars ignores the locale, and the end check refuses trailing characters. An empty cell
    // facing a number fails here too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << column << text;
    EXPECT_EQ(x, value.toDouble()) << column;
  };
  // Makes sure that the comparison below is of two numbers; a null facing an empty cell would also
  // agree.
  ASSERT_TRUE(cf1["v_peak"].isDouble());
  same("v_picco_filtro_elemento_1_v", cf1["v_peak"]);
  same("i_eff_filtro_elemento_1_a", cf1["i_rms"]);
  same("perdita_filtro_elemento_1_w", cf1["loss_w"]);
  same("i_eff_filtro_elemento_2_a", parts[1].toObject()["i_rms"]);
  // Order 7 leaves slots 8 and 9 without a part. Their columns must exist, which cell checks, and
  // be empty.
  for (const std::string_view column :
       {"v_picco_filtro_elemento_8_v", "i_eff_filtro_elemento_8_a", "perdita_filtro_elemento_8_w",
        "v_picco_filtro_elemento_9_v", "i_eff_filtro_elemento_9_a",
        "perdita_filtro_elemento_9_w"}) {
    EXPECT_EQ(cell(column), "") << column;
  }
}

}  // namespace
}  // namespace brevanto::testing
