// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/smith_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "calc/units.h"
#include "charts/chart_style.h"
#include "formats/utf8.h"
#include "pictures/sans_serif_font.h"
#include "views/smith_texts.h"

namespace brevanto::charts {

namespace {

const QColor kGrid(0xc0, 0xbf, 0xbc);
const QColor kAxis(0x77, 0x76, 0x7b);
const QColor kAdmittance(0xe5, 0xa5, 0x0a);
const QColor kCircles(0x5e, 0x5c, 0x64);
const QColor kText(0x24, 0x1f, 0x31);

// Grid lines closer than this on the page would merge.
constexpr double kGridGap = 22;
constexpr double kLabelPixels = 10;
constexpr double kTitlePixels = 13;
constexpr double kLeastTitlePixels = 9;
constexpr double kArrow = 7;

QFont Font(double pixels, bool bold = false) {
  QFont font = SansSerifFont(8, bold);
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  return font;
}

QString Title(const SmithDrawing& drawing) {
  const QString separator = FromUtf8(drawing.separator);
  return QStringLiteral("Carta di Smith (Ro %1 Ω), f = %2 MHz")
      .arg(ChartFigure(drawing.ro, separator), ChartFigure(drawing.f, separator));
}

struct LegendEntry {
  QString name;
  QPen pen;
};

std::vector<LegendEntry> LegendOf(const SmithDrawing& drawing) {
  std::vector<LegendEntry> entries;
  for (const check::PathPart part :
       {check::PathPart::C2, check::PathPart::C1, check::PathPart::L, check::PathPart::Rfc}) {
    entries.push_back({FromUtf8(PartName(part)), QPen(PartColour(part), 2.5)});
  }
  entries.push_back({QStringLiteral("Zload nella banda"), QPen(TracePen().color(), 1.5)});
  QPen zt(DesignMarkerColour(), 1.5);
  zt.setStyle(Qt::DashLine);
  entries.push_back({QStringLiteral("Zt* nella banda"), zt});
  QPen circles(kCircles, 1);
  circles.setStyle(Qt::DashLine);
  entries.push_back({QStringLiteral("ROS 1,5, 2, 3 rispetto a Zt"), circles});
  if (!drawing.spread.empty()) {
    entries.push_back({QStringLiteral("Zt* dei transistor dello scarto"),
                       QPen(DesignMarkerColour().lighter(140), 5, Qt::DotLine, Qt::RoundCap)});
  }
  if (drawing.settings) {
    QPen settings(SettingsColour(), 2);
    settings.setStyle(Qt::DashLine);
    entries.push_back({QStringLiteral("regolazione"), settings});
  }
  return entries;
}

constexpr double kSwatch = 18;
constexpr double kRow = 15;

// The legend's rows: entries flowed left to right within the width.
std::vector<std::vector<std::size_t>> LegendRows(const std::vector<LegendEntry>& entries,
                                                 double width) {
  const QFontMetricsF metrics(Font(kLabelPixels));
  std::vector<std::vector<std::size_t>> rows(1);
  double x = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double w = kSwatch + 4 + metrics.horizontalAdvance(entries[i].name) + 12;
    if (x > 0 && x + w > width) {
      rows.emplace_back();
      x = 0;
    }
    rows.back().push_back(i);
    x += w;
  }
  return rows;
}

QPolygonF OnPage(const SmithFrame& frame, const std::vector<QPointF>& gamma) {
  QPolygonF page;
  page.reserve(static_cast<qsizetype>(gamma.size()));
  for (const QPointF& g : gamma) page.append(frame.ToPage(g));
  return page;
}

// The line moved sideways by `offset` page units to its left: C1 and L run the same circle
// in opposite directions, so each moved to its own left lies beside the other.
QPolygonF Beside(const QPolygonF& line, double offset) {
  QPolygonF moved;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QPointF before = line[std::max<qsizetype>(0, i - 1)];
    const QPointF after = line[std::min<qsizetype>(line.size() - 1, i + 1)];
    const QPointF d = after - before;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) {
      moved.append(line[i]);
      continue;
    }
    moved.append(line[i] + QPointF(d.y() / length, -d.x() / length) * offset);
  }
  return moved;
}

