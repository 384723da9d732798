// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of the design check, written when the user asks for them: the SPICE netlist,
// the Touchstone file and the design sheet. Each asks for a path, then writes the file
// whole (a temporary file renamed into place), so a failed write leaves any older file as
// it was. A design that is not complete, or a write that fails, gets one Italian message.
#include "views/check_view.h"

class QWidget;

namespace brevanto::ui {

void ExportSpice(QWidget* parent, const CheckView& view);
void ExportTouchstone(QWidget* parent, const CheckView& view);
void SaveDesignSheet(QWidget* parent, const CheckView& view);

}  // namespace brevanto::ui
