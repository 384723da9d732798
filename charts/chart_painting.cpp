// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/chart_painting.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace brevanto::charts {

void PaintChart(QChart& chart, const QSizeF& layout_size, QPainter& painter, const QRectF& target) {
  QGraphicsScene scene;
  scene.addItem(&chart);
  chart.resize(layout_size);
  if (QGraphicsLayout* layout = chart.layout()) layout->activate();
  const QRectF source(QPointF(0, 0), layout_size);
  scene.setSceneRect(source);
  scene.render(&painter, target, source, Qt::KeepAspectRatio);
  // The chart belongs to the caller, not to the scene.
  scene.removeItem(&chart);
}

}  // namespace brevanto::charts
