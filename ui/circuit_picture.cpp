// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/circuit_picture.h"

#include <QPainter>

#include "pictures/circuit_drawing.h"
#include "pictures/prerendered_pixels.h"

namespace brevanto::ui {

CircuitPicture::CircuitPicture(QWidget* parent, double scale) : QFrame(parent), scale_(scale) {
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

QSize CircuitPicture::NaturalSize() const {
  return kCircuitSize;
}

void CircuitPicture::Render(qreal device_pixel_ratio) {
  // Grown with the window's text: rendered for the ratio times the scale, then shown at the
  // ratio, so the pixmap covers that many more of the screen's pixels, still sharp.
  if (scale_ != 1) {
    rendered_ = QPixmap::fromImage(
        RenderCircuit(device_pixel_ratio * scale_, palette().color(QPalette::Base)));
    rendered_.setDevicePixelRatio(device_pixel_ratio);
    return;
  }
  // At an integer ratio the drawing's own white background covers every pixel, so the
  // build's pixels hold for any paper.
  if (device_pixel_ratio == 1 || device_pixel_ratio == 2) {
    const QImage prerendered =
        PrerenderedImage(device_pixel_ratio == 1 ? QStringLiteral(":/brevanto/circuit-1x.gray")
                                                 : QStringLiteral(":/brevanto/circuit-2x.gray"),
                         kCircuitSize * device_pixel_ratio, kCircuitPixelFormat);
    if (!prerendered.isNull()) {
      rendered_ = QPixmap::fromImage(prerendered);
      rendered_.setDevicePixelRatio(device_pixel_ratio);
      return;
    }
  }
  rendered_ =
      QPixmap::fromImage(RenderCircuit(device_pixel_ratio, palette().color(QPalette::Base)));
}

void CircuitPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const qreal ratio = devicePixelRatioF();
  if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio) Render(ratio);
  QPainter painter(this);
  painter.drawPixmap(contentsRect().topLeft(), rendered_);
}

}  // namespace brevanto::ui
