// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/circuit_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace brevanto {

QSize CircuitNaturalSize() {
  return QSvgRenderer(QString::fromLatin1(kCircuitDrawing)).defaultSize();
}

void DrawCircuit(QPainter& painter, const QRectF& target) {
  QSvgRenderer renderer(QString::fromLatin1(kCircuitDrawing));
  const QSizeF natural = renderer.defaultSize();
  if (natural.isEmpty() || target.isEmpty()) return;
  const QSizeF fitted = natural.scaled(target.size(), Qt::KeepAspectRatio);
  const QPointF corner(target.left() + (target.width() - fitted.width()) / 2,
                       target.top() + (target.height() - fitted.height()) / 2);
  renderer.render(&painter, QRectF(corner, fitted));
}

}  // namespace brevanto
