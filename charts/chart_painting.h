// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart drawn without a window: laid out at a size in pixels, then painted into any
// rectangle of a painter (a PDF page, an image), keeping vector lines and text.
#include <QChart>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace brevanto::charts {

void PaintChart(QChart& chart, const QSizeF& layout_size, QPainter& painter, const QRectF& target);

}  // namespace brevanto::charts
