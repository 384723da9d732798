// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/smith_chart.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "check/match_path.h"
#include "formats/utf8.h"
#include "views/smith_texts.h"

namespace brevanto::charts {

namespace {

// One notch of the wheel zooms by a quarter.
constexpr double kWheelStep = 1.25;

QString NodeReading(const SmithDrawing& drawing, int index) {
  if (!drawing.design || index < 0 || index >= check::kPathNodes) return {};
  const SmithPath& path = *drawing.design;
  const std::optional<check::PointReading> reading =
      check::ReadPoint(path.nodes[static_cast<std::size_t>(index)].z, drawing.ro, path.zt);
  if (!reading) return {};
  return FromUtf8(std::string(NodeName(index)) + ": " + ReadingText(*reading, drawing.separator));
}

}  // namespace

SmithChart::SmithChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("smithChart"));
  setAccessibleName(QStringLiteral("Carta di Smith dell'adattamento"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  const double scale = TextScale();
  setMinimumSize(static_cast<int>(230 * scale), static_cast<int>(300 * scale));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SmithChart::Plot(const check::Design& design, const check::Band& band,
                      std::string_view separator) {
  const bool whole = Whole() && drawing_.ro != 0;
  zoomed_ = zoomed_ && drawing_.ro != 0 && check::SamePath(design_, design);
  std::optional<SmithPath> settings = std::move(drawing_.settings);
  design_ = design;
  band_ = band;
  drawing_ = SmithDrawingOf(design, band, separator);
  drawing_.settings = std::move(settings);
  if (spread_shown_) drawing_.spread = SpreadOf(design, band, spread_);
  if (!zoomed_) view_.window = whole ? kWholeWindow : PathWindow(drawing_);
  view_.pointer.reset();
  if (view_.selected >= 0) SetReading(NodeReading(drawing_, view_.selected));
  Describe();
  update();
}

void SmithChart::ShowSettings(const std::optional<check::Design>& settings) {
  drawing_.settings = settings ? SmithPathOf(*settings, settings->f) : std::nullopt;
  update();
}

void SmithChart::ShowWhole(bool whole) {
  const QRectF window = whole ? kWholeWindow : PathWindow(drawing_);
  zoomed_ = false;
  if (view_.window == window) return;
  view_.window = window;
  update();
  emit WholeChanged(Whole());
}

void SmithChart::ShowAdmittance(bool shown) {
  view_.admittance = shown;
  update();
}

void SmithChart::ShowSpread(bool shown, const tuning::TuningInputs& inputs) {
  spread_shown_ = shown;
  spread_ = inputs;
  drawing_.spread =
      shown && drawing_.ro != 0 ? SpreadOf(design_, band_, spread_) : std::vector<SmithNode>();
  update();
}

void SmithChart::SelectNode(int index) {
  view_.selected = std::clamp(index, -1, check::kPathNodes - 1);
  SetReading(NodeReading(drawing_, view_.selected));
  Describe();
  update();
}

double SmithChart::TextScale() const {
  return std::max(1.0, logicalDpiY() / 96.0);
}

QSizeF SmithChart::LayoutSize() const {
  return QSizeF(size()) / TextScale();
}

SmithFrame SmithChart::Frame() const {
  return SmithFrame(LayoutOf(LayoutSize(), drawing_).chart, view_.window);
}

void SmithChart::SetReading(const QString& text) {
  if (text == reading_) return;
  reading_ = text;
  emit ReadingChanged(reading_);
}

void SmithChart::Describe() {
  QString description = drawing_.summary;
  if (view_.selected >= 0 && !reading_.isEmpty()) description += QLatin1Char(' ') + reading_;
  setAccessibleDescription(description);
}

void SmithChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSmithChart(painter, LayoutSize(), QRectF(rect()), drawing_, view_, &grid_);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void SmithChart::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  const SmithFrame frame = Frame();
  const QPointF anchor = frame.ToGamma(event->position() / TextScale());
  const QRectF shown = frame.Window();
  const double factor = std::pow(kWheelStep, -notches);
  const QRectF path = PathWindow(drawing_);
  const double least = std::max(0.02, path.width() / 4);
  double width = shown.width() * factor;
  if (width >= kWholeWindow.width()) {
    ShowWhole(true);
  } else {
    width = std::max(width, least);
    const double k = width / shown.width();
    const QPointF top_left = anchor + (shown.topLeft() - anchor) * k;
    view_.window = QRectF(top_left, shown.size() * k);
    zoomed_ = true;
    update();
    emit WholeChanged(false);
  }
  event->accept();
}

void SmithChart::mouseMoveEvent(QMouseEvent* event) {
  const SmithFrame frame = Frame();
  const QPointF at = event->position() / TextScale();
  const QPointF gamma = frame.ToGamma(at);
  const bool inside =
      frame.Area().contains(at) && std::hypot(gamma.x(), gamma.y()) < 1 && drawing_.ro > 0;
  const std::optional<Complex> z =
      inside ? check::ImpedanceOfReflection({gamma.x(), gamma.y()}, drawing_.ro) : std::nullopt;
  const std::optional<check::PointReading> reading =
      z ? check::ReadPoint(*z, drawing_.ro, drawing_.design ? drawing_.design->zt : std::nullopt)
        : std::nullopt;
  if (!reading) {
    view_.pointer.reset();
    SetReading(NodeReading(drawing_, view_.selected));
  } else {
    view_.pointer = gamma;
    SetReading(QStringLiteral("Puntatore: ") + FromUtf8(ReadingText(*reading, drawing_.separator)));
  }
  update();
}

void SmithChart::leaveEvent(QEvent*) {
  view_.pointer.reset();
  SetReading(NodeReading(drawing_, view_.selected));
  update();
}

void SmithChart::keyPressEvent(QKeyEvent* event) {
  const int last = check::kPathNodes - 1;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: SelectNode(std::min(last, view_.selected + 1)); break;
    case Qt::Key_Left:
    case Qt::Key_Down: SelectNode(std::max(0, view_.selected - 1)); break;
    case Qt::Key_Home: SelectNode(0); break;
    case Qt::Key_End: SelectNode(last); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void SmithChart::focusInEvent(QFocusEvent* event) {
  // The keyboard arrives at the end of the path, the match itself.
  if (view_.selected < 0) SelectNode(check::kPathNodes - 1);
  QWidget::focusInEvent(event);
}

}  // namespace brevanto::charts
