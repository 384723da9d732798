// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit diagram of the output network, a vector drawing compiled into the program,
// painted onto any device: the window's picture on the screen, the design sheet on paper.
#include <QRectF>
#include <QSize>

class QPainter;

namespace brevanto {

// The drawing's resource path.
inline constexpr char kCircuitDrawing[] = ":/brevanto/circuit.svg";

// 391 x 160, the drawing's own size in pixels.
QSize CircuitNaturalSize();

// The drawing scaled into `target`, keeping its proportions and centred there.
void DrawCircuit(QPainter& painter, const QRectF& target);

}  // namespace brevanto
