#pragma once
// The circuit diagram in its thin border. The drawing is vector, so it is painted straight
// onto the screen's pixels at its natural size: sharp at any device pixel ratio.
#include <QFrame>
#include <QSvgRenderer>

namespace brevanto::ui {

class CircuitPicture final : public QFrame {
  Q_OBJECT

 public:
  explicit CircuitPicture(QWidget* parent);

  // 391 x 160, the drawing's own size.
  QSize NaturalSize() const { return renderer_.defaultSize(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};

}  // namespace brevanto::ui
