// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/circuit_picture.h"

#include <QPainter>
#include <cmath>

namespace brevanto::ui {

CircuitPicture::CircuitPicture(QWidget* parent)
    : QFrame(parent), renderer_(QStringLiteral(":/brevanto/circuit.svg")) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // The border is a little larger than the drawing: the spare pixels are the same white paper,
  // the window's white as in a text box.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setAccessibleName(QStringLiteral("Schema della rete d'uscita"));
  setAccessibleDescription(QStringLiteral(
      "Il collettore del transistor Q, alimentato da Vcc attraverso la RFC, giunge al carico "
      "Ro attraverso l'induttanza L e il condensatore variabile C1 in serie, con il "
      "condensatore variabile C2 verso massa; Req + j Xeq \u00E8 l'impedenza vista da C1 "
      "verso il transistor, R + j X quella vista verso il carico."));
}

void CircuitPicture::Render(qreal device_pixel_ratio) {
  const QSize size = NaturalSize();
  QPixmap pixmap(int(std::ceil(size.width() * device_pixel_ratio)),
                 int(std::ceil(size.height() * device_pixel_ratio)));
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  pixmap.fill(palette().color(QPalette::Base));
  QPainter painter(&pixmap);
  renderer_.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  rendered_ = pixmap;
}

void CircuitPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const qreal ratio = devicePixelRatioF();
  if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio) Render(ratio);
  QPainter painter(this);
  painter.drawPixmap(contentsRect().topLeft(), rendered_);
}

}  // namespace brevanto::ui
