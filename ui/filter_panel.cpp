// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filter_panel.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charts/filter_chart.h"
#include "formats/utf8.h"
#include "ui/check_widgets.h"
#include "views/filter_notes.h"

namespace brevanto::ui {

namespace {

using enum FilterInputField;

// The enum value doubles as the slot in lines_, choices_ and FilterTexts, so each input must keep
// a value below kFilterInputCount.
constexpr std::size_t Index(FilterInputField input) {
  return static_cast<std::size_t>(input);
}

QColor WarningColour() {
  return QColor(0xa5, 0x1d, 0x2d);
}

// Sets WindowText alone, on a copy of the label's own palette, so the other colour roles stay as
// they were.
QLabel* Coloured(QWidget* parent, const QColor& colour) {
  QLabel* label = Paragraph(QString(), parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

// A table of texts, read and never edited, that fits its rows.
QTableWidget* TextTable(const QString& name, const QString& accessible, const QStringList& headers,
                        QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(name);
  table->setAccessibleName(accessible);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab moves on to the next control instead of stepping through the cells.
  table->setTabKeyNavigation(false);
  table->setWordWrap(true);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // With no vertical scroll bar, rows beyond the table's height could not be reached; SetRows
  // therefore calls FitRows after every fill.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return table;
}

// Replaces the whole content: clearContents deletes the old items, and the table takes ownership
// of each new one. A row must not hold more cells than the table has columns. Column 0 keeps the
// default alignment for its names, while the later columns are right-aligned.
void SetRows(QTableWidget& table, const std::vector<QStringList>& rows) {
  table.clearContents();
  table.setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList& cells = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table.setItem(r, c, item);
    }
  }
  FitRows(table);
}

// Puts a line break between lines and none at the end: {"a", "b"} gives "a\nb", and an empty list
// gives an empty string. Since the test is on the text so far, empty lines at the start add no
// break.
QString Joined(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    text += FromUtf8(line);
  }
  return text;
}

}  // namespace

