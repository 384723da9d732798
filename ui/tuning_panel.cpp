// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tuning_panel.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <thread>

#include "charts/return_loss_histogram.h"
#include "formats/utf8.h"
#include "ui/check_widgets.h"
#include "ui/screen_fit.h"
#include "views/tuning_view.h"

namespace brevanto::ui {

namespace {

using enum TuningInput;

// The boxes in three columns, read down each and Tab following them: the spreads; the
// grid, the margin and the trimmers; the random builds. Three columns fit the window's
// least width, their captions wrapping where they must.
struct BoxColumn {
  std::array<TuningInput, 6> inputs;
  std::size_t length;
};
constexpr std::array<BoxColumn, 3> kColumns{{
    {{kSpreadRl, kSpreadCl, kSpreadL, kSpreadRfc, kSpreadLpar}, 5},
    {{kLevels, kMargin, kTrimmerMin, kCTolerance, kTrimmerC1, kTrimmerC2}, 6},
    {{kBuilds, kSeed, kDistribution, kTarget}, 4},
}};

// A box's caption: on one line where there is room, wrapped where the window is narrow.
// (A wrapped QLabel asks for less than its line, and would wrap with room to spare.)
class Caption final : public QLabel {
 public:
  Caption(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }
  QSize sizeHint() const override {
    const int line = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 2;
    return {line, heightForWidth(line)};
  }
};

bool IsWide(TuningInput input) {
  return input == kTrimmerC1 || input == kTrimmerC2 || input == kSeed || input == kDistribution ||
         input == kBuilds;
}

QString Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += "\n";
    text += line;
  }
  return FromUtf8(text);
}

// A line that takes no room while it says nothing.
void SetLine(QLabel& label, const QString& text) {
  label.setText(text);
  label.setVisible(!text.isEmpty());
}

