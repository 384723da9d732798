#include "commands/field_table.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "commands/field_names.h"
#include "commands/reset_command.h"

namespace brevanto {
namespace {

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

TEST(FieldTable, UnknownControlsHoldNothing) {
  FieldTable form;
  form.SetText("Text99", "1");
  EXPECT_EQ(form.Text("Text99"), "");
  EXPECT_EQ(form.Texts().size(), field::kAll.size());
}

class Reset : public testing::CommandTest {};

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
