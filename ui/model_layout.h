// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parallel and the series layouts: which of the model-dependent controls show, as the
// control table's Shown column says. A layout changes visibility only; what was typed into
// the other model's boxes stays there, hidden.
#include "calc/transistor_model.h"

class QWidget;

namespace brevanto::ui {

void ApplyModelLayout(QWidget& window, TransistorModel model);

}  // namespace brevanto::ui