unsigned Threads() {
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

TuningPanel::TuningPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tuning"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Heading(FromUtf8(kTuningHeading), this));

  // Caption, box and unit in each column; the captions wrap when the width runs short.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(ScaledPixels(6, FontScale(*this)));
  QLineEdit* previous = nullptr;
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    const int column = static_cast<int>(c) * 4;
    for (std::size_t k = 0; k < kColumns[c].length; ++k) {
      const TuningInput input = kColumns[c].inputs[k];
      const BuildInputRow& row = Row(input);
      const int width = ScaledPixels(IsWide(input) ? 100 : 60, FontScale(*this));
      QLineEdit* box = InputBox(
          FromUtf8(row.key),
          FromUtf8(row.box) + (row.unit.empty() ? QString() : " [" + FromUtf8(row.unit) + "]"),
          width, this);
      box->setMinimumWidth(width);
      auto* caption = new Caption(FromUtf8(row.box), this);
      caption->setBuddy(box);
      const int grid_row = static_cast<int>(k);
      grid->addWidget(caption, grid_row, column);
      // Right-aligned, so that each unit stands by its box.
      grid->addWidget(box, grid_row, column + 1, Qt::AlignRight);
      grid->addWidget(new QLabel(FromUtf8(row.unit), this), grid_row, column + 2);
      connect(box, &QLineEdit::textEdited, this, &TuningPanel::BoxEdited);
      if (previous != nullptr) setTabOrder(previous, box);
      previous = box;
      boxes_[static_cast<std::size_t>(input)] = box;
    }
    // A gap after each column takes the room to spare, so the captions stay by their boxes.
    grid->setColumnMinimumWidth(column + 3, ScaledPixels(12, FontScale(*this)));
    grid->setColumnStretch(column + 3, 1);
  }
  outer->addLayout(grid);
  message_ = WarningParagraph(this);
  message_->setObjectName(QStringLiteral("tuningMessage"));
  message_->setAccessibleName(QStringLiteral("Messaggio sui dati della taratura"));
  outer->addWidget(message_);
  status_ = Paragraph(QString(), this);
  status_->setObjectName(QStringLiteral("tuningStatus"));
  outer->addWidget(status_);
  band_refused_ = WarningParagraph(this);
  band_refused_->setObjectName(QStringLiteral("tuningBandRefused"));
  band_refused_->setVisible(false);
  outer->addWidget(band_refused_);

  figures_ = new QWidget(this);
  auto* figures = new QVBoxLayout(figures_);
  figures->setContentsMargins(0, 0, 0, 0);
  inputs_ = Paragraph(QString(), figures_);
  grid_ = Paragraph(QString(), figures_);
  figures->addWidget(inputs_);
  figures->addWidget(grid_);
  auto* trimmers = new QHBoxLayout;
  for (std::size_t t = 0; t < trimmers_.size(); ++t) {
    auto* column = new QVBoxLayout;
    trimmer_headings_[t] = Heading(QString(), figures_);
    trimmer_headings_[t]->setWordWrap(true);  // the two side by side fit the least width
    trimmers_[t] = Paragraph(QString(), figures_);
    trimmers_[t]->setObjectName(t == 0 ? QStringLiteral("tuningC1") : QStringLiteral("tuningC2"));
    trimmers_[t]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(trimmer_headings_[t]);
    column->addWidget(trimmers_[t]);
    column->addStretch();
    trimmers->addLayout(column, 1);
  }
  figures->addLayout(trimmers);
  no_match_ = WarningParagraph(figures_);
  no_match_->setObjectName(QStringLiteral("tuningNoMatch"));
  figures->addWidget(no_match_);
  notes_ = Paragraph(QString(), figures_);
  figures->addWidget(notes_);

  auto* builds = new QHBoxLayout;
  builds_ = Paragraph(QString(), figures_);
  builds_->setObjectName(QStringLiteral("tuningBuilds"));
  builds->addWidget(builds_, 2, Qt::AlignTop);
  histogram_view_ = new QChartView(figures_);
  histogram_view_->setObjectName(QStringLiteral("tuningHistogram"));
  histogram_view_->setAccessibleName(
      QStringLiteral("Istogramma della perdita di ritorno delle costruzioni a caso"));
  histogram_view_->setRenderHint(QPainter::Antialiasing);
  const double scale = FontScale(*this);
  histogram_view_->setMinimumSize(ScaledPixels(380, scale), ScaledPixels(280, scale));
  histogram_ = new charts::ReturnLossHistogram;
  QChart* old = histogram_view_->chart();
  histogram_view_->setChart(histogram_);
  delete old;
  auto* histogram = new QVBoxLayout;
  histogram->addWidget(histogram_view_, 1);
  histogram->addWidget(Paragraph(FromUtf8(kHistogramNote), figures_));
  builds->addLayout(histogram, 3);
  figures->addLayout(builds, 1);
  outer->addWidget(figures_, 1);
  figures_->setVisible(false);

  connect(&watcher_, &QFutureWatcher<tuning::TuningFigures>::finished, this,
          &TuningPanel::Finished);
  SetTexts(InitialTuningTexts());
}

TuningPanel::~TuningPanel() {
  // The computation holds copies of its inputs only; its thread is the pool's, and it
  // must not outlive the module it runs in.
  watcher_.waitForFinished();
}

void TuningPanel::SetTexts(const TuningTexts& texts) {
  for (std::size_t i = 0; i < kTuningInputCount; ++i) boxes_[i]->setText(FromUtf8(texts[i]));
  if (ReadBoxes()) Invalidate();
  emit InputsChanged();
}

bool TuningPanel::ReadBoxes() {
  TuningTexts texts;
  for (std::size_t i = 0; i < kTuningInputCount; ++i) texts[i] = boxes_[i]->text().toStdString();
  const TuningReading reading = ReadTuningInputs(texts);
  box_message_ = reading.message;
  if (!reading.values) {
    SetLine(*message_, FromUtf8(box_message_));
    return false;
  }
  values_ = *reading.values;
  good_texts_ = texts;
  return true;
}

void TuningPanel::BoxEdited() {
  const bool good = ReadBoxes();
  emit InputsChanged();
  if (!good) return;
  emit ValuesEdited();
  Invalidate();
}

