// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clicks.h"

#include <gtest/gtest.h>

#include "commands/field_table.h"

namespace brevanto {
namespace {

// Comparing addresses shows that FindClick returns the entry of kClicks itself and not a copy.
// Names must match in full and in case: "command1" finds nothing.
TEST(Clicks, FindsEachClickByItsControlAndNothingElse) {
  for (const Click& click : kClicks) EXPECT_EQ(FindClick(click.control), &click);
  for (const char* other : {"Command4", "Text1", "Label31", "", "command1"}) {
    EXPECT_EQ(FindClick(other), nullptr) << other;
  }
}

// The two tables tell the arguments apart: a command works on the third, an option sets the model
// on the second. Without a third argument the table serves for both.
TEST(Clicks, AButtonRunsItsCommandOverTheFormAndAnOptionSelectsTheTablesModel) {
  FieldTable table;
  FieldTable watched;  // stands for a FormFields in front of the table
  table.SetText("Text9", "144");
  watched.SetText("Text9", "144");
  RunClick(*FindClick("Command3"), table, watched);
  EXPECT_EQ(table.Text("Text9"), "144");
  EXPECT_EQ(watched.Text("Text9"), "");

  RunClick(*FindClick("Option2"), table, watched);
  EXPECT_EQ(table.SelectedModel(), TransistorModel::SeriesModel);
  EXPECT_EQ(watched.SelectedModel(), TransistorModel::ParallelModel);
  RunClick(*FindClick("Option1"), table);
  EXPECT_EQ(table.SelectedModel(), TransistorModel::ParallelModel);
}

// The scenario driver's clicks run the window's commands: the typical use's Command1.
TEST(Clicks, Command1SizesTheChokeAndInductor) {
  // The model is left at its start-up value, parallel, so the load is taken from Text1 and Text4
  // and the series boxes can stay empty.
  FieldTable table;
  table.SetText("Text9", "144");
  table.SetText("Text1", "5.5");
  table.SetText("Text4", "-118");
  RunClick(*FindClick("Command1"), table);
  EXPECT_EQ(table.Text("Text7"), "42.6E+00");
  EXPECT_EQ(table.Text("Text8"), "31.7E+00");
}

}  // namespace
}  // namespace brevanto
