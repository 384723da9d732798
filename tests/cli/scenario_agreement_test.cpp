// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-cli --json and the scenario driver agree on every worked example whose clicks
// are the ones brevanto-cli makes: the same fields and the same messages. The driver
// goes on after a message; brevanto-cli stops there, so the comparison ends at the
// first step that showed one.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <optional>
#include <string>

#include "run_program.h"

namespace brevanto::testing {
namespace {

// The option that fills each box the driver may set; RL by the model.
const std::map<QString, QString> kOptions{
    {"Text9", "--f"},   {"Text4", "--cl"}, {"Text10", "--ls"},
    {"Text5", "--xl"},  {"Text3", "--ro"}, {"Text6", "--lpar"},
    {"Text7", "--rfc"}, {"Text8", "--l"},  {"Text11", "--po"}};

// The command line that types the scenario's fields and makes its clicks, or nothing when
// brevanto-cli cannot (other clicks, a result label set, the other model's RL).
std::optional<QStringList> CommandLine(const QJsonObject& scenario) {
  const bool series = scenario["model"].toString() == "series";
  const QJsonObject fields = scenario["fields"].toObject();
  QStringList arguments{"--json"};
  if (series) arguments << "--serie";
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    QString option;
    if (it.key() == (series ? "Text2" : "Text1")) {
      option = "--rl";
    } else if (kOptions.count(it.key())) {
      option = kOptions.at(it.key());
    } else {
      return std::nullopt;
    }
    arguments << option + "=" + it.value().toString();
  }
  const bool rfc = fields.contains("Text7");
  if (rfc != fields.contains("Text8")) return std::nullopt;  // --rfc goes with --l
  QStringList clicks;
  if (!rfc) clicks << "Command1";
  clicks << "Command2";
  if (fields.contains("Text11")) clicks << "Command5";
  if (scenario["clicks"].toVariant().toStringList() != clicks) return std::nullopt;
  return arguments;
}

struct Expected {
  QJsonArray messages;
  QJsonObject fields;
};

// What the window shows when brevanto-cli would stop: at the first message, or the end.
Expected UpToFirstMessage(const QJsonObject& driver_line) {
  Expected expected;
  for (const QJsonValue& step : driver_line["steps"].toArray()) {
    expected.fields = step["fields"].toObject();
    const QJsonArray messages = step["messages"].toArray();
    for (const QJsonValue& message : messages) expected.messages.append(message);
    if (!messages.isEmpty()) break;
  }
  return expected;
}

std::vector<QByteArray> Lines(const char* path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  std::vector<QByteArray> lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.trimmed().isEmpty()) lines.push_back(line);
  }
  return lines;
}

class Agreement : public ::testing::TestWithParam<const char*> {};

TEST_P(Agreement, SameFieldsAndMessages) {
  int compared = 0;
  for (const QByteArray& line : Lines(GetParam())) {
    QJsonObject scenario = QJsonDocument::fromJson(line).object();
    const std::optional<QStringList> arguments = CommandLine(scenario);
    if (!arguments) continue;
    // Under --json the commands run with a point, as in the driver's default locale.
    scenario.remove("locale");
    const std::string input = QJsonDocument(scenario).toJson(QJsonDocument::Compact).toStdString();
    const ProgramRun driver = RunProgram(BREVANTO_SCENARIO, {}, input + "\n");
    ASSERT_EQ(driver.status, 0) << driver.err;
    const Expected expected =
        UpToFirstMessage(QJsonDocument::fromJson(QByteArray::fromStdString(driver.out)).object());

    const ProgramRun cli = RunCli(*arguments);
    const QJsonObject got = QJsonDocument::fromJson(QByteArray::fromStdString(cli.out)).object();
    SCOPED_TRACE(line.toStdString());
    EXPECT_EQ(cli.status, expected.messages.isEmpty() ? 0 : 1);
    EXPECT_EQ(got["messages"].toArray(), expected.messages);
    EXPECT_EQ(got["fields"].toObject(), expected.fields);
    ++compared;
  }
  EXPECT_GT(compared, 0) << "no scenario of " << GetParam() << " is a brevanto-cli run";
}

// The worked examples, and the three clicks with Po, which none of them makes.
INSTANTIATE_TEST_SUITE_P(Files, Agreement, ::testing::Values(EXAMPLES_JSONL, THREE_CLICKS_JSONL),
                         [](const auto& info) {
                           return info.index == 0 ? "examples" : "three_clicks";
                         });

}  // namespace
}  // namespace brevanto::testing
