// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit diagram in its thin border, an image for a screen reader. The drawing is
// shown from a pixmap made for the window's device pixel ratio, so that it stays sharp at
// any scale and each paint is one copy. For ratios 1 and 2 the build rendered it already
// (raw pixels, pictures/prerendered_pixels.h); for another ratio it is rendered from the SVG at
// the first paint. A paint that finds another ratio makes it anew (Qt 6.4 sends a widget no
// event when its window changes scale).
#include <QFrame>
#include <QPixmap>

namespace brevanto::ui {

class CircuitPicture final : public QFrame {
  Q_OBJECT

 public:
  // `scale`: how much larger than its own size the drawing is shown, the window's font
  // scale (1 at 96 dots per inch).
  explicit CircuitPicture(QWidget* parent, double scale = 1);

  // 391 x 160, the drawing's own size.
  QSize NaturalSize() const;
  // What the last paint drew: the drawing at the device pixel ratio it was rendered for.
  const QPixmap& Rendered() const { return rendered_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Render(qreal device_pixel_ratio);

  double scale_;
  QPixmap rendered_;
};

}  // namespace brevanto::ui
