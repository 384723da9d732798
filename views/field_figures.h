// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's texts in the check's number formats, as the design sheet and the terminal
// report print them: an input as the number read, with all its digits ("5,5", "−118"); a
// result with three significant digits ("46,4"). A text that does not hold one number
// shows as it is. "Copia i risultati" lists the texts themselves (FieldsAsText).
#include <string>
#include <string_view>
#include <vector>

#include "commands/form_fields.h"
#include "commands/result_records.h"
#include "views/check_view.h"
#include "views/figure_line.h"

namespace brevanto {

// InputLines with each text as the number read.
std::vector<FigureLine> InputFigures(const FormFields& form);

// ResultLines with each text to three significant digits, stale ones still marked.
std::vector<FigureLine> ResultFigures(const FormFields& form, const ResultRecords& records);

// The text of the line for the control, or kAbsent when the lines have none.
std::string LineText(const std::vector<FigureLine>& lines, std::string_view control);

// "Rete verificata (modello parallelo): RFC 42,6 nH, L 31,7 nH, C1 46,4 pF, C2 57,2 pF,
// Lpar 6 nH, Ro 50 Ω."
// Made from the texts the view holds, not from the window as it is now.
std::string NetworkLine(const CheckView& view);

}  // namespace brevanto
