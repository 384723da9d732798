// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_widgets.h"

#include <QGraphicsColorizeEffect>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "formats/utf8.h"
#include "views/build_notes.h"
#include "views/field_listing.h"

namespace brevanto::ui {

// Builds the labels, input boxes and figure tables of the check's panels, and greys figures and
// charts while a box is refused. FigureTable makes an empty table, Fill puts the lines in, and
// FitRows sets the height that shows every row, since the vertical scroll bar is off. GreyRefused
// and GreyChart read an empty `lines` as "the figures are current" and then lift the grey, so the
// same call serves both ways.
QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* Paragraph(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Left to itself, a QLabel guesses the format and would take a text with tags in it for rich
  // text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

QLabel* WarningParagraph(QWidget* parent) {
  QLabel* label = Paragraph(QString(), parent);
  QPalette palette = label->palette();
  // Red while current; greyed with the figures it speaks of, as they are.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, QColor(0xa5, 0x1d, 0x2d));
  }
  label->setPalette(palette);
  return label;
}

QLineEdit* InputBox(const QString& key, const QString& accessible, int width, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(key);
  box->setAccessibleName(accessible);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setMaximumWidth(width);
  return box;
}

// Empty stays empty, without the introductory line, because the greying functions take any text at
// all as a refusal.
QString FiguresOfEarlierValues(const QString& lines) {
  return lines.isEmpty() ? lines : FromUtf8(kFiguresOfEarlierValues) + "\n" + lines;
}

void GreyRefused(QLabel& refused, std::initializer_list<QWidget*> figures, const QString& lines) {
  refused.setText(lines);
  refused.setVisible(!lines.isEmpty());
  for (QWidget* figure : figures) {
    figure->setEnabled(lines.isEmpty());
    // The reason goes to screen readers with each greyed figure, and empty lines clear it again.
    figure->setAccessibleDescription(lines);
  }
}

void GreyChart(QWidget& chart, const QString& summary, const QString& lines) {
  const bool current = lines.isEmpty();
  chart.setEnabled(current);
  // In the first case at least one of the two is empty, so joining them gives the other alone.
  // With both present the refusal comes first: lines "A" and summary "B" give "A", a line break,
  // then "B".
  chart.setAccessibleDescription(current || summary.isEmpty() ? summary + lines
                                                              : lines + "\n" + summary);
  if (current) {
    // The widget owns its effect, so setting null also deletes the grey one. The test below keeps
    // an effect already in place when refusals follow one another.
    chart.setGraphicsEffect(nullptr);
  } else if (chart.graphicsEffect() == nullptr) {
    // A disabled widget greys its text through the palette; a chart's traces and grid keep
    // their own colours, so the whole drawing is turned to light greys instead.
    auto* grey = new QGraphicsColorizeEffect(&chart);
    grey->setColor(QColor(0x80, 0x80, 0x80));
    chart.setGraphicsEffect(grey);
  }
}

void FitRows(QTableWidget& table) {
  // Row heights depend on how the names wrap at the present column widths, so they are settled
  // before being added up. A header of 24, a frame of 1 and three rows of 20 give 24 + 2 + 60 =
  // 86.
  table.resizeRowsToContents();
  int height = table.horizontalHeader()->height() + 2 * table.frameWidth();
  for (int row = 0; row < table.rowCount(); ++row) height += table.rowHeight(row);
  table.setFixedHeight(height);
}

// Figures are read, never edited; the keyboard still moves through them. A name too long
// for a narrow window goes on to a second line rather than being cut.
QTableWidget* FigureTable(const QString& name, const QString& accessible, QWidget* parent) {
  auto* table = new QTableWidget(0, 3, parent);
  table->setObjectName(name);
  table->setAccessibleName(accessible);
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Grandezza"), QStringLiteral("Valore"), QStringLiteral("Unità")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab moves on to the next widget instead of going through the cells; the arrow keys still do
  // that.
  table->setTabKeyNavigation(false);
  table->setWordWrap(true);
  table->setTextElideMode(Qt::ElideNone);
  // A new column width changes the wrapping, and so the height. The call is queued so that it runs
  // after the header has finished laying out its sections, not in the middle of it.
  QObject::connect(
      table->horizontalHeader(), &QHeaderView::sectionResized, table, [table] { FitRows(*table); },
      Qt::QueuedConnection);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

void Fill(QTableWidget& table, std::span<const FigureLine> lines) {
  // Deletes the old items but keeps the header labels; the table owns the new items set below.
  table.clearContents();
  table.setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < table.rowCount(); ++row) {
    const FigureLine& line = lines[static_cast<std::size_t>(row)];
    auto* value = new QTableWidgetItem(FromUtf8(line.text));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    table.setItem(row, 0, new QTableWidgetItem(FromUtf8(line.name)));
    table.setItem(row, 1, value);
    // A figure the main window shows with other values says so after its unit.
    table.setItem(row, 2,
                  new QTableWidgetItem(FromUtf8(line.unit) +
                                       (line.stale ? FromUtf8(kStaleMark) : QString())));
  }
  // New texts can wrap differently without any column changing width, so the resize connection
  // alone would not be enough.
  FitRows(table);
}

}  // namespace brevanto::ui
