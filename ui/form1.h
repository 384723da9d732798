// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1, the program's one window: the circuit picture, the notes, the two model option
// buttons, the input boxes, the result labels and five buttons, built from the control
// table. The window keeps no state but its controls (the texts they show, the selected
// option and which controls are visible) and the records of which texts each result was
// computed from, which it never shows. Each calculation button hands the window's
// FormFields to its command, which does all the reading, writing and messaging.
#include <QWidget>

#include "calc/transistor_model.h"
#include "commands/result_records.h"
#include "ui/window_fields.h"

namespace brevanto::ui {

struct ControlRow;

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // Opens ready for use: the parallel model selected and the focus in Text1.
  explicit Form1(QWidget* parent = nullptr);

  // The control of that name, or null.
  QWidget* Control(const QString& name) const;
  TransistorModel SelectedModel() const;
  // What each result label was computed from; it changes nothing the window shows.
  const ResultRecords& Records() const { return records_; }
  // Every message of the commands comes through here: a modal box owned by the window,
  // the text alone, one OK button, no icon and the caption "Brevanto".
  void ShowMessage(const QString& message);

 signals:
  // After each calculation button's command, "Azzera" and a switch of model, once the
  // controls show what it left; never while the user types.
  void CommandDone();

 private:
  // `scale`: how much larger than at 96 dots per inch the window's text is drawn.
  QWidget* MakeControl(const ControlRow& row, double scale);
  void ConnectButtons();
  void OrderTabStops();

  QWidget* face_ = nullptr;  // the controls' parent, at their fixed places
  WindowFields fields_;
  ResultRecords records_;
};

}  // namespace brevanto::ui
