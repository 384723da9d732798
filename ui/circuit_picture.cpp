#include "ui/circuit_picture.h"

#include <QPainter>

namespace brevanto::ui {

CircuitPicture::CircuitPicture(QWidget* parent)
    : QFrame(parent), renderer_(QStringLiteral(":/brevanto/circuit.svg")) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // The border is a little larger than the drawing: the spare pixels are the same white paper,
  // the window's white as in a text box.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void CircuitPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  renderer_.render(&painter, QRectF(contentsRect().topLeft(), NaturalSize()));
}

}  // namespace brevanto::ui
