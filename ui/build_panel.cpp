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
#include "ui/screen_fit.h"
#include "views/build_notes.h"
#include "views/figures.h"

namespace brevanto::ui {

namespace {

// The row of boxes an input stands in: L, RFC, or the capacitors.
std::size_t RowOf(BuildInput input) {
  // A part other than L or RFC falls to the third row, which is how C1 and C2 come to share it.
  const std::string_view part = Row(input).part;
  if (part == "L") return 0;
  if (part == "RFC") return 1;
  return 2;
}

QLabel* Note(std::string_view text, QWidget* parent) {
  QLabel* label = Paragraph(FromUtf8(text), parent);
  QFont font = label->font();
  // Nine tenths of the paragraph's size: 10 pt becomes 9 pt.
  font.setPointSizeF(font.pointSizeF() * 0.9);
  label->setFont(font);
  return label;
}

}  // namespace

// The boxes come first, then the messages, whose column depends on how far the boxes reach, then
// the tables. The texts are set at the very end, because reading them writes to both boxes and
// messages.
BuildPanel::BuildPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("build"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Heading(FromUtf8(kBuildHeading), this));

  // One row of boxes a part: caption, box, unit, and at the end the row's refusal.
  auto* grid = new QGridLayout;
  const std::array<QString, 3> row_names{QStringLiteral("L"), QStringLiteral("RFC"),
                                         QStringLiteral("C1, C2")};
  // The next free column of each row, column 0 being the row's heading. An input takes three
  // columns, so after two inputs a row stands at 1 + 6 = 7.
  std::array<int, 3> columns{1, 1, 1};
  for (std::size_t r = 0; r < row_names.size(); ++r) {
    grid->addWidget(Heading(row_names[r], this), static_cast<int>(r), 0);
  }
  for (std::size_t i = 0; i < kBuildInputCount; ++i) {
    const auto input = static_cast<BuildInput>(i);
    const BuildInputRow& row = kBuildInputs[i];
    const std::size_t r = RowOf(input);
    auto* box = new QLineEdit(this);
    box->setObjectName(FromUtf8(row.key));
    box->setAccessibleName(FromUtf8(BuildInputName(input)) +
                           (row.unit.empty() ? QString() : " [" + FromUtf8(row.unit) + "]"));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaximumWidth(ScaledPixels(70, FontScale(*this)));
    auto* caption = new QLabel(FromUtf8(row.box), this);
    caption->setBuddy(box);
    const int grid_row = static_cast<int>(r);
    int& column = columns[r];
    grid->addWidget(caption, grid_row, column++);
    grid->addWidget(box, grid_row, column++);
    grid->addWidget(new QLabel(FromUtf8(row.unit), this), grid_row, column++);
    // textEdited is not emitted by setText, so texts set by the program do not come back as
    // ValuesEdited.
    connect(box, &QLineEdit::textEdited, this, &BuildPanel::BoxEdited);
    boxes_[i] = box;
  }
  // Tab goes along each row, the typed Qu last in its coil's row.
  using enum BuildInput;
  constexpr std::array kTabOrder{kWireL,     kFormerL,  kPitchL, kQuL, kWireRfc,
                                 kFormerRfc, kPitchRfc, kQuRfc,  kQC1, kQC2};
  // Each call places one box after the one before it, so the pairs must be chained from first to
  // last.
  for (std::size_t i = 1; i < kTabOrder.size(); ++i) {
    setTabOrder(boxes_[static_cast<std::size_t>(kTabOrder[i - 1])],
                boxes_[static_cast<std::size_t>(kTabOrder[i])]);
  }
  // The messages share one column past the longest row, so that they line up: with next free
  // columns 13, 13 and 7, all three go in 13. That column alone stretches, which leaves the spare
  // width to the refusals.
  int last_column = 0;
  for (const int column : columns) last_column = std::max(last_column, column);
  for (std::size_t r = 0; r < messages_.size(); ++r) {
    messages_[r] = WarningParagraph(this);
    messages_[r]->setObjectName(QStringLiteral("buildMessage%1").arg(r));
    messages_[r]->setAccessibleDescription(
        QStringLiteral("Messaggio sui dati di %1").arg(row_names[r]));
    grid->addWidget(messages_[r], static_cast<int>(r), last_column);
  }
  grid->setColumnStretch(last_column, 1);
  outer->addLayout(grid);