void Arrowhead(QPainter& painter, const QPolygonF& line, const QColor& colour) {
  if (line.size() < 2) return;
  const QPointF tip = line.back();
  // The direction over the last few page units, steadier than the last step alone.
  QPointF from = line[line.size() - 2];
  for (qsizetype i = line.size() - 2; i >= 0; --i) {
    from = line[i];
    if (std::hypot(tip.x() - from.x(), tip.y() - from.y()) >= kArrow) break;
  }
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  if (length == 0) return;
  const QPointF u = d / length;
  const QPointF n(-u.y(), u.x());
  const QPolygonF head{tip, tip - u * kArrow + n * (kArrow / 2.2),
                       tip - u * kArrow - n * (kArrow / 2.2)};
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(head);
  painter.setBrush(Qt::NoBrush);
}

void DrawPath(QPainter& painter, const SmithFrame& frame, const SmithPath& path, bool settings) {
  for (const SmithArc& arc : path.arcs) {
    const QColor colour = settings ? SettingsColour() : PartColour(arc.part);
    QPolygonF line = OnPage(frame, arc.gamma);
    if (arc.part == check::PathPart::C1 || arc.part == check::PathPart::L) line = Beside(line, 2.5);
    QPen pen(colour, settings ? 2 : 2.5);
    if (settings) pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawPolyline(line);
    Arrowhead(painter, line, colour);
  }
}

// Labels kept apart from each other and from the markers.
class Places {
 public:
  explicit Places(const QRectF& area) : area_(area) {}
  void Take(const QRectF& box) { taken_.push_back(box); }
  bool Free(const QRectF& box) const {
    if (!area_.contains(box)) return false;
    return std::none_of(taken_.begin(), taken_.end(),
                        [&box](const QRectF& other) { return box.intersects(other); });
  }

 private:
  QRectF area_;
  std::vector<QRectF> taken_;
};

void Label(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 215));
  painter.drawRect(box);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, text);
}

// A marker's name beside it, in the first free place of eight round it.
void MarkerName(QPainter& painter, Places& places, const QPointF& at, const QString& text,
                const QColor& colour) {
  const QFontMetricsF metrics(painter.font());
  const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
  const std::array<QPointF, 8> offsets{QPointF(6, -size.height() - 2),
                                       QPointF(6, 2),
                                       QPointF(-size.width() - 6, -size.height() - 2),
                                       QPointF(-size.width() - 6, 2),
                                       QPointF(-size.width() / 2, -size.height() - 7),
                                       QPointF(-size.width() / 2, 7),
                                       QPointF(9, -size.height() / 2),
                                       QPointF(-size.width() - 9, -size.height() / 2)};
  // Close round the marker first, then a step further out.
  for (const double reach : {0.0, 10.0}) {
    for (const QPointF& offset : offsets) {
      const QRectF box(
          at + offset + QPointF(offset.x() < 0 ? -reach : reach, offset.y() < 0 ? -reach : reach),
          size);
      if (places.Free(box)) {
        places.Take(box);
        Label(painter, box, text, colour);
        return;
      }
    }
  }
}

void Dot(QPainter& painter, const QPointF& at, double radius, const QColor& fill,
         const QColor& border) {
  painter.setPen(QPen(border, 1.2));
  painter.setBrush(fill);
  painter.drawEllipse(at, radius, radius);
  painter.setBrush(Qt::NoBrush);
}

