// SPDX-License-Identifier: GPL-3.0-or-later
// The worked figures of the two documented designs come out of
// `brevanto-cli --json --banda 140:148:5` to the digits they are given with.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <string>

#include "run_program.h"
#include "worked_designs.h"

namespace brevanto::testing {
namespace {

// Takes a QJsonValue so that a field of the output and a computed double, such as the size of
// gamma, go through the same comparison. A null field stops at isDouble instead of being read as
// 0.
void ExpectDigits(const QJsonValue& got, const char* want, const std::string& what) {
  ASSERT_TRUE(got.isDouble()) << what;
  EXPECT_TRUE(check::testing::RoundsTo(got.toDouble(), want)) << what;
}

// The band gives five points 2 MHz apart, 140 to 148, which puts f = 144 at index 2 of the sweep.
// Standard error has to be empty too, so a warning fails the test even when the status is 0.
QJsonObject RunJson(const QStringList& arguments) {
  const ProgramRun run = RunCli(arguments + QStringList{"--json", "--banda", "140:148:5"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

const QStringList kParallel{"--f", "144", "--rl", "5.5", "--cl", "-118", "--po", "10"};
const QStringList kSeries{"--serie", "--f", "144", "--rl", "2.99", "--xl", "2.74", "--po", "10"};

TEST(WorkedFigures, ParallelModelSweep) {
  const QJsonObject out = RunJson(kParallel);
  const QJsonArray sweep = out["check"]["sweep"].toArray();
  // The size is asserted before the rows are paired by index, since kWorkedSweep is read at the
  // same positions.
  ASSERT_EQ(sweep.size(), 5);
  for (int i = 0; i < 5; ++i) {
    const check::testing::WorkedSweepRow& row = check::testing::kWorkedSweep[i];
    const QJsonObject point = sweep[i].toObject();
    const std::string at = std::string(" at ") + row.f;
    ExpectDigits(point["f"], row.f, "f" + at);
    ExpectDigits(point["zload"][0], row.zload_re, "Re Zload" + at);
    ExpectDigits(point["zload"][1], row.zload_im, "Im Zload" + at);
    ExpectDigits(point["zt"][0], row.zt_re, "Re Zt" + at);
    ExpectDigits(point["zt"][1], row.zt_im, "Im Zt" + at);
    // The output holds gamma as a real and an imaginary part, while the worked figure is its
    // magnitude.
    ExpectDigits(std::hypot(point["gamma"][0].toDouble(), point["gamma"][1].toDouble()), row.gamma,
                 "|gamma|" + at);
    ExpectDigits(point["return_loss_db"], row.return_loss, "return loss" + at);
    ExpectDigits(point["vswr"], row.vswr, "VSWR" + at);
    ExpectDigits(point["mismatch_loss_db"], row.mismatch_loss, "mismatch loss" + at);
  }
}

// The key is looked up in the fields or in the stress object, depending on the list it stands in.
struct Figure {
  const char* key;
  const char* want;
};

// Checks just the keys it is given, so a design may list fewer fields than another. The fields are
// compared as exact text, format included: 2.21 has to read 22.1E-01, with two digits before the
// point. Harmonics and stress are numbers and are compared by rounding.
void ExpectDesign(const QJsonObject& out, const std::vector<Figure>& fields,
                  const char* harmonic_2f, const char* harmonic_3f,
                  const std::vector<Figure>& stress) {
  const QJsonObject shown = out["fields"].toObject();
  for (const Figure& field : fields) {
    EXPECT_EQ(shown[field.key].toString().toStdString(), field.want) << field.key;
  }
  const QJsonArray harmonics = out["check"]["harmonics"].toArray();
  // Both harmonics are read by index below, so a missing one has to end the check here.
  ASSERT_EQ(harmonics.size(), 2);
  EXPECT_EQ(harmonics[0]["n"].toInt(), 2);
  EXPECT_EQ(harmonics[1]["n"].toInt(), 3);
  ExpectDigits(harmonics[0]["f"], "288", "2f");
  ExpectDigits(harmonics[0]["attenuation_db"], harmonic_2f, "attenuation at 2f");
  ExpectDigits(harmonics[1]["attenuation_db"], harmonic_3f, "attenuation at 3f");
  const QJsonObject part_stress = out["check"]["stress"].toObject();
  for (const Figure& figure : stress) {
    ExpectDigits(part_stress[figure.key], figure.want, figure.key);
  }
}

TEST(WorkedFigures, ParallelModelHarmonicsAndStress) {
  // The stresses agree with the sweep at 144 MHz, where Zload is 4.082 − j2.390 Ω. A peak of
  // 2.21339 A gives 2.21339² / 2 × 4.082 = 10.0 W, the Po asked for, and 2.21339 × 4.730 = 10.47
  // V, the Vce peak. In L, 31.7 nH is 28.7 Ω, so 1.67038 A rms gives 1.67038 × √2 × 28.7 = 67.8 V.
  ExpectDesign(RunJson(kParallel),
               {{"Text7", "42.6E+00"},
                {"Text8", "31.7E+00"},
                {"Label31", "46.4E+00"},
                {"Label32", "57.2E+00"},
                {"Label48", "10.5E+00"},
                {"Label49", "22.1E-01"}},
               "41.6773", "30.6996",
               {{"vc1_peak", "56.2693"},
                {"vc2_peak", "43.9787"},
                {"vl_peak", "67.7537"},
                {"il_rms", "1.67038"},
                {"ic2_rms", "1.60941"},
                {"irfc_rms", "0.192081"},
                {"vce_peak", "10.4701"},
                {"ic_peak", "2.21339"}});
}

TEST(WorkedFigures, SeriesModel) {
  const QJsonObject out = RunJson(kSeries);
  ExpectDesign(out,
               {{"Text7", "42.6E+00"},
                {"Text8", "22.9E+00"},
                {"Label31", "62.1E+00"},
                {"Label32", "64.6E+00"}},
               "29.9798", "18.9667",
               {{"vc1_peak", "49.4821"},
                {"vc2_peak", "46.3201"},
                {"vl_peak", "57.6050"},
                {"il_rms", "1.96593"},
                {"ic2_rms", "1.91438"},
                {"irfc_rms", "0.191685"},
                {"vce_peak", "10.4485"},
                {"ic_peak", "2.59037"}});
  // Index 2 is 144 MHz, the design frequency. Gamma is small there but not zero: 0.00405 is a
  // return loss of about 47.8 dB.
  const QJsonObject at_f = out["check"]["sweep"][2].toObject();
  ExpectDigits(std::hypot(at_f["gamma"][0].toDouble(), at_f["gamma"][1].toDouble()), "0.00405376",
               "|gamma| at f");
}

}  // namespace
}  // namespace brevanto::testing
