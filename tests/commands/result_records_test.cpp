// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/result_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/clicks.h"
#include "commands/field_table.h"

namespace brevanto {
namespace {

// The typical use, clicked through the table of clicks as the window does.
class ResultRecordsTest : public ::testing::Test {
 protected:
  // The order matters: the match of Command2 depends on the RFC and L that Command1 wrote, and
  // Command5 also reads C1 and C2. Ro and Lpar are not typed here; the table starts with them, as
  // 50 and 6.
  void SetUp() override {
    table.SetText("Text9", "144");
    table.SetText("Text1", "5.5");
    table.SetText("Text4", "-118");
    table.SetText("Text11", "10");
    for (const char* click : {"Command1", "Command2", "Command5"}) Click(click);
  }
  // The control must name a click the table knows, since the result of the search is dereferenced
  // at once.
  void Click(const char* control) { RunClick(*FindClick(control), table, records); }
  // Works out the answer afresh from the current texts, so a test calls it again after a click or
  // an edit.
  MatchBelonging Belonging() const { return MatchBelongsToShownTexts(records, table); }

  FieldTable table;
  ResultRecords records;
};

// Holds its own strings, so that vectors of it compare with == and a failure prints through
// PrintTo, as in Text9: 144 -> 150.
struct Change {
  std::string control, then, now;
  bool operator==(const Change&) const = default;
  friend void PrintTo(const Change& c, std::ostream* os) {
    *os << c.control << ": " << c.then << " -> " << c.now;
  }
};

// Keeps the order of belonging.changed, so the expected lists fix that order too.
std::vector<Change> Changes(const MatchBelonging& belonging) {
  std::vector<Change> changes;
  for (const ChangedInput& c : belonging.changed) {
    changes.push_back({std::string(c.control), c.then, c.now});
  }
  return changes;
}

TEST_F(ResultRecordsTest, TheTypicalUseBelongsToTheTextsShown) {
  const MatchBelonging belonging = Belonging();
  EXPECT_TRUE(belonging);
  EXPECT_TRUE(belonging.calculated);
  EXPECT_TRUE(belonging.changed.empty());
  const ResultRecord* c1 = records.Find("Label31");
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->result, "46.4E+00");
  const ResultRecord* vce = records.Find("Label48");
  ASSERT_NE(vce, nullptr);
  EXPECT_EQ(vce->result, "10.5E+00");
  // "Calcola Vce e Ic" read C1 and C2 as they were shown, and Po as typed.
  std::vector<std::string> vce_inputs;
  // The inputs stand in the order frequency, Ro, L, RFC, Po, Lpar, C1, C2. A later test relies on
  // it when it takes inputs[4] for Po.
  for (const InputText& input : vce->inputs) vce_inputs.push_back(input.text);
  EXPECT_EQ(vce_inputs, (std::vector<std::string>{"144", "50", "31.7E+00", "42.6E+00", "10", "6",
                                                  "46.4E+00", "57.2E+00"}));
}

TEST_F(ResultRecordsTest, ANewFrequencySizedAgainLeavesC1AndC2Behind) {
  table.SetText("Text9", "150");
  // Typing alone makes one difference: RFC and L still show the texts the match was made from.
  EXPECT_EQ(Changes(Belonging()), (std::vector<Change>{{"Text9", "144", "150"}}));
  Click("Command1");
  const MatchBelonging belonging = Belonging();
  EXPECT_FALSE(belonging);
  EXPECT_TRUE(belonging.calculated);
  EXPECT_FALSE(belonging.model_changed);
  EXPECT_EQ(Changes(belonging), (std::vector<Change>{{"Text9", "144", "150"},
                                                     {"Text7", "42.6E+00", "40.8E+00"},
                                                     {"Text8", "31.7E+00", "29.7E+00"}}));
  // The window shows what it always showed: C1 and C2 of 144 MHz.
  EXPECT_EQ(table.Text("Label31"), "46.4E+00");
  // Calculating the match again records the three new texts, which ends the difference.
  Click("Command2");
  EXPECT_TRUE(Belonging());
}

TEST_F(ResultRecordsTest, TheOtherModelIsAnotherDesign) {
  Click("Option2");
  const MatchBelonging belonging = Belonging();
  EXPECT_FALSE(belonging);
  EXPECT_TRUE(belonging.model_changed);
  EXPECT_TRUE(belonging.changed.empty());
  // The model is compared as it stands now, so going back needs no new calculation.
  Click("Option1");
  EXPECT_TRUE(Belonging());
}

TEST_F(ResultRecordsTest, ALabelEmptiedHasNoRecord) {
  // No conjugate match with Ro 3: the six labels are emptied, Vce and Ic stay.
  table.SetText("Text3", "3");
  Click("Command2");
  // Speaks of the match alone: the record of Vce is still there.
  EXPECT_FALSE(Belonging().calculated);
  for (const char* label : {"Label31", "Label32", "Label33", "Label34", "Label35", "Label36"}) {
    EXPECT_EQ(records.Find(label), nullptr) << label;
  }
  EXPECT_NE(records.Find("Label48"), nullptr);
  Click("Command3");
  EXPECT_EQ(records.Find("Label48"), nullptr);
  EXPECT_EQ(records.Find("Label49"), nullptr);
}

TEST_F(ResultRecordsTest, AMessageLeavesTheRecordsAsTheyWere) {
  table.SetText("Text11", "abc");
  Click("Command5");
  ASSERT_EQ(table.Messages().size(), 1u);
  const ResultRecord* vce = records.Find("Label48");
  ASSERT_NE(vce, nullptr);
  EXPECT_EQ(vce->inputs[4].text, "10");
  // Po now shows abc, yet the match still belongs, because the output power is not among the texts
  // it is compared by.
  EXPECT_TRUE(Belonging());
}

// The texts equal those of a real calculation, but a result counts by its record and not by its
// looks.
TEST(ResultRecords, ResultsSetByHandBelongToNothing) {
  FieldTable table;
  table.SetText("Label31", "46.4E+00");
  table.SetText("Label32", "57.2E+00");
  const ResultRecords records;
  EXPECT_FALSE(MatchBelongsToShownTexts(records, table));
  EXPECT_FALSE(MatchBelongsToShownTexts(records, table).calculated);
}

}  // namespace
}  // namespace brevanto
