#include "ui/circuit_picture.h"

#include <QPainter>

namespace brevanto::ui {

CircuitPicture::CircuitPicture(QWidget* parent)
    : QFrame(parent), renderer_(QStringLiteral(":/brevanto/circuit.svg")) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void CircuitPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  renderer_.render(&painter, QRectF(contentsRect().topLeft(), NaturalSize()));
}

}  // namespace brevanto::ui
