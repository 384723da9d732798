// SPDX-License-Identifier: GPL-3.0-or-later
// The seed format must give back what was written, or the committed corpus would seed
// other scenarios than the ones it was made from.
#include "fuzz/fuzz_scenario.h"

#include <gtest/gtest.h>

namespace brevanto::fuzz {
namespace {

// Checks the format from both sides: scenarios go through Encode and Decode and must come back
// equal, while hand-written bytes go to Decode alone to show the remainders, the tokens and the
// click limit. Bytes only lends the string's storage, so the string must outlive the call that
// reads it.
const std::uint8_t* Bytes(const std::string& s) {
  return reinterpret_cast<const std::uint8_t*>(s.data());
}

void ExpectSame(const FuzzScenario& a, const FuzzScenario& b) {
  EXPECT_EQ(a.model, b.model);
  EXPECT_EQ(a.separator, b.separator);
  EXPECT_EQ(a.fields, b.fields);
  EXPECT_EQ(a.clicks, b.clicks);
}

// Together the cases use both models, the three separators and all six clicks. The empty text
// matters too: its line still holds the field's letter, so Decode does not skip it as blank.
TEST(FuzzScenario, EncodedScenariosDecodeToThemselves) {
  const FuzzScenario cases[] = {
      {TransistorModel::ParallelModel,
       ".",
       {{"Text9", "144"}, {"Text1", "5.5"}, {"Text4", "-118"}},
       {Click::Command1, Click::Command2}},
      {TransistorModel::SeriesModel,
       ",",
       {{"Text2", ""}, {"Label49", "22,2E-01"}},
       {Click::Option1, Click::Command3, Click::Option2, Click::Command5}},
      {TransistorModel::ParallelModel, "\u066B", {{"Text6", " 1 e 4 0 0\t"}}, {}},
      {TransistorModel::SeriesModel, ".", {}, {}},
  };
  for (const FuzzScenario& scenario : cases) {
    const std::optional<std::string> bytes = Encode(scenario);
    ASSERT_TRUE(bytes);
    ExpectSame(Decode(Bytes(*bytes), bytes->size()), scenario);
  }
}

// One refusal for each cause: a line feed, a token byte, an unknown separator and an unknown
// field.
TEST(FuzzScenario, TextsWithoutALiteralFormAreRefused) {
  EXPECT_FALSE(Encode({TransistorModel::ParallelModel, ".", {{"Text1", "5\n5"}}, {}}));
  EXPECT_FALSE(Encode({TransistorModel::ParallelModel, ".", {{"Text1", "\x85"}}, {}}));
  EXPECT_FALSE(Encode({TransistorModel::ParallelModel, ";", {}, {}}));
  EXPECT_FALSE(Encode({TransistorModel::ParallelModel, ".", {{"Label50", "1"}}, {}}));
}

TEST(FuzzScenario, AnyByteNamesAFieldAndTokensExpand) {
  // The literal is split after \x80 because a hex escape takes all the hex digits that follow, and
  // would swallow "1F".
  const std::string bytes =
      "p.\nZ\x80"
      "1F\x86\nS\x83";
  const FuzzScenario scenario = Decode(Bytes(bytes), bytes.size());
  ASSERT_EQ(scenario.fields.size(), 2u);
  EXPECT_EQ(scenario.fields[0].first, "Text7");  // 'Z' is 'G' modulo 19
  EXPECT_EQ(scenario.fields[0].second, "&H1FE400");
  EXPECT_EQ(scenario.fields[1].first, "Label49");
  EXPECT_EQ(scenario.fields[1].second, std::string(400, '9'));
}

TEST(FuzzScenario, ClicksAreCappedAndShortInputsGiveTheStartUp) {
  const std::string many(40, '2');
  // The first two bytes are model and separator, which leaves 38 click bytes to be cut to 12.
  EXPECT_EQ(Decode(Bytes(many), many.size()).clicks.size(), kMaxClicks);
  const FuzzScenario empty = Decode(Bytes(many), 1);
  EXPECT_TRUE(empty.clicks.empty());
  EXPECT_EQ(empty.separator, ".");
}

}  // namespace
}  // namespace brevanto::fuzz
