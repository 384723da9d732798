// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces the check window is made of: headings, paragraphs and tables of figures that
// are read, never edited, and fit their rows so that they never scroll.
#include <QString>
#include <initializer_list>
#include <span>

#include "views/figure_line.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace brevanto::ui {

// A bold line.
QLabel* Heading(const QString& text, QWidget* parent);

// Plain text wrapped to the width it is given.
QLabel* Paragraph(const QString& text, QWidget* parent);

// A paragraph in the warning colour: a refused box's line, a coil that cannot be wound.
// Disabled, it greys as the figures beside it do.
QLabel* WarningParagraph(QWidget* parent);

// A box of the check's own inputs, named by its key, right-aligned, `width` pixels at most;
// `accessible` names it with its unit.
QLineEdit* InputBox(const QString& key, const QString& accessible, int width, QWidget* parent);

// What stands under the figures fed by refused boxes: that they are of the last good
// values, then the boxes' lines; empty while no box is refused.
QString FiguresOfEarlierValues(const QString& lines);

// While `lines` (FiguresOfEarlierValues) are said, the figures fed by the refused boxes are
// greyed, with the lines in `refused` and as their accessible description; with no lines
// they are current again and `refused` takes no room.
void GreyRefused(QLabel& refused, std::initializer_list<QWidget*> figures, const QString& lines);

// The same for a chart, which draws in colours of its own and is described by `summary`:
// greyed as a whole, the lines said before its summary.
void GreyChart(QWidget& chart, const QString& summary, const QString& lines);

// Tall enough for every row: the table never scrolls.
void FitRows(QTableWidget& table);

// Three columns: the figure's name, its value aligned right in bold, its unit.
QTableWidget* FigureTable(const QString& name, const QString& accessible, QWidget* parent);

void Fill(QTableWidget& table, std::span<const FigureLine> lines);

}  // namespace brevanto::ui
