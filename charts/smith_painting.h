// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Smith chart painted from its drawing: the same picture on the screen and on the
// design sheet, laid out at a size in page units and scaled into any rectangle of a
// painter, keeping vector lines and text.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "charts/smith_drawing.h"
#include "charts/smith_grid.h"

class QPainter;

namespace brevanto::charts {

// How the chart is looked at.
struct SmithView {
  QRectF window = kWholeWindow;    // the part of the Γ plane shown
  bool admittance = false;         // the admittance grid over the impedance one
  int selected = -1;               // the node the keyboard stands on, P0 … P4
  std::optional<QPointF> pointer;  // Γ under the mouse
};

// Where the chart's parts lie in a layout of that size: the title above, the legend
// below, the chart in between.
struct SmithLayout {
  QRectF title;
  QRectF chart;
  QRectF legend;
};

SmithLayout LayoutOf(const QSizeF& size, const SmithDrawing& drawing);

// `grid` keeps the grid's lines from one paint to the next (the widget's); without it they
// are worked out for this paint alone.
void PaintSmithChart(QPainter& painter, const QSizeF& layout_size, const QRectF& target,
                     const SmithDrawing& drawing, const SmithView& view,
                     GridLinesCache* grid = nullptr);

}  // namespace brevanto::charts