  // The two coils side by side, each part of one in the same row of the grid as the
  // other's, so that a long heading never moves one table below the other.
  auto* coils = new QGridLayout;
  // The index c stands for the same coil in coils_, in kCoilNames and in the view given to Show,
  // and is also its column in the grid.
  for (std::size_t c = 0; c < coils_.size(); ++c) {
    CoilTable& coil = coils_[c];
    const QString part = FromUtf8(kCoilNames[c].part);
    const QString key = FromUtf8(kCoilNames[c].key);
    coil.heading = Heading(QString(), this);
    coil.heading->setWordWrap(true);
    coil.reason = Paragraph(QString(), this);
    coil.table = FigureTable(QStringLiteral("coil_") + key, QStringLiteral("Bobina ") + part, this);
    coil.refused = WarningParagraph(this);
    coil.refused->setObjectName(QStringLiteral("refused_") + key);
    coil.warnings = WarningParagraph(this);
    coil.warnings->setObjectName(QStringLiteral("warnings_") + key);
    const int column = static_cast<int>(c);
    int row = 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{coil.heading, coil.table, coil.reason,
                                                           coil.refused, coil.warnings}) {
      coils->addWidget(widget, row++, column, Qt::AlignTop);
    }
    coils->setColumnStretch(column, 1);
  }
  // One note under both coils, whichever of them shows "—".
  whole_turns_note_ = Note(kNoWholeTurnsNote, this);
  whole_turns_note_->setObjectName(QStringLiteral("wholeTurnsNote"));
  // rowCount() is the first row below both coils, and the note spans their two columns.
  coils->addWidget(whole_turns_note_, coils->rowCount(), 0, 1, 2, Qt::AlignTop);

  // The losses under L, as wide as a coil's table whatever stands beside them.
  losses_heading_ = Heading(FromUtf8(kLossesHeading), this);
  losses_ = FigureTable(QStringLiteral("losses"), FromUtf8(kLossesHeading), this);
  losses_gap_ = Paragraph(QString(), this);
  losses_gap_->setObjectName(QStringLiteral("lossesGap"));
  losses_refused_ = WarningParagraph(this);
  losses_refused_->setObjectName(QStringLiteral("refused_losses"));
  losses_note_ = Note(kLossesNote, this);
  // Taken again after the note has been added, so the losses start below it.
  int row = coils->rowCount();
  for (QWidget* widget : std::initializer_list<QWidget*>{losses_heading_, losses_, losses_gap_,
                                                         losses_refused_, losses_note_}) {
    coils->addWidget(widget, row++, 0, Qt::AlignTop);
  }
  outer->addLayout(coils);
  for (const std::string_view note :
       {kInductanceAccuracyNote, kSelfResonanceAccuracyNote, kQuAccuracyNote}) {
    outer->addWidget(Note(note, this));
  }
  outer->addStretch();

  // The starting texts pass through the same reading as typed ones, which fills values_ and
  // good_texts_ if they are accepted.
  SetTexts(InitialBuildTexts());
}

BuildTexts BuildPanel::Texts() const {
  BuildTexts texts;
  for (std::size_t i = 0; i < kBuildInputCount; ++i) texts[i] = boxes_[i]->text().toStdString();
  return texts;
}

void BuildPanel::SetTexts(const BuildTexts& texts) {
  // All boxes are written before the one reading, so a mixture of old and new texts is never
  // judged. ValuesEdited is not emitted here.
  for (std::size_t i = 0; i < kBuildInputCount; ++i) boxes_[i]->setText(FromUtf8(texts[i]));
  ReadBoxes();
}

// The reset lines go in after SetTexts, because ReadBoxes overwrites the messages. They are not
// part of refusals_, so RefusalLines does not give them, and the next reading, such as the one
// after a keystroke, removes them.
void BuildPanel::SetKeptTexts(const BuildTexts& texts, const std::vector<BuildInput>& reset) {
  SetTexts(texts);
  for (const BuildInput input : reset) {
    QLabel* message = messages_[RowOf(input)];
    message->setText((message->text().isEmpty() ? QString() : message->text() + "\n") +
                     FromUtf8(KeptTextResetLine(input)));
  }
}

// Judges all the boxes together. The refusals are replaced at each reading, whereas values_ and
// good_texts_ change only as a pair and only when the reading yields values. While a box is
// refused they therefore still hold the last accepted set, which the figures can go on showing.
void BuildPanel::ReadBoxes() {
  const BuildTexts texts = Texts();
  const BuildReading reading = ReadBuildInputs(texts);
  refusals_ = reading.refusals;
  std::array<QString, 3> lines;
  // Cleared first because the loop below appends; without this a box would gather its refusals
  // again with each keystroke.
  for (QLineEdit* box : boxes_) box->setAccessibleDescription(QString());
  for (const BuildRefusal& refusal : refusals_) {
    QString& row = lines[RowOf(refusal.input)];
    row += (row.isEmpty() ? QString() : QStringLiteral("\n")) + FromUtf8(refusal.message);
    // A refused box says so itself, for one who does not see the line beside it.
    QLineEdit* box = boxes_[static_cast<std::size_t>(refusal.input)];
    // An input refused on two counts has both messages, one a line.
    const QString said = box->accessibleDescription();
    box->setAccessibleDescription((said.isEmpty() ? QString() : said + "\n") +
                                  FromUtf8(refusal.message));
  }
  // A row without a refusal gets an empty text, which wipes its earlier message.
  for (std::size_t r = 0; r < messages_.size(); ++r) messages_[r]->setText(lines[r]);
  if (!reading.values) return;
  values_ = *reading.values;
  good_texts_ = texts;
}