FilterPanel::FilterPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("filter"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Heading(FromUtf8(kFilterHeading), this));

  on_ = new QCheckBox(FromUtf8(Row(kOn).box), this);
  on_->setObjectName(FromUtf8(Row(kOn).key));
  connect(on_, &QCheckBox::toggled, this, &FilterPanel::BoxEdited);
  outer->addWidget(on_);
  losses_ = new QCheckBox(FromUtf8(Row(kLosses).box), this);
  losses_->setObjectName(FromUtf8(Row(kLosses).key));
  losses_->hide();  // until the window puts it on its first page
  connect(losses_, &QCheckBox::toggled, this, &FilterPanel::BoxEdited);

  // Two columns of boxes: the filter's design, then its parts and the limit.
  auto* grid = new QGridLayout;
  // The order here decides each box's place in the grid, and an empty item list means a typed box
  // rather than a choice. kOn and kLosses are missing because they are the check boxes made above.
  const std::array<std::pair<FilterInputField, QStringList>, 11> boxes{{
      {kReturnLoss, {}},
      {kA2, {}},
      {kOrder, {QString::fromUtf8(kAutomaticOrder), "3", "5", "7", "9"}},
      {kSeries, {"nessuna", "E12", "E24"}},
      {kLpar, {}},
      {kQ, {}},
      {kWire, {}},
      {kFormer, {}},
      {kPitch, {}},
      {kBelow, {}},
      {kLimit, {"ITU", "USA"}},
  }};
  int row = 0;
  for (const auto& [input, items] : boxes) {
    const BuildInputRow& r = Row(input);
    QWidget* box = nullptr;
    const QString accessible = FromUtf8(FilterInputName(input)) +
                               (r.unit.empty() ? QString() : " [" + FromUtf8(r.unit) + "]");
    if (items.isEmpty()) {
      auto* line = new QLineEdit(this);
      line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      line->setMaximumWidth(80);
      // textEdited fires for the user's typing but not for setText, which is why SetTexts can fill
      // these boxes without blocking their signals.
      connect(line, &QLineEdit::textEdited, this, &FilterPanel::BoxEdited);
      lines_[Index(input)] = line;
      box = line;
    } else {
      auto* choice = new QComboBox(this);
      choice->addItems(items);
      // The limit also takes a typed number of dBc.
      choice->setEditable(input == kLimit);
      // Connected only after addItems, which already changes the current text: BoxEdited would
      // then run while message_ is still null. Unlike textEdited, this signal also fires for
      // changes made by code, so SetTexts has to block it.
      connect(choice, &QComboBox::currentTextChanged, this, &FilterPanel::BoxEdited);
      choices_[Index(input)] = choice;
      box = choice;
    }
    box->setObjectName(FromUtf8(r.key));
    // The accessible name carries the unit as well, since the visible unit is a separate label.
    box->setAccessibleName(accessible);
    auto* caption = new QLabel(FromUtf8(FilterInputName(input)), this);
    caption->setBuddy(box);
    // Each input takes three grid columns: caption, box and unit. The first six go on the left and
    // the rest on the right; kWire, at row 6, lands in grid row 0 from column 3, and kLimit, at
    // row 10, in grid row 4.
    const int column = row < 6 ? 0 : 3;
    const int grid_row = row < 6 ? row : row - 6;
    grid->addWidget(caption, grid_row, column);
    grid->addWidget(box, grid_row, column + 1);
    grid->addWidget(new QLabel(FromUtf8(r.unit), this), grid_row, column + 2);
    ++row;
  }
  // The empty column 6 takes the spare width, which keeps the boxes together on the left.
  grid->setColumnStretch(6, 1);
  outer->addLayout(grid);
  message_ = Coloured(this, WarningColour());
  message_->setObjectName(QStringLiteral("filterMessage"));
  message_->setAccessibleName(QStringLiteral("Messaggio sui dati del filtro"));
  outer->addWidget(message_);

  // Everything computed sits under this one widget, so Show can hide it in a single call while the
  // boxes above stay usable.
  results_ = new QWidget(this);
  auto* results = new QVBoxLayout(results_);
  results->setContentsMargins(0, 0, 0, 0);
  heading_ = Heading(QString(), results_);
  heading_->setObjectName(QStringLiteral("filterHeading"));
  results->addWidget(heading_);
  reason_ = Coloured(results_, WarningColour());
  reason_->setObjectName(QStringLiteral("filterReason"));
  results->addWidget(reason_);

  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  summary_ =
      FigureTable(QStringLiteral("filterSummary"), QStringLiteral("Progetto del filtro"), results_);
  left->addWidget(summary_);
  lines_text_ = Coloured(results_, WarningColour());
  lines_text_->setObjectName(QStringLiteral("filterLines"));
  left->addWidget(lines_text_);
  left->addWidget(Heading(FromUtf8(kFilterElementsHeading), results_));
  elements_ = TextTable(QStringLiteral("filterElements"), FromUtf8(kFilterElementsHeading),
                        {"Elemento", "Ideale", "Costruito", "Unità", "Avvolgimento"}, results_);
  left->addWidget(elements_);
  warnings_ = Coloured(results_, WarningColour());
  warnings_->setObjectName(QStringLiteral("filterWarnings"));
  left->addWidget(warnings_);
  left->addStretch();
  top->addLayout(left, 1);
  chart_view_ = new QChartView(results_);
  chart_view_->setObjectName(QStringLiteral("filterChart"));
  chart_view_->setAccessibleName(
      QStringLiteral("Grafico della perdita di inserzione e di ritorno del filtro"));
  chart_view_->setRenderHint(QPainter::Antialiasing);
  chart_view_->setMinimumSize(420, 320);
  // setChart hands the view's previous chart back to the caller, so the default one is remembered
  // here and deleted once it has been replaced.
  QChart* empty = chart_view_->chart();
  chart_ = new charts::FilterChart;
  chart_view_->setChart(chart_);
  delete empty;
  auto* chart = new QVBoxLayout;
  chart->addWidget(chart_view_, 1);
  band_refused_ = WarningParagraph(results_);
  band_refused_->setObjectName(QStringLiteral("filterBandRefused"));
  band_refused_->setVisible(false);
  chart->addWidget(band_refused_);
  top->addLayout(chart, 1);
  results->addLayout(top);

  auto* bottom = new QHBoxLayout;
  auto* chain = new QVBoxLayout;
  chain->addWidget(Heading(FromUtf8(kFilterHarmonicsHeading), results_));
  harmonics_ = TextTable(
      QStringLiteral("filterHarmonics"), FromUtf8(kFilterHarmonicsHeading),
      {"Armonica", "Rete [dB]", "Filtro [dB]", "Catena [dB]", "Livello [dBc]", "Margine [dB]"},
      results_);
  chain->addWidget(harmonics_);
  limit_ = Paragraph(QString(), results_);
  limit_->setObjectName(QStringLiteral("filterLimit"));
  chain->addWidget(limit_);
  verdict_ = Heading(QString(), results_);
  verdict_->setObjectName(QStringLiteral("filterVerdict"));
  verdict_->setAccessibleName(QStringLiteral("Verdetto sulle emissioni spurie"));
  chain->addWidget(verdict_);
  chain->addStretch();
  bottom->addLayout(chain, 3);
  auto* parts = new QVBoxLayout;
  parts->addWidget(Heading(FromUtf8(kFilterPartsHeading), results_));
  parts_ = FigureTable(QStringLiteral("filterParts"), FromUtf8(kFilterPartsHeading), results_);
  parts->addWidget(parts_);
  parts->addStretch();
  bottom->addLayout(parts, 2);
  auto* retuned = new QVBoxLayout;
  retuned->addWidget(Heading(FromUtf8(kRetunedHeading), results_));
  retuned_ = FigureTable(QStringLiteral("filterRetuned"), FromUtf8(kRetunedHeading), results_);
  retuned->addWidget(retuned_);
  retuned_line_ = Paragraph(QString(), results_);
  retuned->addWidget(retuned_line_);
  retuned->addStretch();
  bottom->addLayout(retuned, 2);
  results->addLayout(bottom);
  notes_ = Paragraph(QString(), results_);
  QFont small = notes_->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  notes_->setFont(small);
  results->addWidget(notes_);
  outer->addWidget(results_);
  outer->addStretch();

  // Comes last because it reaches into the boxes and message_, which must exist by now. It also
  // gives values_ its first reading.
  SetTexts(InitialFilterTexts());
}

