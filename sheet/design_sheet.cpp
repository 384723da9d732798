// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/design_sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "charts/chart_painting.h"
#include "charts/filter_chart.h"
#include "charts/return_loss_chart.h"
#include "charts/return_loss_histogram.h"
#include "charts/smith_painting.h"
#include "entry/field_names.h"
#include "formats/utf8.h"
#include "pictures/circuit_drawing.h"
#include "pictures/sans_serif_font.h"
#include "views/build_notes.h"
#include "views/field_figures.h"
#include "views/field_listing.h"
#include "views/filter_notes.h"
#include "views/filter_view.h"

namespace brevanto::sheet {

namespace {

constexpr int kDotsPerInch = 600;
constexpr double kPageWidth = 210;  // mm, A4
constexpr double kMargin = 12;      // mm
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kColumnGap = 6;  // mm
constexpr double kColumnWidth = (kContentWidth - kColumnGap) / 2;
constexpr double kLeft = kMargin;  // the two columns' left edges
constexpr double kRight = kMargin + kColumnWidth + kColumnGap;
constexpr double kRowHeight = 4.6;  // mm
// The charts are laid out as on a screen, then scaled onto the page.
const QSizeF kChartLayout(440, 460);

struct Row {
  QString name;
  QString text;
  QString unit;
};

// A result calculated from other texts than those beside it says so after its unit.
std::vector<Row> Rows(const std::vector<FigureLine>& lines) {
  std::vector<Row> rows;
  for (const FigureLine& line : lines) {
    QString unit = FromUtf8(line.unit);
    if (line.stale) unit += FromUtf8(kStaleMark);
    rows.push_back({FromUtf8(line.name), FromUtf8(line.text), unit});
  }
  return rows;
}

// Drawing in millimetres from the page's top-left corner.
class Page {
 public:
  explicit Page(QPainter& painter) : painter_(painter) {}

  static double Units(double mm) { return (mm * kDotsPerInch) / 25.4; }
  static QRectF Units(const QRectF& mm) {
    return {Units(mm.x()), Units(mm.y()), Units(mm.width()), Units(mm.height())};
  }

  // The text wrapped into the width; gives the height it took, in mm.
  double Text(double x, double y, double width, const QString& text, const QFont& font,
              int flags = Qt::AlignLeft) {
    painter_.setFont(font);
    const QRectF box = Units(QRectF(x, y, width, 1000));
    const int all = flags | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF used = painter_.boundingRect(box, all, text);
    painter_.drawText(box, all, text);
    return (used.height() * 25.4) / kDotsPerInch;
  }

  // A heading, then one row a figure: the name, the text aligned right, the unit. Gives
  // the y below the table.
  double Table(double x, double y, double width, const QString& heading,
               const std::vector<Row>& rows) {
    y += Text(x, y, width, heading, SansSerifFont(9.5, true)) + 0.8;
    const QFont font = SansSerifFont(8.5);
    const QFont bold = SansSerifFont(8.5, true);
    // The figures' column as wide as its widest text: a complex impedance stays on one line.
    const QFontMetricsF metrics(bold, painter_.device());
    double text_width = 20;
    for (const Row& row : rows) {
      text_width =
          std::max(text_width, (metrics.horizontalAdvance(row.text) * 25.4) / kDotsPerInch + 1);
    }
    // Units are short; a unit with a note after it takes the room it needs.
    const QFontMetricsF unit_metrics(font, painter_.device());
    double unit_width = 8;
    for (const Row& row : rows) {
      unit_width = std::max(unit_width,
                            (unit_metrics.horizontalAdvance(row.unit) * 25.4) / kDotsPerInch + 1);
    }
    const double name_width = width - text_width - unit_width - 2;
    bool shaded = false;
    for (const Row& row : rows) {
      if (shaded) {
        painter_.fillRect(Units(QRectF(x, y - 0.4, width, kRowHeight)), QColor(0xee, 0xee, 0xee));
      }
      shaded = !shaded;
      Text(x + 1, y, name_width, row.name, font);
      Text(x + 1 + name_width, y, text_width, row.text, bold, Qt::AlignRight);
      Text(x + 2 + name_width + text_width, y, unit_width, row.unit, font);
      y += kRowHeight;
    }
    return y;
  }