// One line a refusal, in the order of the last reading, and empty when no box was refused.
std::string BuildPanel::RefusalLines() const {
  std::string lines;
  for (const BuildRefusal& refusal : refusals_) {
    if (!lines.empty()) lines += "\n";
    lines += refusal.message;
  }
  return lines;
}

void BuildPanel::BoxEdited() {
  // Read before the signal, so that whoever handles it finds the new values and refusals.
  ReadBoxes();
  emit ValuesEdited();
}

// Fills the panel from a finished view. Each coil shows either its table or the reason it has
// none, and an empty reason is what marks a coil as wound.
void BuildPanel::Show(const BuildView& view, std::string_view po) {
  bool dashes = false;
  for (std::size_t c = 0; c < coils_.size(); ++c) {
    const CoilView& coil = view.coils[c];
    CoilTable& shown = coils_[c];
    // ShowNoDesign may have hidden it, so visibility is set again here and for the parts below,
    // not just the text.
    shown.heading->setVisible(true);
    shown.heading->setText(FromUtf8(coil.heading));
    const bool wound = coil.reason.empty();
    shown.table->setVisible(wound);
    Fill(*shown.table, coil.lines);
    shown.reason->setVisible(!wound);
    shown.reason->setText(FromUtf8(coil.reason));
    std::string warnings;
    for (const std::string& warning : coil.warnings) {
      if (!warnings.empty()) warnings += "\n";
      warnings += warning;
    }
    shown.warnings->setText(FromUtf8(warnings));
    shown.warnings->setVisible(!warnings.empty());
    // A coil counts only while its table is on show, and one such coil is enough to bring up the
    // shared note.
    dashes = dashes || (wound && !coil.whole_turns_note.empty());
  }
  whole_turns_note_->setVisible(dashes);

  // No lines of losses means they could not be given: the table and its note make way for the text
  // of the gap, and the heading stays but does without the power po.
  const bool lossy = !view.losses.empty();
  losses_heading_->setVisible(true);
  losses_->setVisible(lossy);
  Fill(*losses_, view.losses);
  losses_note_->setVisible(lossy);
  losses_gap_->setVisible(!lossy);
  losses_gap_->setText(FromUtf8(view.losses_gap));
  losses_heading_->setText(FromUtf8(lossy ? LossesHeading(po) : std::string(kLossesHeading)));
  // Left to the end, since it works on the widgets just filled and uses the refusals of the latest
  // reading.
  ShowRefusals();
}

// Hides the coils and the losses but leaves the boxes, their messages and the accuracy notes, so
// the inputs can still be edited. Show brings the headings back itself and leaves the two kinds of
// refusal line to ShowRefusals.
void BuildPanel::ShowNoDesign() {
  for (CoilTable& coil : coils_) {
    for (QWidget* widget : std::initializer_list<QWidget*>{coil.heading, coil.table, coil.reason,
                                                           coil.refused, coil.warnings}) {
      widget->setVisible(false);
    }
  }
  whole_turns_note_->setVisible(false);
  for (QWidget* widget : std::initializer_list<QWidget*>{losses_heading_, losses_, losses_gap_,
                                                         losses_refused_, losses_note_}) {
    widget->setVisible(false);
  }
}

void BuildPanel::ShowRefusals() {
  // A coil's figures come from its own boxes; the losses from every box.
  auto lines_of = [this](std::string_view part) {
    QString lines;
    for (const BuildRefusal& refusal : refusals_) {
      // An empty part takes every refusal. With one box of L refused, the line goes to L's coil
      // and to the losses but not to RFC's coil; a refused Q of C1 reaches the losses alone.
      if (!part.empty() && Row(refusal.input).part != part) continue;
      lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + FromUtf8(refusal.message);
    }
    return FiguresOfEarlierValues(lines);
  };
  for (std::size_t c = 0; c < coils_.size(); ++c) {
    // Each coil is handled with its own lines, so a refusal in one does not mark the figures of
    // the other.
    CoilTable& coil = coils_[c];
    GreyRefused(*coil.refused, {coil.heading, coil.table, coil.reason, coil.warnings},
                lines_of(kCoilNames[c].part));
  }
  GreyRefused(*losses_refused_, {losses_heading_, losses_, losses_gap_}, lines_of({}));
}

}  // namespace brevanto::ui
