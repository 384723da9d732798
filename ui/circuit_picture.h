// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit diagram in its thin border, an image for a screen reader. The drawing is
// rendered once into a pixmap at the window's device pixel ratio, so that it stays sharp at
// any scale and each paint is one copy; it is rendered again only when a paint finds
// another ratio (Qt 6.4 sends a widget no event when its window changes scale).
#include <QFrame>
#include <QPixmap>
#include <QSvgRenderer>

namespace brevanto::ui {

class CircuitPicture final : public QFrame {
  Q_OBJECT

 public:
  explicit CircuitPicture(QWidget* parent);

  // 391 x 160, the drawing's own size.
  QSize NaturalSize() const { return renderer_.defaultSize(); }
  // What the last paint drew: the drawing at the device pixel ratio it was rendered for.
  const QPixmap& Rendered() const { return rendered_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Render(qreal device_pixel_ratio);

  QSvgRenderer renderer_;
  QPixmap rendered_;
};

}  // namespace brevanto::ui
