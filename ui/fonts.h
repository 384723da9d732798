// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's faces. The controls were laid out for "MS Sans Serif" at 8.25 points; a face
// with Arial's metrics (Liberation Sans on Debian) keeps every caption inside its control,
// and the platform's sans-serif stands in where that face is missing.
#include <QFont>

namespace brevanto::ui {

// The window's own font: notes, option buttons and the contact label.
QFont WindowFont();
// "MS Sans Serif" 8.25 pt bold: input boxes, result, name and unit labels, buttons.
QFont BoldFont();
// 9 pt bold, in a face that has the Greek capital omega, for the [Ω] labels.
QFont OhmFont();

}  // namespace brevanto::ui