// A slot has a line edit, a combo box or neither, so the two tests never compete. The check boxes
// belong to neither array, and their slots are filled after the loop as "1" or "0".
FilterTexts FilterPanel::Texts() const {
  FilterTexts texts;
  for (std::size_t i = 0; i < kFilterInputCount; ++i) {
    if (lines_[i] != nullptr) texts[i] = lines_[i]->text().toStdString();
    if (choices_[i] != nullptr) texts[i] = choices_[i]->currentText().toStdString();
  }
  texts[Index(kOn)] = on_->isChecked() ? "1" : "0";
  texts[Index(kLosses)] = losses_->isChecked() ? "1" : "0";
  return texts;
}

// Signals are blocked so that the set is read once, at the end, and not as a mixture of old and
// new boxes. ValuesEdited is not emitted, so a caller that needs fresh results must ask for them
// itself. Any text other than "1" clears a check box.
void FilterPanel::SetTexts(const FilterTexts& texts) {
  const QSignalBlocker block_on(on_);
  const QSignalBlocker block_losses(losses_);
  on_->setChecked(texts[Index(kOn)] == "1");
  losses_->setChecked(texts[Index(kLosses)] == "1");
  for (std::size_t i = 0; i < kFilterInputCount; ++i) {
    if (lines_[i] != nullptr) lines_[i]->setText(FromUtf8(texts[i]));
    if (choices_[i] != nullptr) {
      const QSignalBlocker block(choices_[i]);
      // A text outside the list can only go into the editable limit box. For a fixed choice it is
      // ignored: "E96" for the series would leave the current selection in place.
      const int found = choices_[i]->findText(FromUtf8(texts[i]));
      if (found >= 0) {
        choices_[i]->setCurrentIndex(found);
      } else if (choices_[i]->isEditable()) {
        choices_[i]->setEditText(FromUtf8(texts[i]));
      }
    }
  }
  ReadBoxes();
}

