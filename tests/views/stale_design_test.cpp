// SPDX-License-Identifier: GPL-3.0-or-later
// Results that no longer belong to the texts shown, clicked through the table of clicks as
// the window does: the check gives one line naming what changed instead of any figure,
// and the listings mark each result whose command read other texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/clicks.h"
#include "commands/field_table.h"
#include "views/check_view.h"
#include "views/field_listing.h"

namespace brevanto {
namespace {

// "box=text" types, any other step clicks that control.
using Steps = std::vector<std::string>;

class StaleDesign : public ::testing::Test {
 protected:
  // The typical use: f 144, RL 5.5, CL -118, then "Dimensiona RFC e L", "Calcola C1 e C2",
  // Po 10 and "Calcola Vce e Ic".
  void SetUp() override {
    Do({"Text9=144", "Text1=5.5", "Text4=-118", "Command1", "Command2", "Text11=10", "Command5"});
  }
  void Do(const Steps& steps) {
    for (const std::string& step : steps) {
      const std::size_t equals = step.find('=');
      if (equals != std::string::npos) {
        table.SetText(step.substr(0, equals), step.substr(equals + 1));
      } else {
        RunClick(*FindClick(step), table, records);
      }
    }
  }
  CheckView View() const { return CheckViewFromFields(table, records, std::nullopt); }
  // The names of the results a listing marks as calculated from other texts.
  std::vector<std::string> Marked() const {
    std::vector<std::string> names;
    for (const FigureLine& line : ResultLines(table, records)) {
      if (line.stale) names.push_back(line.name);
    }
    return names;
  }

  FieldTable table;
  ResultRecords records;
};

const std::vector<std::string> kAllResults{"C1", "C2", "Req",       "Xeq",
                                           "R",  "X",  "Vce picco", "Ic picco"};
const std::vector<std::string> kPeakSwing{"Vce picco", "Ic picco"};

TEST_F(StaleDesign, TheTypicalUseIsOneDesign) {
  const CheckView view = View();
  ASSERT_TRUE(view) << view.gap;
  EXPECT_EQ(Marked(), std::vector<std::string>{});
  EXPECT_EQ(ShownText(view, "Text9"), "144");
  EXPECT_EQ(ShownText(view, "Label31"), "46.4");  // in the check's three-digit format
}

// Each row changes the typical use; the check then shows its line and no figure.
TEST_F(StaleDesign, TheCheckNamesWhatChangedInsteadOfAnyFigure) {
  struct Case {
    const char* name;
    Steps steps;
    std::string line;  // empty: C1 and C2 belong, the check shows its figures
    std::vector<std::string> marked;
  };
  const std::string recalculate = "): premere \"Calcola C1 e C2\"";
  const std::string changed = "C1 e C2 sono stati calcolati con altri valori (";
  const Case cases[] = {
      {"a new f sized again",
       {"Text9=150", "Command1"},
       changed +
           "f era 144, ora 150; RFC era 42.6E+00, ora 40.8E+00; L era 31.7E+00, ora 29.7E+00" +
           recalculate,
       kAllResults},
      {"a new f without a click",
       {"Text9=150"},
       changed + "f era 144, ora 150" + recalculate,
       kAllResults},
      {"more than three boxes",
       {"Text9=150", "Command1", "Text3=75"},
       changed + "f era 144, ora 150; Ro era 50, ora 75; RFC era 42.6E+00, ora 40.8E+00; …" +
           recalculate,
       kAllResults},
      {"Lpar emptied", {"Text6="}, changed + "Lpar era 6, ora (vuoto)" + recalculate, kAllResults},
      {"the other model",
       {"Option2", "Text2=2.99", "Text5=2.74"},
       changed + "modello era parallelo, ora serie" + recalculate,
       {"C1", "C2", "Req", "Xeq", "R", "X"}},
      {"the other model and a new f",
       {"Option2", "Text2=2.99", "Text5=2.74", "Text9=150"},
       changed + "modello era parallelo, ora serie; f era 144, ora 150" + recalculate,
       kAllResults},
      {"back to the model it was calculated in", {"Option2", "Option1"}, "", {}},
      {"calculated again", {"Text9=150", "Command1", "Command2"}, "", kPeakSwing},
      {"the same text typed again", {"Text9=144"}, "", {}},
      // RFC and L of 144 MHz kept: C1 and C2 belong to what the boxes show.
      {"calculated again without sizing", {"Text9=150", "Command2"}, "", kPeakSwing},
      // Emptied by a failed match: nothing to analyse, nothing to mark.
      {"no match", {"Text3=3", "Command2"}, std::string(kNoMatchYetLine), kPeakSwing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table = FieldTable();
    records = ResultRecords();
    SetUp();
    Do(c.steps);
    const CheckView view = View();
    EXPECT_EQ(view.gap, c.line);
    if (!c.line.empty()) {
      EXPECT_TRUE(view.match.empty() && view.stress.empty() && view.harmonics.empty() &&
                  view.inputs.empty() && view.results.empty() && view.report.sweep.empty());
    }
    EXPECT_EQ(Marked(), c.marked);
  }
}

// The stress needs only Po as typed; Vce and Ic of another Po are marked, on the sheet's
// rows as in the clipboard text.
TEST_F(StaleDesign, APowerTypedSinceMarksVceAndIc) {
  struct Case {
    const char* po;
    const char* stress_heading_po;  // empty: no stress
    const char* stress_gap;
  };
  const Case cases[] = {
      {"20", "20", ""},
      {"abc", "", "La potenza d'uscita non può essere 0!"},
      {"", "", "Per le sollecitazioni dei componenti scrivere Po e premere \"Calcola Vce e Ic\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.po);
    table.SetText("Text11", c.po);
    Do({"Command2"});
    const CheckView view = View();
    ASSERT_TRUE(view) << view.gap;
    EXPECT_EQ(view.stress_gap, c.stress_gap);
    EXPECT_EQ(view.design.po.has_value(), *c.stress_heading_po != '\0');
    if (view.design.po) {
      EXPECT_EQ(*view.design.po, 20.0);
    }
    std::vector<std::string> stale_rows;
    for (const FigureLine& line : view.results) {
      if (line.stale) stale_rows.push_back(line.name);
    }
    EXPECT_EQ(stale_rows, kPeakSwing);
    const std::string text = FieldsAsText(table, records);
    EXPECT_NE(text.find("\nVce picco = 10.5E+00 V (da ricalcolare)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIc picco = 22.1E-01 A (da ricalcolare)\n"), std::string::npos);
    EXPECT_NE(text.find("\nC1 = 46.4E+00 pF\n"), std::string::npos);
  }
  table.SetText("Text11", "10");
  EXPECT_EQ(FieldsAsText(table, records).find("da ricalcolare"), std::string::npos);
}

}  // namespace
}  // namespace brevanto
