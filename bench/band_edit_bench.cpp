// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_edit_bench.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "commands/clicks.h"
#include "commands/field_table.h"
#include "ui/check_settings.h"
#include "ui/check_window.h"

namespace brevanto::bench {

namespace {

constexpr int kEdits = 20;

struct Typical {
  FieldTable fields;
  ResultRecords records;
};

// The typical 144 MHz stage after the three clicks, with the window's "," for Vce and Ic.
Typical TypicalUse() {
  Typical typical;
  typical.fields.SetText("Text9", "144");
  typical.fields.SetText("Text1", "5.5");
  typical.fields.SetText("Text4", "-118");
  typical.fields.SetText("Text11", "10");
  for (const char* click : {"Command1", "Command2", "Command5"}) {
    RunClick(*FindClick(click), typical.fields, typical.records);
  }
  return typical;
}

std::unique_ptr<QApplication> OwnApplication() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "brevanto-bench";
  static char* argv[] = {name, nullptr};
  // The check window's settings from a scratch folder, never the user's.
  static const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  return std::make_unique<QApplication>(argc, argv);
}

// The median time of kEdits edits of the band's end, in milliseconds: each edit is one
// keystroke's worth of text that changes the last digit of "A", then the whole window
// painted. 0 when the edit never reached the window.
double MedianEditMs(const Typical& typical, int points) {
  ui::CheckWindow window(typical.fields, typical.records);
  window.resize(1180, 860);
  window.show();
  auto* punti = window.findChild<QLineEdit*>(QStringLiteral("bandPoints"));
  auto* to = window.findChild<QLineEdit*>(QStringLiteral("bandTo"));
  punti->setText(QString::number(points));  // no edit yet: read with the first edit of "A"
  QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> times;
  for (int edit = 0; edit <= kEdits; ++edit) {
    to->setText(QStringLiteral("151."));
    to->end(false);
    const auto start = std::chrono::steady_clock::now();
    // What a keystroke does to the box, without a key event: Qt's keyboard device, made
    // on a first key event, would outlive the application that another benchmark keeps.
    to->insert(edit % 2 == 0 ? QStringLiteral("2") : QStringLiteral("3"));
    QPainter painter(&image);
    window.render(&painter);
    painter.end();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The first edit brings the points up to the band's number; it is not counted.
    if (edit > 0) times.push_back(took.count());
  }
  if (window.View().band.points != points) {
    std::printf("  the band edit did not reach the check window\n");
    return 0;
  }
  std::sort(times.begin(), times.end());
  return (times[kEdits / 2 - 1] + times[kEdits / 2]) / 2;
}

// The median time of kEdits steps of "C1 regolato" by one arrow key, to the whole window
// painted, the Smith chart with the settings' path included.
double MedianTuningStepMs(const Typical& typical) {
  ui::CheckWindow window(typical.fields, typical.records);
  window.resize(1180, 860);
  window.show();
  auto* c1 = window.findChild<QDoubleSpinBox*>(QStringLiteral("c1Set"));
  if (c1 == nullptr) return 0;
  QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> times;
  for (int edit = 0; edit <= kEdits; ++edit) {
    const auto start = std::chrono::steady_clock::now();
    // What the Up and Down keys do to the box, without a key event (as above).
    c1->stepBy(edit % 2 == 0 ? 1 : -1);
    QPainter painter(&image);
    window.render(&painter);
    painter.end();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (edit > 0) times.push_back(took.count());
  }
  std::sort(times.begin(), times.end());
  return (times[kEdits / 2 - 1] + times[kEdits / 2]) / 2;
}

}  // namespace

void PrintTuningStepSummary() {
  const std::unique_ptr<QApplication> application = OwnApplication();
  const Typical typical = TypicalUse();
  constexpr double kLimitMs = 50;
  const double median = MedianTuningStepMs(typical);
  std::printf(
      "\nTuning at the bench (one step of \"C1 regolato\" to the window painted, 1180x860, "
      "median of %d):\n  %7.1f ms  (limit %.0f ms)  %s\n",
      kEdits, median, kLimitMs, median > 0 && median <= kLimitMs ? "ok" : "TOO SLOW");
}

void PrintBandEditSummary() {
  const std::unique_ptr<QApplication> application = OwnApplication();
  const Typical typical = TypicalUse();
  struct Case {
    int points;
    double limit_ms;
  };
  std::printf(
      "\nBand edit in the check window (keystroke to tables and charts painted, "
      "1180x860, median of %d):\n",
      kEdits);
  for (const Case& c : {Case{201, 25}, Case{10001, 50}}) {
    const double median = MedianEditMs(typical, c.points);
    std::printf("  %5d points: %7.1f ms  (limit %.0f ms)  %s\n", c.points, median, c.limit_ms,
                median <= c.limit_ms ? "ok" : "TOO SLOW");
    // For a count of instructions under callgrind, of this edit alone: nothing runs after it.
    if (qEnvironmentVariableIsSet("BREVANTO_BENCH_201_ONLY")) {
      std::fflush(stdout);
      std::_Exit(0);
    }
  }
  // The same with the harmonic filter after the match: each edit designs the filter again
  // (its cutoff search over every point) and checks the chain.
  FilterTexts filter = InitialFilterTexts();
  std::string on(1, '1');
  filter[static_cast<std::size_t>(FilterInputField::kOn)].swap(on);
  ui::StoreFilterTexts(filter);
  std::printf("With the harmonic filter on:\n");
  for (const Case& c : {Case{201, 50}, Case{10001, 500}}) {
    const double median = MedianEditMs(typical, c.points);
    std::printf("  %5d points: %7.1f ms  (limit %.0f ms)  %s\n", c.points, median, c.limit_ms,
                median <= c.limit_ms ? "ok" : "TOO SLOW");
  }
  ui::StoreFilterTexts(InitialFilterTexts());
}

}  // namespace brevanto::bench