// The runs of a line that fall inside the window, each with one point beyond either end,
// so that a zoomed chart strokes only what shows.
std::vector<QPolygonF> VisibleRuns(const SmithFrame& frame, const std::vector<QPointF>& gamma) {
  const QRectF window = frame.Window();
  std::vector<QPolygonF> runs;
  bool open = false;
  for (std::size_t k = 0; k < gamma.size(); ++k) {
    const bool near = window.contains(gamma[k]) ||
                      (k + 1 < gamma.size() && window.contains(gamma[k + 1])) ||
                      (k > 0 && window.contains(gamma[k - 1]));
    if (!near) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    runs.back().append(frame.ToPage(gamma[k]));
    open = true;
  }
  return runs;
}

void DrawGrid(QPainter& painter, const SmithFrame& frame, const std::vector<GridLine>& lines,
              const QColor& colour) {
  for (const GridLine& line : lines) {
    painter.setPen(QPen(line.value == 1 ? kAxis : colour, line.value == 1 ? 1 : 0.8));
    for (const QPolygonF& run : VisibleRuns(frame, line.gamma)) painter.drawPolyline(run);
  }
}

void GridLabels(QPainter& painter, Places& places, const SmithFrame& frame,
                const std::vector<GridLine>& lines, const QColor& colour) {
  const QFontMetricsF metrics(painter.font());
  for (const GridLine& line : lines) {
    const QSizeF size(metrics.horizontalAdvance(line.label) + 4, metrics.height());
    // Every other place: neighbours differ by less than a label's height.
    for (std::size_t k = 0; k < line.label_places.size(); k += 2) {
      const QPointF at = frame.ToPage(line.label_places[k]);
      const QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
      if (!places.Free(box)) continue;
      places.Take(box);
      Label(painter, box, line.label, colour);
      break;
    }
  }
}

void DrawLegend(QPainter& painter, const QRectF& area, const std::vector<LegendEntry>& entries) {
  const QFontMetricsF metrics(painter.font());
  double y = area.top() + 2;
  for (const std::vector<std::size_t>& row : LegendRows(entries, area.width())) {
    double x = area.left();
    for (const std::size_t i : row) {
      painter.setPen(entries[i].pen);
      painter.drawLine(QPointF(x, y + kRow / 2), QPointF(x + kSwatch, y + kRow / 2));
      painter.setPen(kText);
      const double w = metrics.horizontalAdvance(entries[i].name);
      painter.drawText(QRectF(x + kSwatch + 4, y, w + 2, kRow), Qt::AlignVCenter | Qt::AlignLeft,
                       entries[i].name);
      x += kSwatch + 4 + w + 12;
    }
    y += kRow;
  }
}

}  // namespace

SmithLayout LayoutOf(const QSizeF& size, const SmithDrawing& drawing) {
  const double margin = 6;
  const double width = size.width() - 2 * margin;
  const double legend_height =
      static_cast<double>(LegendRows(LegendOf(drawing), width).size()) * kRow + 4;
  SmithLayout layout;
  layout.title = QRectF(margin, margin, width, kTitlePixels + 8);
  layout.legend = QRectF(margin, size.height() - margin - legend_height, width, legend_height);
  layout.chart = QRectF(margin, layout.title.bottom() + 2, width,
                        std::max(10.0, layout.legend.top() - layout.title.bottom() - 4));
  return layout;
}

