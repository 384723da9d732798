#include "ui/model_layout.h"

#include <array>
#include <string_view>

#include "ui/control_table.h"
#include "ui/utf8.h"

namespace brevanto::ui {

namespace {

// The boxes of the transistor's own quantities with their labels, in the order a layout
// switches them; then come the notes that explain them.
constexpr std::array<std::string_view, 15> kModelControls{
    "Text1",  "Label1", "Label11", "Label2", "Label40", "Text4",   "Label3", "Text2",
    "Label6", "Label4", "Text5",   "Label5", "Text10",  "Label55", "Label56"};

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
  for (std::string_view name : kModelControls) {
    for (const ControlRow& control : kControls) {
      if (control.name == name) SetVisible(window, name, ShownIn(control, model));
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
