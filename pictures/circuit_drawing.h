// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit diagram of the output network, a vector drawing compiled into the program,
// painted onto any device: the window's picture on the screen, the design sheet on paper.
#include <QImage>
#include <QRectF>
#include <QSize>

class QColor;
class QPainter;

namespace brevanto {

// The drawing's resource path.
inline constexpr char kCircuitDrawing[] = ":/brevanto/circuit.svg";

// The drawing's own size in pixels. The build's prerendering tool fails if the SVG says
// otherwise, so the window can lay out its picture without reading the SVG.
inline constexpr QSize kCircuitSize(391, 160);

// 391 x 160, the drawing's own size in pixels, as the SVG gives it.
QSize CircuitNaturalSize();

// The drawing scaled into `target`, keeping its proportions and centred there.
void DrawCircuit(QPainter& painter, const QRectF& target);

// The drawing at its own size on `paper`, rendered for a screen of that device pixel
// ratio: ceil(391 x ratio) by ceil(160 x ratio) pixels, with the ratio set on the image.
QImage RenderCircuit(qreal device_pixel_ratio, const QColor& paper);

}  // namespace brevanto
