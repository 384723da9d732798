// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Smith chart's frame and grid at a zoom: where a Γ lands on the page, and which
// circles of constant resistance and reactance (or conductance and susceptance) are
// drawn and labelled so that their lines stay apart and their figures legible at every
// zoom, from the whole chart to a few hundredths of Ro.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace brevanto::charts {

// A window of the Γ plane fitted into a square area of the page, Im Γ upwards.
class SmithFrame {
 public:
  SmithFrame(const QRectF& area, const QRectF& window);

  QPointF ToPage(const QPointF& gamma) const;
  QPointF ToGamma(const QPointF& page) const;
  // Page units for a unit of Γ.
  double Scale() const { return scale_; }
  const QRectF& Area() const { return area_; }
  // The window as fitted: the area's aspect, about the asked window's centre.
  const QRectF& Window() const { return window_; }

 private:
  QRectF area_;
  QRectF window_;
  double scale_ = 1;
};

// A figure of the chart as short as it goes ("0,05", "1,5", "50"), with the given decimal
// separator and "−" as the minus sign.
QString ChartFigure(double value, const QString& decimal_separator);

struct GridLine {
  double value = 0;                   // r or x (g or b on the admittance grid), normalised to Ro
  bool reactive = false;              // x (b) rather than r (g)
  std::vector<QPointF> gamma;         // the line inside the unit circle
  QString label;                      // its figure in the user's locale
  std::vector<QPointF> label_places;  // Γ where its figure may stand, the best first
};

// The lines of the impedance grid (or, mirrored through the centre, of the admittance
// grid) that fit the frame: coarse ones first, finer ones only where they stay at least
// `gap` page units from the lines already chosen, measured at the frame's centre.
std::vector<GridLine> GridLines(const SmithFrame& frame, bool admittance, double gap,
                                const QString& decimal_separator);

// The grid lines of the last frame asked for, kept between paints: a new band or path leaves
// the frame as it was, and working the lines out again is most of a paint. They are worked
// out again only when the frame (its area on the page, the part of the Γ plane shown), the
// grid asked for or the separator changes; the device's pixels do not enter the lines.
class GridLinesCache {
 public:
  const std::vector<GridLine>& Lines(const SmithFrame& frame, bool admittance, double gap,
                                     const QString& decimal_separator);

 private:
  struct Entry {
    bool filled = false;
    QRectF area;
    QRectF window;
    double gap = 0;
    QString separator;
    std::vector<GridLine> lines;
  };
  Entry impedance_;
  Entry admittance_;
};

}  // namespace brevanto::charts
