// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/circuit_drawing.h"

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace brevanto {

// Each function loads the SVG resource into a renderer of its own, so no state is shared between
// calls. DrawCircuit fits the drawing into a rectangle on the caller's painter, while
// RenderCircuit makes an image of its own.
QSize CircuitNaturalSize() {
  return QSvgRenderer(QString::fromLatin1(kCircuitDrawing)).defaultSize();
}

void DrawCircuit(QPainter& painter, const QRectF& target) {
  QSvgRenderer renderer(QString::fromLatin1(kCircuitDrawing));
  const QSizeF natural = renderer.defaultSize();
  if (natural.isEmpty() || target.isEmpty()) return;
  // For a target of 782 x 400 this gives 782 x 320, and the corner moves down by 40.
  const QSizeF fitted = natural.scaled(target.size(), Qt::KeepAspectRatio);
  const QPointF corner(target.left() + (target.width() - fitted.width()) / 2,
                       target.top() + (target.height() - fitted.height()) / 2);
  renderer.render(&painter, QRectF(corner, fitted));
}

QImage RenderCircuit(qreal device_pixel_ratio, const QColor& paper) {
  QSvgRenderer renderer(QString::fromLatin1(kCircuitDrawing));
  const QSize size = renderer.defaultSize();
  QImage image(int(std::ceil(size.width() * device_pixel_ratio)),
               int(std::ceil(size.height() * device_pixel_ratio)),
               QImage::Format_ARGB32_Premultiplied);
  // With the ratio set, the painter works in the drawing's own units, so the rectangle below stays
  // unscaled.
  image.setDevicePixelRatio(device_pixel_ratio);
  image.fill(paper);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  return image;
}

}  // namespace brevanto
