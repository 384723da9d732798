// SPDX-License-Identifier: GPL-3.0-or-later
// The parts as built from the command line: the typical use's coils and losses in --json,
// a measured Qu and a capacitor's Q taking effect, a refused value as a usage error with
// the line that names the option and the rule, and the same refusal in a CSV row.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <string>

#include "formats/csv.h"
#include "run_program.h"

namespace brevanto::testing {
namespace {

const QStringList kTypical{"--json", "--f", "144", "--rl", "5.5", "--cl", "-118", "--po", "10"};

QJsonObject Check(const QStringList& arguments) {
  const ProgramRun run = RunCli(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object()["check"].toObject();
}

void ExpectNear(const QJsonValue& got, double want, const char* what) {
  ASSERT_TRUE(got.isDouble()) << what;
  EXPECT_LE(std::fabs(got.toDouble() - want), 1e-6 * std::fabs(want)) << what;
}

// docs/coil.md's worked figures of the typical use, with the default geometries and Q.
TEST(PartsAsBuilt, TypicalUseCoilsAndLosses) {
  const QJsonObject check = Check(kTypical);
  const QJsonObject l = check["coils"]["l"].toObject();
  const QJsonObject rfc = check["coils"]["rfc"].toObject();
  const QJsonObject losses = check["losses"].toObject();
  const struct {
    const QJsonObject& object;
    const char* key;
    double want;
  } kFigures[] = {
      {l, "wire_mm_d", 1.0},
      {l, "former_mm", 6},
      {l, "pitch_mm", 2.0},
      {l, "turns", 2.33279156},
      {l, "length_mm", 4.66558312},
      {l, "wire_mm", 51.5124862},
      {l, "c_self_pf", 0.213721546},
      {l, "srf_mhz", 2092.62960},
      {l, "r_ac_ohm", 0.0832752033},
      {l, "qu", 344.418064},
      {l, "q_eff", 342.787168},
      {rfc, "pitch_mm", 0.5},
      {rfc, "turns", 2.97402323},
      {rfc, "srf_mhz", 2128.54653},
      {rfc, "qu", 81.4678050},
      {rfc, "dc_loss_w", 0.0180978786},
      {losses, "p_l_w", 0.23235329},
      {losses, "p_rfc_w", 0.0174556165},
      {losses, "p_c1_w", 0.0664619046},
      {losses, "p_c2_w", 0.0500486685},
      {losses, "total_w", 0.366319479},
      {losses, "efficiency", 0.964662532},
      {losses, "insertion_loss_db", 0.156245892},
  };
  for (const auto& figure : kFigures)
    ExpectNear(figure.object[figure.key], figure.want, figure.key);
  EXPECT_NEAR(rfc["dc_a_per_mm2"].toDouble(), 11.2727, 0.5e-4);
  EXPECT_FALSE(l.contains("dc_loss_w"));  // the supply current flows through the RFC only
  // Neither whole-turn coil reaches 31.7 nH: each says what it gives at its pitch.
  const struct {
    const char* key;
    int turns;
    double pitch, l_nh;
  } kWhole[] = {{"fewer_turns", 2, 1.0, 30.0329755}, {"more_turns", 3, 5.24945278, 35.2090814}};
  for (const auto& w : kWhole) {
    const QJsonObject whole = l[w.key].toObject();
    EXPECT_EQ(whole.keys(), (QStringList{"l_nh", "pitch_mm", "turns"})) << w.key;
    EXPECT_EQ(whole["turns"].toInt(), w.turns) << w.key;
    ExpectNear(whole["pitch_mm"], w.pitch, w.key);
    ExpectNear(whole["l_nh"], w.l_nh, w.key);
  }
  ExpectNear(rfc["more_turns"]["l_nh"], 42.6, "the RFC's 3 turns reach it");
}

// A measured Qu sets L's resistance, w·L·0.001/Qu, and so its loss; a capacitor's Q
// divides its loss.
TEST(PartsAsBuilt, TypedQualitiesTakeEffect) {
  const QJsonObject check = Check(kTypical + QStringList{"--qu-l", "200", "--q-c1", "500"});
  const QJsonObject l = check["coils"]["l"].toObject();
  EXPECT_EQ(l["qu"].toDouble(), 200);
  ExpectNear(l["r_ac_ohm"], 28.68148429 / 200, "Rac from Qu");
  ExpectNear(check["losses"]["p_l_w"], 0.23235329 * 344.418064 / 200, "P_L at Qu 200");
  ExpectNear(check["losses"]["p_c1_w"], 2 * 0.0664619046, "P_C1 at Q 500");
}

// A target the geometry cannot wind gives the reason beside the geometry, and the check goes
// on.
TEST(PartsAsBuilt, CoilThatCannotBeWound) {
  const QJsonObject check = Check(kTypical + QStringList{"--supporto-l", "60", "--passo-l", "10"});
  EXPECT_EQ(check["coils"]["l"].toObject().keys(),
            (QStringList{"former_mm", "pitch_mm", "reason", "wire_mm_d"}));
  EXPECT_EQ(check["coils"]["l"]["reason"].toString().toStdString(),
            "Meno di una spira: scegliere un supporto più piccolo");
  EXPECT_TRUE(check["coils"]["rfc"]["turns"].isDouble());
  EXPECT_FALSE(check.contains("losses"));
  EXPECT_TRUE(check["stress"].isObject());
}

struct Refused {
  const char* name;
  QStringList arguments;
  const char* line;  // on standard error, after "brevanto-cli: "
};

class RefusedOption : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOption, IsAUsageErrorThatNamesOptionAndRule) {
  const Refused& c = GetParam();
  const ProgramRun run = RunCli(kTypical + c.arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "brevanto-cli: " + std::string(c.line) + " (uso: brevanto-cli --help)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedOption,
    ::testing::Values(
        Refused{"wire", {"--filo-l", "0"}, "--filo-l: Ø filo (L) deve essere maggiore di 0"},
        Refused{"former",
                {"--supporto-rfc", "-1"},
                "--supporto-rfc: Ø supporto (RFC) deve essere maggiore di 0"},
        Refused{"pitch_below_wire",
                {"--filo-rfc", "0.8"},
                "--passo-rfc: Passo (RFC) non può essere minore del diametro del filo: le "
                "spire si sovrapporrebbero"},
        Refused{"pitch_above_mean_diameter",
                {"--passo-l", "21.99"},
                "--passo-l: Passo (L) non può superare il diametro medio della spira, Ø "
                "supporto + Ø filo: oltre, l'avvolgimento non è più un solenoide"},
        Refused{"pitch_zero",
                {"--passo-rfc", "0"},
                "--passo-rfc: Passo (RFC) deve essere maggiore di 0"},
        Refused{"qu", {"--qu-rfc=0"}, "--qu-rfc: Qu misurato (RFC) deve essere maggiore di 0"},
        Refused{"capacitor_q", {"--q-c2", "-1000"}, "--q-c2: Q di C2 deve essere maggiore di 0"},
        Refused{"comma",
                {"--q-c1", "1000,5"},
                "--q-c1: Q di C1: soltanto un numero, con il punto come separatore decimale, "
                "ad es. 1.5"},
        Refused{"empty", {"--passo-l="}, "--passo-l: Scrivere in Passo (L) un numero in mm"}),
    [](const auto& info) { return std::string(info.param.name); });

// In a batch the row gets the line in its message, with the column's name, and the status
// is 1; the other rows run.
TEST(PartsAsBuilt, RefusedCellInABatch) {
  const ProgramRun run =
      RunCli({"--csv", "-"}, "f,rl,cl,po,q_c1,qu_l\n144,5.5,-118,10,0,\n144,5.5,-118,10,,150\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<formats::CsvRecord> rows = formats::ReadCsv(run.out);
  ASSERT_EQ(rows.size(), 3u);
  const std::vector<std::string>& header = rows[0].cells;
  const auto column = [&header](const char* name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  EXPECT_EQ(rows[1].cells.at(column("messaggio")),
            "riga 2: q_c1: Q di C1 deve essere maggiore di 0");
  EXPECT_EQ(rows[1].cells.at(column("spire_l")), "");
  EXPECT_EQ(rows[2].cells.at(column("messaggio")), "");
  EXPECT_EQ(rows[2].cells.at(column("q_vuoto_l")), "150");
}

}  // namespace
}  // namespace brevanto::testing
