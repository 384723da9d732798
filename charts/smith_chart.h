// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Smith chart of the match as a widget: it opens zoomed onto the path, zooms out to
// the whole chart and back (ShowWhole, the mouse wheel), and reads the chart where the
// mouse points or, with the arrow keys, at each node P0 … P4; each reading goes out as
// ReadingChanged for the text beside the chart, and a node's also into the accessible
// description, which a screen reader speaks.
#include <QString>
#include <QWidget>
#include <optional>
#include <string_view>

#include "charts/smith_drawing.h"
#include "charts/smith_painting.h"
#include "check/design.h"

namespace brevanto::charts {

class SmithChart final : public QWidget {
  Q_OBJECT

 public:
  explicit SmithChart(QWidget* parent = nullptr);

  // The design over the band; the zoom onto the path follows a new path, a whole chart
  // stays whole, and a zoom of the wheel stays while the design keeps its path (a new
  // band, say).
  void Plot(const check::Design& design, const check::Band& band, std::string_view separator);
  // The trimmers as set (and the transistor's factors), drawn as a second path; nothing
  // while they are the design's.
  void ShowSettings(const std::optional<check::Design>& settings);

  const SmithDrawing& Drawing() const { return drawing_; }
  const SmithView& View() const { return view_; }
  bool Whole() const { return view_.window == kWholeWindow; }
  void ShowWhole(bool whole);
  void ShowAdmittance(bool shown);
  // Zt* of the grid's transistors, with the spread given.
  void ShowSpread(bool shown, const tuning::TuningInputs& inputs = {});
  // The node the keyboard stands on (−1: none), and its reading.
  void SelectNode(int index);
  QString Reading() const { return reading_; }

 signals:
  void ReadingChanged(const QString& text);
  void WholeChanged(bool whole);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // The chart is laid out at 96 dots per inch and drawn grown by the text's own scale, so
  // that its figures keep the room they were placed in at a large font.
  double TextScale() const;
  QSizeF LayoutSize() const;
  SmithFrame Frame() const;
  void SetReading(const QString& text);
  void Describe();

  check::Design design_;
  check::Band band_;
  bool spread_shown_ = false;
  bool zoomed_ = false;  // the wheel set the window, neither the path nor the whole chart
  tuning::TuningInputs spread_;
  SmithDrawing drawing_;
  SmithView view_;
  GridLinesCache grid_;
  QString reading_;
};

}  // namespace brevanto::charts