  void Rule(double y) {
    painter_.setPen(QPen(QColor(0x88, 0x88, 0x88), Units(0.2)));
    painter_.drawLine(QPointF(Units(kMargin), Units(y)),
                      QPointF(Units(kMargin + kContentWidth), Units(y)));
    painter_.setPen(Qt::black);
  }

  QPainter& painter() { return painter_; }

 private:
  QPainter& painter_;
};

// The title, the date and the model; gives the y below the rule.
double DrawTitle(Page& page, const CheckView& view, const QDate& date) {
  const double left = kMargin;
  double y = kMargin;
  page.Text(left, y, kContentWidth, QStringLiteral("Brevanto: scheda di progetto"),
            SansSerifFont(16, true));
  page.Text(left, y + 1.5, kContentWidth, SheetDate(date), SansSerifFont(10), Qt::AlignRight);
  y += 8;
  y += page.Text(left, y, kContentWidth,
                 QStringLiteral("Rete di adattamento d'uscita dello stadio finale · modello "
                                "del transistor: %1")
                     .arg(view.series ? QStringLiteral("serie") : QStringLiteral("parallelo")),
                 SansSerifFont(10));
  y += 1.5;
  page.Rule(y);
  return y + 3;
}

// Two tables side by side; gives the y below the longer.
double TablePair(Page& page, double y, std::string_view left_heading,
                 const std::vector<FigureLine>& left_lines, std::string_view right_heading,
                 const std::vector<FigureLine>& right_lines) {
  const double left_end =
      page.Table(kLeft, y, kColumnWidth, FromUtf8(left_heading), Rows(left_lines));
  const double right_end =
      page.Table(kRight, y, kColumnWidth, FromUtf8(right_heading), Rows(right_lines));
  return std::max(left_end, right_end) + 3;
}

// A table under its heading with its notes below, or, when it has no rows, the heading and
// the line that says why; gives the y below.
double TableOrGap(Page& page, double x, double y, const std::string& heading,
                  const std::vector<FigureLine>& rows, const std::string& gap,
                  std::initializer_list<std::string_view> notes) {
  if (rows.empty()) {
    y += page.Text(x, y, kColumnWidth, FromUtf8(heading), SansSerifFont(9.5, true)) + 0.8;
    return y + page.Text(x, y, kColumnWidth, FromUtf8(gap), SansSerifFont(8.5));
  }
  y = page.Table(x, y, kColumnWidth, FromUtf8(heading), Rows(rows));
  double gap_above = 0.5;
  for (const std::string_view note : notes) {
    y += page.Text(x, y + gap_above, kColumnWidth, FromUtf8(note), SansSerifFont(7.5));
    gap_above = 1;
  }
  return y;
}

// The part stress beside the harmonics, each with its note; gives the y below.
double DrawStressAndHarmonics(Page& page, double y, const CheckView& view) {
  const std::string stress_heading = view.design.po
                                         ? StressHeading(LineText(view.inputs, field::kOutputPower))
                                         : std::string(kStressHeading);
  const double stress_end =
      TableOrGap(page, kLeft, y, stress_heading, view.stress, view.stress_gap, {kC1RatingNote});
  double harmonics_end =
      page.Table(kRight, y, kColumnWidth, FromUtf8(kHarmonicsHeading), Rows(view.harmonics));
  harmonics_end += page.Text(kRight, harmonics_end + 0.5, kColumnWidth, FromUtf8(kHarmonicMeaning),
                             SansSerifFont(7.5));
  return std::max(stress_end, harmonics_end) + 3;
}

// The return loss and the Smith chart side by side, as the check window draws them; gives
// the y below.
double DrawCharts(Page& page, double y, const CheckView& view) {
  const double chart_height = (kColumnWidth * kChartLayout.height()) / kChartLayout.width();
  charts::ReturnLossChart loss;
  loss.Plot(view.design, view.band);
  charts::PaintChart(loss, kChartLayout, page.painter(),
                     Page::Units(QRectF(kLeft, y, kColumnWidth, chart_height)));
  // The Smith chart as the window opens it, zoomed onto the path.
  const charts::SmithDrawing smith = charts::SmithDrawingOf(view.design, view.band, view.separator);
  charts::SmithView zoomed;
  zoomed.window = charts::PathWindow(smith);
  charts::PaintSmithChart(page.painter(), kChartLayout,
                          Page::Units(QRectF(kRight, y, kColumnWidth, chart_height)), smith,
                          zoomed);
  return y + chart_height + 2;
}

// The band, the note on the series model and what the figures are computed from.
void DrawFootnotes(Page& page, double y, const CheckView& view) {
  const std::string separator = QLocale().decimalPoint().toStdString();
  const FrequencyStyle mhz = SweepStyle(view.report);
  const auto edge = [&](double f) {
    return FromUtf8(FigureText(std::optional(f), NumberKind::kFrequency, separator, mhz));
  };
  y += page.Text(kLeft, y, kContentWidth,
                 QStringLiteral("%1: da %2 a %3 MHz, %4 punti.")
                     .arg(FromUtf8(kBandHeading), edge(view.band.from), edge(view.band.to),
                          FromUtf8(std::to_string(view.band.points))),
                 SansSerifFont(8.5));
  if (view.series) {
    y += page.Text(kLeft, y + 1, kContentWidth, FromUtf8(kSeriesModelNote), SansSerifFont(8.5)) + 1;
  }
  // The figures above are the chain's with the filter on, and lossy with the switch on.
  if (view.filter.on) {
    y += page.Text(
             kLeft, y + 1, kContentWidth,
             FromUtf8("Verifica della catena, " +
                      (view.filter.heading.empty() ? view.filter.reason : view.filter.heading) +
                      ": il filtro a pagina 3."),
             SansSerifFont(8.5, true)) +
         1;
  }
  if (const std::string losses = LossesInResponseLine(view.design); !losses.empty()) {
    y += page.Text(kLeft, y + 1, kContentWidth, FromUtf8(losses), SansSerifFont(8.5, true)) + 1;
  }
  page.Text(kLeft, y + 1, kContentWidth, FromUtf8(kShownValuesNote), SansSerifFont(7.5));
}

void DrawPage(const CheckView& view, const QDate& date, QPainter& painter) {
  Page page(painter);
  double y = DrawTitle(page, view, date);

  // The circuit beside the inputs.
  const QSizeF natural = CircuitNaturalSize();
  const double picture_height =
      natural.width() > 0 ? (kColumnWidth * natural.height()) / natural.width() : 0;
  DrawCircuit(painter, Page::Units(QRectF(kLeft, y, kColumnWidth, picture_height)));
  const double inputs_end =
      page.Table(kRight, y, kColumnWidth, FromUtf8(kInputsHeading), Rows(view.inputs));
  y = std::max(y + picture_height, inputs_end) + 3;

  y = TablePair(page, y, kResultsHeading, view.results,
                MatchHeading(LineText(view.inputs, field::kFrequency)), view.match);
  y = DrawStressAndHarmonics(page, y, view);
  y = DrawCharts(page, y, view);
  DrawFootnotes(page, y, view);
}

// A coil's table across the page, or its heading and why it cannot be wound; gives the y
// below. The whole-turn rows say how far off a coil stays, too long for half a page.
double DrawCoil(Page& page, double y, const CoilView& coil) {
  if (!coil.reason.empty()) {
    y += page.Text(kLeft, y, kContentWidth, FromUtf8(coil.heading), SansSerifFont(9.5, true)) + 0.8;
    return y + page.Text(kLeft, y, kContentWidth, FromUtf8(coil.reason), SansSerifFont(8.5));
  }
  return page.Table(kLeft, y, kContentWidth, FromUtf8(coil.heading), Rows(coil.lines));
}

// The parts as built, on a page of their own: the first is full, and the coils' tables,
// the losses and the notes on their accuracy would not stand legibly in what it leaves.
void DrawBuildPage(const CheckView& view, const QDate& date, QPainter& painter) {
  Page page(painter);
  double y = DrawTitle(page, view, date);
  y += page.Text(kLeft, y, kContentWidth, FromUtf8(kBuildHeading), SansSerifFont(12, true)) + 2;
  const BuildView& build = view.build;
  for (const CoilView& coil : build.coils) y = DrawCoil(page, y, coil) + 3;

  const std::string heading = view.design.po
                                  ? LossesHeading(LineText(view.inputs, field::kOutputPower))
                                  : std::string(kLossesHeading);
  const double losses_end = TableOrGap(page, kLeft, y, heading, build.losses, build.losses_gap,
                                       {build.capacitors, kLossesNote});
  double warnings_end = y;
  for (const std::string& warning : build.warnings) {
    warnings_end +=
        page.Text(kRight, warnings_end, kColumnWidth, FromUtf8(warning), SansSerifFont(8.5, true)) +
        1;
  }
  y = std::max(losses_end, warnings_end) + 4;
  for (const std::string_view note :
       {kInductanceAccuracyNote, kSelfResonanceAccuracyNote, kQuAccuracyNote}) {
    y += page.Text(kLeft, y, kContentWidth, FromUtf8(note), SansSerifFont(8)) + 1.5;
  }
}

// The harmonic filter and the chain, on a page of their own when the filter is on.
void DrawFilterPage(const CheckView& view, const QDate& date, QPainter& painter) {
  const FilterView& filter = view.filter;
  Page page(painter);
  double y = DrawTitle(page, view, date);
  y += page.Text(kLeft, y, kContentWidth,
                 FromUtf8(std::string(kFilterHeading) +
                          (filter.heading.empty() ? std::string() : ", " + filter.heading)),
                 SansSerifFont(12, true)) +
       2;
  if (!filter.reason.empty()) {
    y += page.Text(kLeft, y, kContentWidth, FromUtf8(filter.reason), SansSerifFont(9.5, true)) + 3;
  } else {
    std::vector<Row> elements;
    for (const FilterElementView& e : filter.elements) {
      elements.push_back({FromUtf8(e.part) + QStringLiteral(" (ideale ") + FromUtf8(e.ideal) + ")",
                          FromUtf8(e.built), FromUtf8(e.unit)});
    }
    const double summary_end =
        page.Table(kLeft, y, kColumnWidth, QStringLiteral("Progetto"), Rows(filter.summary));
    double elements_end =
        page.Table(kRight, y, kColumnWidth, FromUtf8(kFilterElementsHeading), elements);
    for (const FilterElementView& e : filter.elements) {
      if (e.winding.empty()) continue;
      elements_end += page.Text(kRight, elements_end + 0.5, kColumnWidth,
                                FromUtf8(e.part + ": " + e.winding), SansSerifFont(7.5));
    }
    y = std::max(summary_end, elements_end) + 2;
    for (const std::string& line : filter.lines) {
      y += page.Text(kLeft, y, kContentWidth, FromUtf8(line), SansSerifFont(8.5, true)) + 0.5;
    }
    for (const std::string& warning : filter.warnings) {
      y += page.Text(kLeft, y, kContentWidth, FromUtf8(warning), SansSerifFont(8.5, true)) + 0.5;
    }

    const double chart_height = (kColumnWidth * kChartLayout.height()) / kChartLayout.width();
    charts::FilterChart chart;
    chart.Plot(view.design, view.band);
    charts::PaintChart(chart, kChartLayout, page.painter(),
                       Page::Units(QRectF(kLeft, y + 1, kColumnWidth, chart_height)));
    std::vector<Row> harmonics;
    for (const FilterHarmonicView& h : filter.harmonics) {
      harmonics.push_back({FromUtf8(h.order + ": rete " + h.match + ", filtro " + h.filter),
                           FromUtf8(h.chain), FromUtf8("dB, margine " + h.margin)});
    }
    double right =
        page.Table(kRight, y + 1, kColumnWidth, FromUtf8(kFilterHarmonicsHeading), harmonics);
    right +=
        page.Text(kRight, right + 0.5, kColumnWidth, FromUtf8(filter.limit), SansSerifFont(8.5)) +
        0.5;
    if (!filter.verdict.empty()) {
      right += page.Text(kRight, right + 0.5, kColumnWidth, FromUtf8("Verdetto: " + filter.verdict),
                         SansSerifFont(9.5, true)) +
               1;
    }
    right = page.Table(kRight, right + 1, kColumnWidth, FromUtf8(kRetunedHeading),
                       Rows(filter.retuned));
    right += page.Text(kRight, right + 0.5, kColumnWidth, FromUtf8(filter.retuned_line),
                       SansSerifFont(7.5));
    y = std::max(y + 1 + chart_height, right) + 2;
    if (!filter.parts.empty()) {
      const std::size_t half = (filter.parts.size() + 1) / 2;
      const std::vector<FigureLine> first(filter.parts.begin(),
                                          filter.parts.begin() + static_cast<long>(half));
      const std::vector<FigureLine> second(filter.parts.begin() + static_cast<long>(half),
                                           filter.parts.end());
      y = std::max(page.Table(kLeft, y, kColumnWidth, FromUtf8(kFilterPartsHeading), Rows(first)),
                   page.Table(kRight, y, kColumnWidth, QString(), Rows(second))) +
          2;
    }
  }
  const std::string losses = LossesInResponseLine(view.design);
  if (!losses.empty())
    y += page.Text(kLeft, y, kContentWidth, FromUtf8(losses), SansSerifFont(8)) + 1;
  for (const std::string_view note : filter.notes) {
    y += page.Text(kLeft, y, kContentWidth, FromUtf8(note), SansSerifFont(7.5)) + 1;
  }
}

// Lines of text one under the other; gives the y below.
double DrawLines(Page& page, double x, double y, double width,
                 const std::vector<std::string>& lines, const QFont& font) {
  for (const std::string& line : lines) {
    if (!line.empty()) y += page.Text(x, y, width, FromUtf8(line), font) + 0.6;
  }
  return y;
}

// The tuning and the spread, on a page of their own: the ranges of C1 and C2 side by side
// (or why there are none), the random builds and their histogram.
void DrawTuningPage(const CheckView& view, const QDate& date, QPainter& painter) {
  const TuningPage& tuning = *view.tuning;
  const TuningView& t = tuning.view;
  Page page(painter);
  double y = DrawTitle(page, view, date);
  y += page.Text(kLeft, y, kContentWidth, FromUtf8(kTuningHeading), SansSerifFont(12, true)) + 2;
  y = DrawLines(page, kLeft, y, kContentWidth, {t.inputs, t.grid}, SansSerifFont(8.5)) + 2;
  double below = y;
  for (std::size_t i = 0; i < t.trimmers.size(); ++i) {
    const TrimmerView& trimmer = t.trimmers[i];
    const double x = i == 0 ? kLeft : kRight;
    double end =
        y +
        page.Text(x, y, kColumnWidth, FromUtf8(std::string(trimmer.part) + ": " + trimmer.range),
                  SansSerifFont(9.5, true)) +
        0.8;
    end = DrawLines(page, x, end, kColumnWidth,
                    {trimmer.lo_at, trimmer.hi_at, trimmer.voltage, trimmer.fixed},
                    SansSerifFont(8.5));
    below = std::max(below, end);
  }
  y = below + 2;
  if (!t.no_match.empty()) {
    y = DrawLines(page, kLeft, y, kContentWidth, {t.no_match}, SansSerifFont(8.5, true)) + 2;
  }
  y = DrawLines(page, kLeft, y, kContentWidth, t.notes, SansSerifFont(8)) + 2;
  y = DrawLines(page, kLeft, y, kContentWidth, t.builds, SansSerifFont(8.5)) + 2;
  const double chart_width = kContentWidth * 0.75;
  const double chart_height = chart_width * 0.55;
  charts::ReturnLossHistogram histogram;
  histogram.Plot(tuning.return_losses, tuning.target_db, FromUtf8(tuning.target_name));
  charts::PaintChart(
      histogram, QSizeF(640, 352), page.painter(),
      Page::Units(QRectF(kLeft + (kContentWidth - chart_width) / 2, y, chart_width, chart_height)));
  page.Text(kLeft, y + chart_height + 1, kContentWidth, FromUtf8(kHistogramNote),
            SansSerifFont(7.5), Qt::AlignHCenter);
}

}  // namespace

QString SheetDate(const QDate& date) {
  return QLocale(QLocale::Italian, QLocale::Italy).toString(date, QStringLiteral("d MMMM yyyy"));
}

bool WriteDesignSheet(const CheckView& view, const QDate& date, QIODevice& device) {
  QPdfWriter writer(&device);
  writer.setResolution(kDotsPerInch);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  writer.setTitle(QStringLiteral("Brevanto: scheda di progetto"));
  writer.setCreator(QStringLiteral("Brevanto"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  DrawPage(view, date, painter);
  if (!writer.newPage()) return false;
  DrawBuildPage(view, date, painter);
  if (view.filter.on) {
    if (!writer.newPage()) return false;
    DrawFilterPage(view, date, painter);
  }
  if (view.tuning) {
    if (!writer.newPage()) return false;
    DrawTuningPage(view, date, painter);
  }
  return painter.end();
}

}  // namespace brevanto::sheet
