// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/smith_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "charts/smith_chart.h"
#include "ui/bench_tuning.h"
#include "ui/screen_fit.h"

namespace brevanto::ui {

namespace {

// Sets the chart beside a scrolling column of controls and passes changes between them by signals.
// The column's buttons and the bench tuning drive the chart; the chart sends back its reading and
// its zoom state. Plot supplies the design to both chart and tuning. SetSpread keeps the latest
// inputs, which the spread's check box reads whenever it is toggled.
const QString kReadingHint =
    QStringLiteral("Puntare la carta, o darle il fuoco e usare le frecce, per leggere P0 … P4.");

const QString kSpreadTip = QStringLiteral(
    "Zt* a f dei transistor della griglia: RL e CL (o XL) a ciascun livello dello scarto");
const QString kSpreadRefusedTip =
    QStringLiteral("Un dato della pagina Taratura e tolleranze è rifiutato");

}  // namespace

SmithPanel::SmithPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("smithPanel"));
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  chart_ = new charts::SmithChart(this);
  // The chart takes the width left over, as the column's is fixed.
  outer->addWidget(chart_, 1);

  // The column beside the chart scrolls when the window is too low for all of it.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("smithSide"));
  scroll->setAccessibleName(QStringLiteral("Comandi della carta di Smith e regolazione al banco"));
  // Its boxes and buttons take the focus, and the area scrolls to them.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // 210 pixels at 96 dots per inch; with fonts at 144 the scale is 1.5 and the column 315 wide.
  scroll->setFixedWidth(ScaledPixels(210, FontScale(*this)));
  auto* side = new QWidget(scroll);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  whole_ = new QPushButton(QStringLiteral("Carta &intera"), side);
  whole_->setObjectName(QStringLiteral("smithWhole"));
  whole_->setCheckable(true);
  whole_->setAutoDefault(false);
  whole_->setToolTip(
      QStringLiteral("La carta intera, o lo zoom sul percorso (anche con la rotella)"));
  admittance_ = new QCheckBox(QStringLiteral("Griglia delle a&mmettenze"), side);
  admittance_->setObjectName(QStringLiteral("smithAdmittance"));
  spread_ = new QCheckBox(QStringLiteral("Transistor dello scart&o"), side);
  spread_->setObjectName(QStringLiteral("smithSpread"));
  spread_->setToolTip(kSpreadTip);
  reading_ = new QLabel(kReadingHint, side);
  reading_->setObjectName(QStringLiteral("smithReading"));
  reading_->setAccessibleName(QStringLiteral("Lettura sulla carta di Smith"));
  reading_->setAccessibleDescription(kReadingHint);
  reading_->setWordWrap(true);
  reading_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Must come after the interaction flags: setting those gives the label a click-only focus
  // policy, and Tab would pass it by.
  reading_->setFocusPolicy(Qt::TabFocus);
  reading_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  reading_->setMargin(4);
  // Room for five lines from the start, so a shorter reading doesn't move the tuning below it.
  reading_->setMinimumHeight(reading_->fontMetrics().lineSpacing() * 5);
  reading_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  tuning_ = new BenchTuning(side);
  column->addWidget(whole_);
  column->addWidget(admittance_);
  column->addWidget(spread_);
  column->addWidget(reading_);
  column->addWidget(tuning_, 1);
  scroll->setWidget(side);
  outer->addWidget(scroll);

  connect(whole_, &QPushButton::toggled, chart_, &charts::SmithChart::ShowWhole);
  connect(chart_, &charts::SmithChart::WholeChanged, whole_, [this](bool whole) {
    // The button only mirrors a change the chart has already made; unblocked, its toggled signal
    // would call ShowWhole again.
    const QSignalBlocker quiet(whole_);
    whole_->setChecked(whole);
  });
  connect(admittance_, &QCheckBox::toggled, chart_, &charts::SmithChart::ShowAdmittance);
  connect(spread_, &QCheckBox::toggled, this, [this](bool shown) {
    // Without inputs the first argument is false, and the default TuningInputs merely fills the
    // second.
    chart_->ShowSpread(shown && inputs_, inputs_.value_or(tuning::TuningInputs{}));
  });
  connect(tuning_, &BenchTuning::SettingsChanged, this,
          [this] { chart_->ShowSettings(tuning_->Settings()); });
  connect(chart_, &charts::SmithChart::ReadingChanged, reading_, [this](const QString& text) {
    // An empty text means there is no reading, so the hint returns.
    reading_->setText(text.isEmpty() ? kReadingHint : text);
    // Named as what it is, with the reading itself as its description.
    reading_->setAccessibleDescription(reading_->text());
  });
}

// Both get the same design, band and separator in one call, since the tuning's settings are drawn
// on this chart.
void SmithPanel::Plot(const check::Design& design, const check::Band& band,
                      std::string_view separator) {
  chart_->Plot(design, band, separator);
  tuning_->SetDesign(design, band, separator);
}

void SmithPanel::SetSpread(const std::optional<tuning::TuningInputs>& inputs) {
  inputs_ = inputs;
  // A refused box leaves no spread to draw: the dots of other inputs would mislead.
  spread_->setEnabled(inputs_.has_value());
  spread_->setToolTip(inputs_ ? kSpreadTip : kSpreadRefusedTip);
  // Disabling the box neither unticks it nor emits toggled, so the chart is told here. A ticked
  // box draws nothing while the inputs are refused, and the transistors come back with the next
  // accepted inputs without another click.
  chart_->ShowSpread(spread_->isChecked() && inputs_, inputs_.value_or(tuning::TuningInputs{}));
  tuning_->SetInputs(inputs_);
}

}  // namespace brevanto::ui
