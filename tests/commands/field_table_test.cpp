// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/field_table.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "commands/all_fields.h"
#include "commands/match_capacitors_command.h"
#include "commands/peak_swing_command.h"
#include "commands/reset_command.h"
#include "commands/size_choke_and_inductor_command.h"

namespace brevanto {
namespace {

// Walking field::kAll means that a newly added field is expected to start empty unless it is given
// its own branch here.
TEST(FieldTable, StartsWithTheWindowsStartUpTexts) {
  const FieldTable form;
  for (std::string_view name : field::kAll) {
    const char* expected = name == "Text3"    ? "50"
                           : name == "Text6"  ? "6"
                           : name == "Text10" ? "0"
                                              : "";
    EXPECT_EQ(form.Text(name), expected) << name;
  }
  EXPECT_EQ(form.SelectedModel(), TransistorModel::ParallelModel);
  EXPECT_EQ(form.DecimalSeparator(), ".");
}

// The single read on record is the one made by the check of Text9 just above the messages. Records
// keep the order of the calls.
TEST(FieldTable, RecordsWhatItIsAsked) {
  FieldTable form;
  form.SetText("Text9", "144");
  EXPECT_EQ(form.Text("Text9"), "144");
  form.ShowMessage("uno");
  form.ShowMessage("due");
  EXPECT_EQ(form.Messages(), (std::vector<std::string>{"uno", "due"}));
  EXPECT_EQ(form.Reads(), (std::vector<std::string>{"Text9"}));
  EXPECT_EQ(form.Writes(), (std::vector<std::string>{"Text9"}));
  form.ClearRecords();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_TRUE(form.Reads().empty());
}

// A write to an unknown name must not add an entry. The fixture's Run looks up each name in a
// snapshot with at(), which relies on the set of names staying fixed.
TEST(FieldTable, UnknownControlsHoldNothing) {
  FieldTable form;
  form.SetText("Text99", "1");
  EXPECT_EQ(form.Text("Text99"), "");
  EXPECT_EQ(form.Texts().size(), field::kAll.size());
}

// Which field a command's message is about: the one box to put right, or none. Text1 and
// Text2 share their messages, so only the command can tell which of them it checked.
struct MessageControlCase {
  const char* name;
  TransistorModel model;
  testing::Texts texts;
  void (*command)(FormFields&);
  const char* control;  // "" for a message about no field
};

// CommandTest already derives from Test, so the parameter comes through WithParamInterface.
// TestWithParam would bring in Test a second time and make the base ambiguous.
class MessageControl : public testing::CommandTest,
                       public ::testing::WithParamInterface<MessageControlCase> {};

// Run clears the records before the command, so exactly one message belongs to this click.
// MessageControls runs in step with Messages and holds an empty string where the message names no
// field.
TEST_P(MessageControl, NamesTheFieldOfAFieldMessageOnly) {
  const MessageControlCase& c = GetParam();
  form.SelectModel(c.model);
  Set(c.texts);
  Run(c.command);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(form.MessageControls(), (std::vector<std::string>{c.control}));
}

// Each stage fills only its own model's load boxes and leaves Text7 and Text8 empty, so a row that
// needs RFC and L must add them.
const testing::Texts kParallelStage{{"Text9", "144"}, {"Text1", "5.5"}, {"Text4", "-118"}};
const testing::Texts kSeriesStage{{"Text9", "144"}, {"Text2", "2.99"}, {"Text5", "2.74"}};

// Set writes the pairs in order, so an appended pair overrides an earlier one: Text1 gets "5.5"
// and then "". The list is taken by value, which leaves the shared stage unchanged.
testing::Texts With(testing::Texts texts, const testing::Texts& more) {
  texts.insert(texts.end(), more.begin(), more.end());
  return texts;
}

// The rows with an empty control fail on the values themselves, such as a frequency or RL of 0,
// although each was typed correctly. A missing C1 points at Label31, a result label, because the
// peak swing needs the outcome of an earlier match.
INSTANTIATE_TEST_SUITE_P(
    Commands, MessageControl,
    ::testing::Values(
        MessageControlCase{"parallel_RL", testing::kParallel, With(kParallelStage, {{"Text1", ""}}),
                           SizeChokeAndInductorCommand, "Text1"},
        MessageControlCase{"series_RL", testing::kSeries, With(kSeriesStage, {{"Text2", "x"}}),
                           SizeChokeAndInductorCommand, "Text2"},
        MessageControlCase{"RFC_zero", testing::kParallel,
                           With(kParallelStage, {{"Text7", "0"}, {"Text8", "31.7"}}),
                           MatchCapacitorsCommand, "Text7"},
        MessageControlCase{"Lpar_beyond_range", testing::kSeries,
                           With(kSeriesStage, {{"Text6", "1e999"}}), MatchCapacitorsCommand,
                           "Text6"},
        MessageControlCase{
            "C1_missing", testing::kParallel,
            With(kParallelStage, {{"Text7", "42.6"}, {"Text8", "31.7"}, {"Text11", "10"}}),
            PeakSwingCommand, "Label31"},
        MessageControlCase{"zero_frequency", testing::kParallel,
                           With(kParallelStage, {{"Text9", "0"}}), SizeChokeAndInductorCommand, ""},
        MessageControlCase{"no_match", testing::kParallel,
                           With(kParallelStage, {{"Text7", "42.6"}, {"Text8", "0"}}),
                           MatchCapacitorsCommand, ""},
        MessageControlCase{"series_RL_zero", testing::kSeries, With(kSeriesStage, {{"Text2", "0"}}),
                           SizeChokeAndInductorCommand, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class Reset : public testing::CommandTest {};

// Run reports only texts that differ, so each field is first filled with "1"; one that was already
// empty would be missing from the count. Filling again on each pass keeps the second model from
// starting with cleared fields.
TEST_F(Reset, EmptiesEveryFieldButLsInBothModels) {
  for (TransistorModel model : {TransistorModel::ParallelModel, TransistorModel::SeriesModel}) {
    for (std::string_view name : field::kAll) form.SetText(name, "1");
    form.SelectModel(model);
    const testing::Changed changed = Run(ResetCommand);
    EXPECT_EQ(changed.size(), field::kAll.size() - 1);
    EXPECT_EQ(form.Text("Text10"), "1");
    EXPECT_EQ(form.Text("Text3"), "") << "start-up texts are not restored";
    EXPECT_EQ(form.SelectedModel(), model);
    EXPECT_TRUE(Messages().empty());
  }
}

}  // namespace
}  // namespace brevanto
