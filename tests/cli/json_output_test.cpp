// SPDX-License-Identifier: GPL-3.0-or-later
// The --json object: its keys, which parts are there after which clicks, and null for an
// absent figure.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "commands/command_messages.h"
#include "run_program.h"

namespace brevanto::testing {
namespace {

// A missing or null value becomes an empty object and so an empty list. That lets a case without
// "check" be compared like the others.
QStringList Keys(const QJsonValue& object) {
  return object.toObject().keys();
}

// QJsonObject returns its keys in sorted order, so expected lists go through here and can be
// written in any order.
QStringList Sorted(QStringList keys) {
  keys.sort();
  return keys;
}

// No --po, which decides whether the stress and the losses are there; the cases add it when they
// need it.
const QStringList kTypical{"--json", "--f", "144", "--rl", "5.5", "--cl", "-118"};

struct ShapeCase {
  const char* name;
  QStringList arguments;
  int status;
  // Compared as a whole list, so an extra message or another order fails.
  QStringList messages;
  QStringList keys;        // of the object
  QStringList check_keys;  // of "check", when there
  // GoogleTest finds this by the argument's type and prints the case's name in failures instead of
  // its raw bytes.
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class JsonShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(JsonShape, HasItsPartsOnlyWhenTheyExist) {
  const ShapeCase& c = GetParam();
  const ProgramRun run = RunCli(c.arguments);
  EXPECT_EQ(run.status, c.status);
  // With --json the messages travel inside the object, so standard error stays empty even when the
  // status is 1.
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.back(), '\n');
  // The first newline found must be the last character, so the object fills exactly one line.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line";
  QJsonParseError error;
  const QJsonObject out =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
  EXPECT_EQ(Keys(out), Sorted(c.keys));
  EXPECT_EQ(out["messages"].toVariant().toStringList(), c.messages);
  // The fields are there in full in these cases, even when no match was found and "check" is
  // missing.
  EXPECT_EQ(Keys(out["fields"]).size(), 19);
  EXPECT_EQ(Keys(out["check"]), Sorted(c.check_keys));
}

// The expected texts come from the program's own constants, so rewording a message needs no change
// here.
const QString kOppositeSigns = QString::fromUtf8(message::kOppositeSigns);
const QString kNoMatch = QString::fromUtf8(message::kNoMatch);

// Status 1 does not by itself mean that "check" is missing: a negative power loses the stress and
// the losses but keeps the check, while an impossible match loses the check too.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonShape,
    ::testing::Values(ShapeCase{"with_po",
                                kTypical + QStringList{"--po", "10"},
                                0,
                                {},
                                {"messages", "fields", "check"},
                                {"sweep", "harmonics", "stress", "coils", "losses"}},
                      ShapeCase{"without_po",
                                kTypical,
                                0,
                                {},
                                {"messages", "fields", "check"},
                                {"sweep", "harmonics", "coils"}},
                      // The check stands, the stress does not: "Calcola Vce e Ic" showed a message.
                      ShapeCase{"po_with_message",
                                kTypical + QStringList{"--po", "-10"},
                                1,
                                {kOppositeSigns},
                                {"messages", "fields", "check"},
                                {"sweep", "harmonics", "coils"}},
                      ShapeCase{"no_match",
                                kTypical + QStringList{"--ro", "3"},
                                1,
                                {kNoMatch},
                                {"messages", "fields"},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks neither status nor syntax: output that cannot be parsed becomes an empty object, and the
// callers' checks on sizes and values then fail.
QJsonObject RunJson(const QStringList& arguments) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(RunCli(arguments).out)).object();
}

TEST(JsonSweep, DefaultBandAndPointKeys) {
  const QJsonObject out = RunJson(kTypical);
  const QJsonArray sweep = out["check"]["sweep"].toArray();
  ASSERT_EQ(sweep.size(), 21);
  // Multiplying before dividing keeps the product a whole number: 13680 / 100 rounds once, to the
  // double nearest 136.8. Multiplying by 0.95 could end on a neighbouring double and fail this
  // exact comparison.
  EXPECT_EQ(sweep.first()["f"].toDouble(), (144.0 * 95) / 100);
  EXPECT_EQ(sweep.last()["f"].toDouble(), (144.0 * 105) / 100);
  const QStringList point_keys{"f",    "zload",           "zt", "gamma", "return_loss_db",
                               "vswr", "mismatch_loss_db"};
  EXPECT_EQ(Keys(sweep[3]), Sorted(point_keys));
  const QJsonArray harmonics = out["check"]["harmonics"].toArray();
  ASSERT_EQ(harmonics.size(), 2);
  // A harmonic is a sweep point with two more keys. Index 1 is the 3rd harmonic, 3 * 144 = 432.
  EXPECT_EQ(Keys(harmonics[1]), Sorted(point_keys + QStringList{"n", "attenuation_db"}));
  EXPECT_EQ(harmonics[1]["f"].toDouble(), 432);
}

// Numbers are the shortest text that reads back to the same double: 136.8, not
// 136.80000000000001; an absent figure is null, and its point keeps its f.
TEST(JsonSweep, ShortestNumbersAndNull) {
  // The raw text is searched because parsing would hide how many digits were printed.
  const std::string text = RunCli(kTypical).out;
  EXPECT_NE(text.find("{\"f\":136.8,"), std::string::npos) << text;
  // Three points from one end of the double range to near the other. Index 2 is the last, where
  // the figures have no finite value to print and JSON has no notation for infinity or NaN.
  const QJsonObject out = RunJson(kTypical + QStringList{"--banda", "1e-300:1e307:3"});
  const QJsonObject far = out["check"]["sweep"][2].toObject();
  EXPECT_EQ(far["f"].toDouble(), 1e307);
  EXPECT_TRUE(far["zload"].isNull());
  EXPECT_TRUE(far["return_loss_db"].isNull());
}

}  // namespace
}  // namespace brevanto::testing
