// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/build_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "formats/utf8.h"
#include "ui/check_widgets.h"
#include "views/build_notes.h"
#include "views/figures.h"

namespace brevanto::ui {

namespace {

// The row of boxes an input stands in: L, RFC, or the capacitors.
std::size_t RowOf(BuildInput input) {
  const std::string_view part = Row(input).part;
  if (part == "L") return 0;
  if (part == "RFC") return 1;
  return 2;
}

QLabel* Note(std::string_view text, QWidget* parent) {
  QLabel* label = Paragraph(FromUtf8(text), parent);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * 0.9);
  label->setFont(font);
  return label;
}

}  // namespace

BuildPanel::BuildPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("build"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Heading(FromUtf8(kBuildHeading), this));

  // One row of boxes a part: caption, box, unit, and at the end the row's refusal.
  auto* grid = new QGridLayout;
  const std::array<QString, 3> row_names{QStringLiteral("L"), QStringLiteral("RFC"),
                                         QStringLiteral("C1, C2")};
  std::array<int, 3> columns{1, 1, 1};
  for (std::size_t r = 0; r < row_names.size(); ++r) {
    grid->addWidget(Heading(row_names[r], this), static_cast<int>(r), 0);
  }
  for (std::size_t i = 0; i < kBuildInputCount; ++i) {
    const auto input = static_cast<BuildInput>(i);
    const BuildInputRow& row = kBuildInputs[i];
    const std::size_t r = RowOf(input);
    QLineEdit* box = InputBox(FromUtf8(row.key),
                              FromUtf8(BuildInputName(input)) +
                                  (row.unit.empty() ? QString() : " [" + FromUtf8(row.unit) + "]"),
                              70, this);
    auto* caption = new QLabel(FromUtf8(row.box), this);
    caption->setBuddy(box);
    const int grid_row = static_cast<int>(r);
    int& column = columns[r];
    grid->addWidget(caption, grid_row, column++);
    grid->addWidget(box, grid_row, column++);
    grid->addWidget(new QLabel(FromUtf8(row.unit), this), grid_row, column++);
    connect(box, &QLineEdit::textEdited, this, &BuildPanel::BoxEdited);
    boxes_[i] = box;
  }
  // Tab goes along each row, the typed Qu last in its coil's row.
  using enum BuildInput;
  constexpr std::array kTabOrder{kWireL,     kFormerL,  kPitchL, kQuL, kWireRfc,
                                 kFormerRfc, kPitchRfc, kQuRfc,  kQC1, kQC2};
  for (std::size_t i = 1; i < kTabOrder.size(); ++i) {
    setTabOrder(boxes_[static_cast<std::size_t>(kTabOrder[i - 1])],
                boxes_[static_cast<std::size_t>(kTabOrder[i])]);
  }
  int last_column = 0;
  for (const int column : columns) last_column = std::max(last_column, column);
  for (std::size_t r = 0; r < messages_.size(); ++r) {
    messages_[r] = WarningParagraph(this);
    messages_[r]->setObjectName(QStringLiteral("buildMessage%1").arg(r));
    messages_[r]->setAccessibleName(QStringLiteral("Messaggio sui dati di %1").arg(row_names[r]));
    grid->addWidget(messages_[r], static_cast<int>(r), last_column);
  }
  grid->setColumnStretch(last_column, 1);
  outer->addLayout(grid);

  auto* tables = new QHBoxLayout;
  for (std::size_t c = 0; c < coils_.size(); ++c) {
    CoilTable& coil = coils_[c];
    const QString part = FromUtf8(kCoilNames[c].part);
    coil.heading = Heading(QString(), this);
    coil.heading->setWordWrap(true);
    coil.reason = Paragraph(QString(), this);
    coil.table = FigureTable(QStringLiteral("coil_") + FromUtf8(kCoilNames[c].key),
                             QStringLiteral("Bobina ") + part, this);
    auto* column = new QVBoxLayout;
    column->addWidget(coil.heading);
    column->addWidget(coil.table);
    column->addWidget(coil.reason);
    column->addStretch();
    tables->addLayout(column, 1);
  }
  outer->addLayout(tables);

  // The losses beside the warnings on the coils.
  losses_heading_ = Heading(FromUtf8(kLossesHeading), this);
  losses_ = FigureTable(QStringLiteral("losses"), FromUtf8(kLossesHeading), this);
  losses_gap_ = Paragraph(QString(), this);
  losses_gap_->setObjectName(QStringLiteral("lossesGap"));
  losses_note_ = Note(kLossesNote, this);
  auto* losses = new QVBoxLayout;
  losses->addWidget(losses_heading_);
  losses->addWidget(losses_);
  losses->addWidget(losses_gap_);
  losses->addWidget(losses_note_);
  losses->addStretch();
  warnings_ = WarningParagraph(this);
  warnings_->setObjectName(QStringLiteral("coilWarnings"));
  warnings_->setAccessibleName(QStringLiteral("Avvertenze sulle bobine"));
  auto* below = new QHBoxLayout;
  below->addLayout(losses, 1);
  below->addWidget(warnings_, 1, Qt::AlignTop);
  outer->addLayout(below);
  for (const std::string_view note :
       {kInductanceAccuracyNote, kSelfResonanceAccuracyNote, kQuAccuracyNote}) {
    outer->addWidget(Note(note, this));
  }
  outer->addStretch();

  SetTexts(InitialBuildTexts());
}

BuildTexts BuildPanel::Texts() const {
  BuildTexts texts;
  for (std::size_t i = 0; i < kBuildInputCount; ++i) texts[i] = boxes_[i]->text().toStdString();
  return texts;
}

void BuildPanel::SetTexts(const BuildTexts& texts) {
  for (std::size_t i = 0; i < kBuildInputCount; ++i) boxes_[i]->setText(FromUtf8(texts[i]));
  ReadBoxes();
}

bool BuildPanel::ReadBoxes() {
  const BuildTexts texts = Texts();
  const BuildReading reading = ReadBuildInputs(texts);
  for (QLabel* message : messages_) message->clear();
  if (!reading.values) {
    messages_[RowOf(reading.refused)]->setText(FromUtf8(reading.message));
    return false;
  }
  values_ = *reading.values;
  good_texts_ = texts;
  return true;
}

void BuildPanel::BoxEdited() {
  if (ReadBoxes()) emit ValuesEdited();
}

void BuildPanel::Show(const BuildView& view, std::string_view po) {
  for (std::size_t c = 0; c < coils_.size(); ++c) {
    const CoilView& coil = view.coils[c];
    CoilTable& shown = coils_[c];
    shown.heading->setText(FromUtf8(coil.heading));
    const bool wound = coil.reason.empty();
    shown.table->setVisible(wound);
    Fill(*shown.table, coil.lines);
    shown.reason->setVisible(!wound);
    shown.reason->setText(FromUtf8(coil.reason));
  }
  std::string warnings;
  for (const std::string& warning : view.warnings) {
    if (!warnings.empty()) warnings += "\n";
    warnings += warning;
  }
  warnings_->setText(FromUtf8(warnings));
  warnings_->setVisible(!warnings.empty());

  const bool lossy = !view.losses.empty();
  losses_->setVisible(lossy);
  Fill(*losses_, view.losses);
  losses_note_->setVisible(lossy);
  losses_gap_->setVisible(!lossy);
  losses_gap_->setText(FromUtf8(view.losses_gap));
  losses_heading_->setText(FromUtf8(lossy ? LossesHeading(po) : std::string(kLossesHeading)));
}

}  // namespace brevanto::ui
