// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model_layout.h"

#include <QWidget>
#include <string_view>

#include "formats/utf8.h"
#include "ui/control_table.h"

namespace brevanto::ui {

namespace {

bool ShownIn(const ControlRow& control, TransistorModel model) {
  switch (control.shown) {
    case Shown::Both: return true;
    case Shown::Parallel: return model == TransistorModel::ParallelModel;
    case Shown::Series: return model == TransistorModel::SeriesModel;
  }
  return true;
}

void SetVisible(QWidget& window, std::string_view name, bool visible) {
  if (QWidget* control = window.findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly)) {
    control->setVisible(visible);
  }
}

}  // namespace

void ApplyModelLayout(QWidget& window, TransistorModel model) {
  // The boxes of the transistor's own quantities with their labels, in the table's order;
  // then the notes that explain them.
  for (const ControlRow& control : kControls) {
    if (control.kind != ControlKind::Note && control.shown != Shown::Both) {
      SetVisible(window, control.name, ShownIn(control, model));
    }
  }
  // The other model's notes go before this model's show, so the two never stand together.
  for (bool showing : {false, true}) {
    for (const ControlRow& control : kControls) {
      if (control.kind == ControlKind::Note && control.shown != Shown::Both &&
          ShownIn(control, model) == showing) {
        SetVisible(window, control.name, showing);
      }
    }
  }
}

}  // namespace brevanto::ui