std::optional<tuning::TuningInputs> TuningPanel::Inputs() const {
  if (!box_message_.empty()) return std::nullopt;
  return values_;
}

void TuningPanel::SetDesign(const check::Design& design, const check::Band& band,
                            const std::string& separator) {
  design_ = design;
  band_ = band;
  separator_ = separator;
  Invalidate();
}

void TuningPanel::ShowNoDesign() {
  design_.reset();
  Invalidate();
}

void TuningPanel::GreyBandFigures(const QString& lines) {
  band_lines_ = lines;
  ShowBandLines();
}

void TuningPanel::ShowBandLines() {
  // The line goes with the figures it speaks of.
  const QString lines = figures_->isHidden() ? QString() : band_lines_;
  GreyRefused(*band_refused_,
              {inputs_, grid_, trimmer_headings_[0], trimmer_headings_[1], trimmers_[0],
               trimmers_[1], no_match_, notes_, builds_},
              lines);
  GreyChart(*histogram_view_, builds_->text(), lines);
}

void TuningPanel::Invalidate() {
  ++generation_;
  figures_->setVisible(false);
  ShowBandLines();
  SetLine(*status_, {});
  // A refused box says so first; the grid of the good values may be too large as well.
  const std::optional<std::string> refusal =
      design_ ? GridRefusal(*design_, band_, values_) : std::nullopt;
  SetLine(*message_, FromUtf8(!box_message_.empty() ? box_message_ : refusal.value_or("")));
  if (!design_ || refusal) return;
  if (isVisible()) Start();
}

void TuningPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!ShowsFigures() && running_ == 0 && design_ && !GridRefusal(*design_, band_, values_)) {
    Start();
  }
}

void TuningPanel::Start() {
  SetLine(*status_, QStringLiteral("Calcolo della taratura in corso…"));
  // One computation at a time: a newer generation starts when this one ends.
  if (running_ != 0) return;
  running_ = generation_;
  watcher_.setFuture(
      QtConcurrent::run([design = *design_, band = band_, inputs = values_, threads = Threads()] {
        return tuning::RunTuning(design, band, inputs, threads);
      }));
}

void TuningPanel::Finished() {
  const std::uint64_t done = running_;
  running_ = 0;
  if (done != generation_) {
    // The inputs changed meanwhile: these figures are of other inputs.
    if (isVisible() && design_ && !GridRefusal(*design_, band_, values_)) Start();
    return;
  }
  Show(watcher_.result());
}

std::optional<TuningPage> TuningPanel::Page() const {
  if (!ShowsFigures() || !shown_figures_ || !design_) return std::nullopt;
  return TuningPageOf(*design_, values_, *shown_figures_, separator_);
}

void TuningPanel::Show(const tuning::TuningFigures& figures) {
  const TuningView view = TuningViewOf(*design_, values_, figures, separator_);
  SetLine(*status_, {});
  inputs_->setText(FromUtf8(view.inputs));
  grid_->setText(FromUtf8(view.grid));
  for (std::size_t t = 0; t < trimmers_.size(); ++t) {
    const bool shown = t < view.trimmers.size();
    trimmer_headings_[t]->setVisible(shown);
    trimmers_[t]->setVisible(shown);
    if (!shown) continue;
    const TrimmerView& trimmer = view.trimmers[t];
    trimmer_headings_[t]->setText(FromUtf8(std::string(trimmer.part) + ": " + trimmer.range));
    trimmers_[t]->setText(Lines({trimmer.lo_at, trimmer.hi_at, trimmer.voltage, trimmer.fixed}));
  }
  no_match_->setVisible(!view.no_match.empty());
  no_match_->setText(FromUtf8(view.no_match));
  notes_->setVisible(!view.notes.empty());
  notes_->setText(Lines(view.notes));
  builds_->setText(Lines(view.builds));
  histogram_->Plot(figures.builds.return_losses, values_.target_db,
                   FromUtf8(TargetName(values_.target_db, separator_)));
  figures_->setVisible(true);
  ShowBandLines();
  shown_figures_ = figures;
  shown_ = generation_;
  emit FiguresShown();
}

}  // namespace brevanto::ui