void PaintSmithChart(QPainter& painter, const QSizeF& layout_size, const QRectF& target,
                     const SmithDrawing& drawing, const SmithView& view, GridLinesCache* grid) {
  if (layout_size.isEmpty() || target.isEmpty()) return;
  GridLinesCache this_paint;
  GridLinesCache& lines = grid != nullptr ? *grid : this_paint;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double scale =
      std::min(target.width() / layout_size.width(), target.height() / layout_size.height());
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  painter.fillRect(QRectF(QPointF(0, 0), layout_size), Qt::white);

  const SmithLayout layout = LayoutOf(layout_size, drawing);
  // The title takes a smaller type where the chart is narrow rather than lose its ends.
  const QString title = Title(drawing);
  const double title_width = QFontMetricsF(Font(kTitlePixels, true)).horizontalAdvance(title);
  const double title_pixels =
      title_width > layout.title.width()
          ? std::max(kLeastTitlePixels,
                     std::floor(kTitlePixels * layout.title.width() / title_width))
          : kTitlePixels;
  painter.setFont(Font(title_pixels, true));
  painter.setPen(kText);
  painter.drawText(layout.title, Qt::AlignCenter, title);

  const SmithFrame frame(layout.chart, view.window);
  const QString separator = FromUtf8(drawing.separator);
  static const std::vector<GridLine> kNoLines;
  const std::vector<GridLine>& impedance = lines.Lines(frame, false, kGridGap, separator);
  const std::vector<GridLine>& admittance =
      view.admittance ? lines.Lines(frame, true, kGridGap, separator) : kNoLines;

  // Every grid line lies inside the chart's circle by its making: no clip to the circle,
  // which would slow every stroke.
  painter.save();
  painter.setClipRect(layout.chart);
  const QPointF centre = frame.ToPage(QPointF(0, 0));
  const double rim = frame.Scale();
  DrawGrid(painter, frame, admittance, kAdmittance.lighter(130));
  DrawGrid(painter, frame, impedance, kGrid);
  painter.setPen(QPen(kAxis, 1));
  painter.drawLine(frame.ToPage(QPointF(-1, 0)), frame.ToPage(QPointF(1, 0)));
  painter.restore();

  painter.save();
  painter.setClipRect(layout.chart);
  painter.setPen(QPen(kAxis, 1.5));
  painter.drawEllipse(centre, rim, rim);

  // The circles of VSWR about Zt*, each with its own dash as on the polar chart.
  const std::array<Qt::PenStyle, 3> dashes{Qt::DotLine, Qt::DashLine, Qt::DashDotLine};
  for (std::size_t i = 0; i < drawing.circles.size(); ++i) {
    const SmithCircle& circle = drawing.circles[i];
    QPen pen(kCircles, 1);
    pen.setStyle(dashes[std::min<std::size_t>(i, dashes.size() - 1)]);
    painter.setPen(pen);
    painter.drawEllipse(frame.ToPage(circle.centre), circle.radius * rim, circle.radius * rim);
  }

  painter.setPen(QPen(TracePen().color(), 1.5));
  for (const std::vector<QPointF>& stretch : drawing.zload_trace) {
    painter.drawPolyline(OnPage(frame, stretch));
  }
  QPen zt_pen(DesignMarkerColour(), 1.5);
  zt_pen.setStyle(Qt::DashLine);
  painter.setPen(zt_pen);
  for (const std::vector<QPointF>& stretch : drawing.zt_trace) {
    painter.drawPolyline(OnPage(frame, stretch));
  }

  for (const SmithNode& transistor : drawing.spread) {
    Dot(painter, frame.ToPage(transistor.gamma), 2.5, Qt::white, DesignMarkerColour().lighter(140));
  }
  if (drawing.design) DrawPath(painter, frame, *drawing.design, false);
  if (drawing.settings) DrawPath(painter, frame, *drawing.settings, true);

  painter.setFont(Font(kLabelPixels, true));
  Places places(layout.chart);
  auto marker_box = [](const QPointF& at) { return QRectF(at - QPointF(5, 5), QSizeF(10, 10)); };
  // The lines of the paths and traces keep their names off them too.
  auto take_line = [&places, &frame](const std::vector<QPointF>& line) {
    for (std::size_t k = 0; k < line.size(); k += 5) {
      places.Take(QRectF(frame.ToPage(line[k]) - QPointF(4, 4), QSizeF(8, 8)));
    }
  };
  for (const std::optional<SmithPath>* path : {&drawing.design, &drawing.settings}) {
    if (!*path) continue;
    for (const SmithArc& arc : (*path)->arcs) take_line(arc.gamma);
  }
  for (const std::vector<QPointF>& stretch : drawing.zload_trace) take_line(stretch);
  if (drawing.design) {
    const SmithPath& path = *drawing.design;
    for (std::size_t i = 0; i < path.nodes.size(); ++i) {
      const QPointF at = frame.ToPage(path.nodes[i].gamma);
      Dot(painter, at, 3.5, Qt::white, kText);
      places.Take(marker_box(at));
    }
    if (path.zt_conjugate) {
      const QPointF at = frame.ToPage(path.zt_conjugate->gamma);
      painter.setPen(QPen(DesignMarkerColour(), 2));
      painter.drawLine(at - QPointF(5, 5), at + QPointF(5, 5));
      painter.drawLine(at - QPointF(5, -5), at + QPointF(5, -5));
      places.Take(marker_box(at));
    }
  }
  if (drawing.settings) {
    const SmithNode& end = drawing.settings->nodes.back();
    const QPointF at = frame.ToPage(end.gamma);
    painter.setPen(QPen(SettingsColour(), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(at - QPointF(4, 4), QSizeF(8, 8)));
    painter.setBrush(Qt::NoBrush);
    places.Take(marker_box(at));
    if (drawing.settings->zt_conjugate) {
      const QPointF zt = frame.ToPage(drawing.settings->zt_conjugate->gamma);
      painter.setPen(QPen(SettingsColour(), 2));
      painter.drawLine(zt - QPointF(4, 4), zt + QPointF(4, 4));
      painter.drawLine(zt - QPointF(4, -4), zt + QPointF(4, -4));
      places.Take(marker_box(zt));
    }
  }
  if (drawing.design && view.selected >= 0 && view.selected < check::kPathNodes) {
    const QPointF at =
        frame.ToPage(drawing.design->nodes[static_cast<std::size_t>(view.selected)].gamma);
    painter.setPen(QPen(DesignMarkerColour(), 2));
    painter.drawEllipse(at, 8, 8);
  }
  if (view.pointer) {
    const QPointF at = frame.ToPage(*view.pointer);
    painter.setPen(QPen(kText, 1));
    painter.drawLine(at - QPointF(7, 0), at + QPointF(7, 0));
    painter.drawLine(at - QPointF(0, 7), at + QPointF(0, 7));
  }

  // Names last, each where it hides neither a marker nor another name.
  if (drawing.design) {
    const SmithPath& path = *drawing.design;
    if (path.zt_conjugate) {
      MarkerName(painter, places, frame.ToPage(path.zt_conjugate->gamma), QStringLiteral("Zt*"),
                 DesignMarkerColour());
    }
    for (std::size_t i = path.nodes.size(); i-- > 0;) {
      MarkerName(painter, places, frame.ToPage(path.nodes[i].gamma), QStringLiteral("P%1").arg(i),
                 kText);
    }
  }
  if (drawing.settings) {
    MarkerName(painter, places, frame.ToPage(drawing.settings->nodes.back().gamma),
               QStringLiteral("P4′"), SettingsColour());
  }
  painter.setFont(Font(kLabelPixels));
  for (std::size_t i = 0; i < drawing.circles.size(); ++i) {
    const SmithCircle& circle = drawing.circles[i];
    const QString text =
        QStringLiteral("ROS %1").arg(ChartFigure(circle.vswr, FromUtf8(drawing.separator)));
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    // Round the circle from its lower left, where the path seldom runs.
    for (int k = 0; k < 36; ++k) {
      const double turn = ((225.0 + (k % 2 == 0 ? 1 : -1) * 10.0 * ((k + 1) / 2)) * kPi) / 180;
      const QPointF at = frame.ToPage(
          circle.centre + QPointF(circle.radius * std::cos(turn), circle.radius * std::sin(turn)));
      const QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
      if (!places.Free(box)) continue;
      places.Take(box);
      Label(painter, box, text, kCircles);
      break;
    }
  }
  GridLabels(painter, places, frame, impedance, kAxis);
  GridLabels(painter, places, frame, admittance, kAdmittance.darker(130));
  painter.restore();

  painter.setFont(Font(kLabelPixels));
  DrawLegend(painter, layout.legend, LegendOf(drawing));
  painter.restore();
}

}  // namespace brevanto::charts