// values_ and good_texts_ change together and only on success, so the stored texts are always
// those that gave the stored values. The message is cleared first, so an earlier refusal does not
// outlive its correction.
bool FilterPanel::ReadBoxes() {
  const FilterTexts texts = Texts();
  const FilterReading reading = ReadFilterInputs(texts);
  message_->clear();
  if (!reading.values) {
    message_->setText(FromUtf8(reading.message));
    return false;
  }
  values_ = *reading.values;
  good_texts_ = texts;
  return true;
}

// Listeners hear only of readings that were accepted; a refused edit shows its message here and
// goes no further.
void FilterPanel::BoxEdited() {
  if (ReadBoxes()) emit ValuesEdited();
}

// isHidden tests the chart's own flag, not whether its page or window is on screen, so this also
// works while the panel is out of sight. As Show sets that flag, call this after Show to keep the
// line in step with the chart.
void FilterPanel::GreyBandFigures(const QString& lines) {
  // The line goes with the chart it speaks of.
  const QString said = chart_view_->isHidden() ? QString() : lines;
  GreyRefused(*band_refused_, {}, said);
  GreyChart(*chart_view_, QString(), said);
}

// Redraws the results from the view without touching the boxes or values_. With the filter off it
// returns early, and the hidden widgets keep their old content until the next call with the filter
// on.
void FilterPanel::Show(const CheckView& view) {
  const FilterView& f = view.filter;
  results_->setVisible(f.on);
  if (!f.on) return;
  heading_->setText(FromUtf8(std::string(kFilterHeading) +
                             (f.heading.empty() ? std::string() : ", " + f.heading)));
  reason_->setText(FromUtf8(f.reason));
  reason_->setVisible(!f.reason.empty());
  // An empty reason is the sign that a design exists. Without one the tables and the chart are
  // hidden but still filled below, so they do not hold on to an earlier design's figures.
  const bool designed = f.reason.empty();
  for (QWidget* w : std::initializer_list<QWidget*>{summary_, elements_, chart_view_, harmonics_,
                                                    parts_, retuned_}) {
    w->setVisible(designed);
  }
  Fill(*summary_, f.summary);
  lines_text_->setText(Joined(f.lines));
  lines_text_->setVisible(!f.lines.empty());
  std::vector<QStringList> elements;
  for (const FilterElementView& e : f.elements) {
    elements.push_back({FromUtf8(e.part), FromUtf8(e.ideal), FromUtf8(e.built), FromUtf8(e.unit),
                        FromUtf8(e.winding)});
  }
  SetRows(*elements_, elements);
  warnings_->setText(Joined(f.warnings));
  warnings_->setVisible(!f.warnings.empty());
  chart_->Plot(view.design, view.band);
  std::vector<QStringList> harmonics;
  for (const FilterHarmonicView& h : f.harmonics) {
    harmonics.push_back({FromUtf8(h.order), FromUtf8(h.match), FromUtf8(h.filter),
                         FromUtf8(h.chain), FromUtf8(h.level),
                         FromUtf8(h.margin) + (h.exceeds ? QStringLiteral(" oltre") : QString())});
  }
  SetRows(*harmonics_, harmonics);
  limit_->setText(FromUtf8(f.limit));
  verdict_->setText(f.verdict.empty() ? QString() : "Verdetto: " + FromUtf8(f.verdict));
  // The colour is set on every call because the label keeps the one from the previous verdict.
  QPalette palette = verdict_->palette();
  palette.setColor(QPalette::WindowText, f.within ? QColor(0x1b, 0x7a, 0x3d) : WarningColour());
  verdict_->setPalette(palette);
  Fill(*parts_, f.parts);
  // Narrows what the loop above set, so it has to stay after it: the parts table also disappears
  // when a design has no parts to list.
  parts_->setVisible(designed && !f.parts.empty());
  Fill(*retuned_, f.retuned);
  retuned_line_->setText(FromUtf8(f.retuned_line));
  QString notes;
  for (const std::string_view note : f.notes) {
    if (!notes.isEmpty()) notes += QLatin1Char('\n');
    notes += FromUtf8(note);
  }
  notes_->setText(notes);
}

}  // namespace brevanto::ui
