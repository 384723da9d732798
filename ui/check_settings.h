// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the check window keeps from one run to the next, through QSettings under the
// program's own name: its size and place, the chart of the match it shows, the boxes of the parts
// as built, and the folder each export was last written to. Nothing of Form1 is kept: the main
// window opens with its start-up texts, always.
#include <QByteArray>
#include <QString>
#include <vector>

#include "views/build_inputs.h"
#include "views/filter_inputs.h"
#include "views/tuning_inputs.h"

namespace brevanto::ui {

// The texts last typed into the boxes of the parts as built, or the initial ones; a kept
// text that the boxes would refuse (a file edited by hand, rules changed since) gives way
// to the initial one, and its box is added to `reset`.
BuildTexts StoredBuildTexts(std::vector<BuildInput>& reset);
BuildTexts StoredBuildTexts();
void StoreBuildTexts(const BuildTexts& texts);

// The same for the harmonic filter's boxes and the losses switch.
FilterTexts StoredFilterTexts();
void StoreFilterTexts(const FilterTexts& texts);

// Whether the first page draws the match on the Smith chart (the first time: yes) or Γ on
// polar axes.
bool StoredSmithChartShown();
void StoreSmithChartShown(bool shown);

// The texts last typed into the tuning's boxes, or the initial ones.
TuningTexts StoredTuningTexts();
void StoreTuningTexts(const TuningTexts& texts);

// QWidget::saveGeometry()'s bytes, or empty.
QByteArray StoredWindowGeometry();
void StoreWindowGeometry(const QByteArray& geometry);

// The folder an export of this kind ("spice", "touchstone", "sheet") was last written to,
// or empty.
QString StoredFolder(const QString& kind);
void StoreFolder(const QString& kind, const QString& folder);

}  // namespace brevanto::ui
