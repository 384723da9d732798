// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design sheet: two A4 pages of PDF. The first has the title, the date, the circuit
// picture, the inputs and every result text with its unit, the match at the design
// frequency, the part stress, the harmonic attenuation, both charts of the check window
// and, for the series model, the note on XL; the second the parts as built: the coils, the
// losses at Po, the warnings and the accuracy of the coil figures; and, when the view has
// them, a third page with the tuning and the spread. Needs a QApplication
// (fonts and charts), not a display.
#include <QDate>
#include <QIODevice>

#include "views/check_view.h"

namespace brevanto::sheet {

// view must be a complete check (no gap). False when the device does not take the page.
bool WriteDesignSheet(const CheckView& view, const QDate& date, QIODevice& device);

// "22 dicembre 2026".
QString SheetDate(const QDate& date);

}  // namespace brevanto::sheet
