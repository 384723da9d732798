// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bench_tuning.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

#include "check/match.h"
#include "check/match_path.h"
#include "formats/utf8.h"
#include "tuning/build_grid.h"
#include "ui/check_widgets.h"
#include "views/bench_tuning_texts.h"
#include "views/number_formats.h"
#include "views/tuning_inputs.h"
#include "views/typed_number.h"

namespace brevanto::ui {

namespace {

// The grid's ranges wait until the edits pause: a band typed digit by digit asks for one
// grid, not one a keystroke.
constexpr int kRangesDelayMs = 250;

// A spin box that reads and writes its number as the check's other boxes do: a point as the
// decimal separator, the whole text one number.
class BenchSpinBox final : public QDoubleSpinBox {
 public:
  BenchSpinBox(const QString& name, const QString& accessible, int decimals, double step,
               QWidget* parent)
      : QDoubleSpinBox(parent) {
    setObjectName(name);
    setAccessibleName(accessible);
    setDecimals(decimals);
    setSingleStep(step);  // Page Up and Page Down take ten steps
    setKeyboardTracking(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(false);
  }

 protected:
  QString textFromValue(double value) const override {
    // The separator is fixed as a point, where the base class would follow the widget's locale.
    return FromUtf8(FixedNumber(value, decimals(), "."));
  }
  double valueFromText(const QString& text) const override {
    const TypedReading reading = ReadTypedNumber(text.trimmed().toStdString());
    // A text that cannot be read gives back the present value, so a half-typed number does not
    // move the setting.
    return reading.value ? *reading.value : value();
  }
  QValidator::State validate(QString& text, int&) const override {
    const TypedReading reading = ReadTypedNumber(text.trimmed().toStdString());
    // Intermediate, not Invalid: Qt drops a keystroke that makes the text Invalid. A typed "0" is
    // below the factor boxes' least 0.01, yet it must be let through on the way to 0.95.
    if (!reading.value) return QValidator::Intermediate;
    return *reading.value >= minimum() && *reading.value <= maximum() ? QValidator::Acceptable
                                                                      : QValidator::Intermediate;
  }
};

// An absent range admits any value, and both ends count as inside: with 2 to 20 pF, 20 passes and
// 20.01 does not.
bool Inside(double value, const std::optional<tuning::CapacitanceRange>& range) {
  return !range || (value >= range->from && value <= range->to);
}

}  // namespace

BenchTuning::BenchTuning(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("benchTuning"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(Heading(QStringLiteral("Regolazione al banco"), this));

  auto* boxes = new QFormLayout;
  c1_ = new BenchSpinBox(QStringLiteral("c1Set"), QStringLiteral("C1 regolato [pF]"), 2, 0.1, this);
  c2_ = new BenchSpinBox(QStringLiteral("c2Set"), QStringLiteral("C2 regolato [pF]"), 2, 0.1, this);
  rl_ = new BenchSpinBox(QStringLiteral("rlFactor"),
                         QStringLiteral("RL ×, fattore di RL del transistor"), 2, 0.01, this);
  cl_ = new BenchSpinBox(QStringLiteral("clFactor"),
                         QStringLiteral("CL ×, fattore di CL del transistor"), 2, 0.01, this);
  // The range lifts a box's starting 0 to 0.01; the first SetDesign then puts the design's
  // capacitance there.
  for (QDoubleSpinBox* box : {c1_, c2_}) box->setRange(0.01, 100000);
  for (QDoubleSpinBox* box : {rl_, cl_}) {
    box->setRange(0.01, 10);
    box->setValue(1);
  }
  boxes->addRow(QStringLiteral("C&1 regolato [pF]"), c1_);
  boxes->addRow(QStringLiteral("C&2 regolato [pF]"), c2_);
  boxes->addRow(QStringLiteral("R&L ×"), rl_);
  // This label is made by hand because SetDesign rewrites it for the series model. The buddy is
  // what lets the mnemonic of "&XL ×" reach the box.
  cl_label_ = new QLabel(QStringLiteral("CL ×"), this);
  cl_label_->setBuddy(cl_);
  boxes->addRow(cl_label_, cl_);
  outer->addLayout(boxes);

  match_ = Paragraph(QString(), this);
  match_->setObjectName(QStringLiteral("tuningMatch"));
  exact_line_ = Paragraph(QString(), this);
  exact_line_->setObjectName(QStringLiteral("tuningExact"));
  outside_ = WarningParagraph(this);
  outside_->setObjectName(QStringLiteral("tuningOutside"));
  outer->addWidget(match_);
  outer->addWidget(exact_line_);
  outer->addWidget(outside_);

  use_exact_ = new QPushButton(QStringLiteral("&Usa C1* e C2*"), this);
  use_exact_->setObjectName(QStringLiteral("useExact"));
  // In a dialog, Enter typed in a box could otherwise press an auto-default button and replace the
  // settings.
  use_exact_->setAutoDefault(false);
  auto* reset = new QPushButton(QStringLiteral("Ripristi&na il progetto"), this);
  reset->setObjectName(QStringLiteral("resetTuning"));
  reset->setAutoDefault(false);
  outer->addWidget(use_exact_);
  outer->addWidget(reset);
  outer->addStretch();

  ranges_timer_ = new QTimer(this);
  // Starting a running timer begins its wait anew, so changes at 0, 100 and 200 ms lead to one
  // grid, at 450 ms.
  ranges_timer_->setSingleShot(true);
  ranges_timer_->setInterval(kRangesDelayMs);
  connect(ranges_timer_, &QTimer::timeout, this, &BenchTuning::ComputeRanges);
  // Connected after the boxes have their ranges and starting values, and ShowFigures returns at
  // once until a design is held, so building the panel announces nothing.
  for (QDoubleSpinBox* box : {c1_, c2_, rl_, cl_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &BenchTuning::ShowFigures);
  }
  connect(use_exact_, &QPushButton::clicked, this, &BenchTuning::UseExact);
  connect(reset, &QPushButton::clicked, this, &BenchTuning::Reset);
}

void BenchTuning::SetDesign(const check::Design& design, const check::Band& band,
                            std::string_view separator) {
  // Compared before design_ is overwritten. The first design counts as new because held_ is still
  // false, which makes Reset load its values into the boxes.
  const bool same = held_ && check::SamePath(design_, design);
  design_ = design;
  band_ = band;
  separator_ = std::string(separator);
  held_ = true;
  cl_label_->setText(design.transistor.model == TransistorModel::SeriesModel
                         ? QStringLiteral("&XL ×")
                         : QStringLiteral("CL ×"));
  cl_->setAccessibleName(design.transistor.model == TransistorModel::SeriesModel
                             ? QStringLiteral("XL ×, fattore di XL del transistor")
                             : QStringLiteral("CL ×, fattore di CL del transistor"));
  // These ranges belong to the design and band before. Until the timer fires there is no range, so
  // no setting is reported as outside one.
  c1_range_.reset();
  c2_range_.reset();
  ranges_timer_->start();
  if (!same) {
    Reset();  // shows the figures
    return;
  }
  ShowFigures();
}

void BenchTuning::SetInputs(const std::optional<tuning::TuningInputs>& inputs) {
  inputs_ = inputs;
  // The ranges of the inputs before go at once; the new ones come when the edits pause.
  c1_range_.reset();
  c2_range_.reset();
  // Inputs that come before any design are only stored; SetDesign starts the timer later.
  if (!held_) return;
  ranges_timer_->start();
  ShowFigures();
}

std::optional<check::Design> BenchTuning::Settings() const {
  if (!held_) return std::nullopt;
  // One box moved is enough to make a design of its own, for instance RL × at 1.01 with the other
  // three untouched.
  if (c1_->value() == design_.c1 && c2_->value() == design_.c2 && rl_->value() == 1 &&
      cl_->value() == 1) {
    return std::nullopt;
  }
  tuning::BuildFactors factors;
  factors.rl = rl_->value();
  factors.cl = cl_->value();
  // The factors are applied to the design first. C1 and C2 are then written over the result, since
  // the boxes hold them as capacitances in pF and not as factors.
  check::Design set = tuning::BuildDesign(design_, factors);
  set.c1 = c1_->value();
  set.c2 = c2_->value();
  return set;
}

void BenchTuning::ComputeRanges() {
  // A direct call also cancels the pending one, which would run the same grid a second time.
  ranges_timer_->stop();
  c1_range_.reset();
  c2_range_.reset();
  // With the inputs refused both ranges stay empty, and the redraw takes away a warning drawn from
  // the earlier ones.
  if (!held_ || !inputs_) {
    ShowFigures();
    return;
  }
  // The trimmers one has stand for the computed ranges.
  c1_range_ = inputs_->c1_trimmer;
  c2_range_ = inputs_->c2_trimmer;
  // A grid the tuning page refuses as too large is not run here either.
  if ((!c1_range_ || !c2_range_) && !GridRefusal(design_, band_, *inputs_)) {
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1;
    // 16 becomes 4. RunGrid returns its figures directly, so this call lasts as long as the grid
    // does.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    const tuning::GridFigures grid = tuning::RunGrid(design_, band_, *inputs_, threads);
    // With one trimmer typed the grid still runs for the other, and the typed range is kept. A
    // range the grid does not have stays absent, which Inside takes as no limit.
    if (!c1_range_ && grid.c1)
      c1_range_ = tuning::CapacitanceRange{grid.c1->from_pf, grid.c1->to_pf};
    if (!c2_range_ && grid.c2)
      c2_range_ = tuning::CapacitanceRange{grid.c2->from_pf, grid.c2->to_pf};
  }
  ShowFigures();
}

void BenchTuning::Reset() {
  // All four boxes are silenced while they change. Otherwise each setValue could redraw and emit
  // SettingsChanged for a mixture of old and new settings.
  for (QDoubleSpinBox* box : {c1_, c2_, rl_, cl_}) box->blockSignals(true);
  c1_->setValue(design_.c1);
  c2_->setValue(design_.c2);
  rl_->setValue(1);
  cl_->setValue(1);
  for (QDoubleSpinBox* box : {c1_, c2_, rl_, cl_}) box->blockSignals(false);
  // Called by hand because the boxes were silent; it also redraws for a new design whose values
  // happen to equal the old ones.
  ShowFigures();
}

void BenchTuning::UseExact() {
  // exact_ is empty until ShowFigures has run with a design, and without a match there is no pair
  // to take over.
  if (!exact_ || !exact_->Matched()) return;
  c1_->blockSignals(true);
  // The box rounds to its two decimals, so a C1* of 12.3456 pF is set as 12.35.
  c1_->setValue(exact_->c1);
  c1_->blockSignals(false);
  c2_->setValue(exact_->c2);  // one redraw for both
}

// Redraws everything from the boxes, the held design and the ranges. It also renews exact_, which
// UseExact relies on, and emits SettingsChanged last, so that listeners find the panel already up
// to date. The signal goes out after a change of ranges too, not just after one of the settings.
void BenchTuning::ShowFigures() {
  if (!held_) return;
  const std::optional<check::Design> settings = Settings();
  // Settings() gives nothing while the boxes hold the design's values; the design itself is then
  // the one to match.
  const check::Design& set = settings ? *settings : design_;
  match_->setText(FromUtf8(SettingsMatchLine(check::MatchAt(set, set.f), separator_)));
  // TuneExactly is given the transistor's factors but not the C1 and C2 set in the boxes, so
  // turning either capacitor leaves the exact pair as it was.
  tuning::BuildFactors factors;
  factors.rl = rl_->value();
  factors.cl = cl_->value();
  exact_ = tuning::TuneExactly(design_, factors, design_.f);
  exact_line_->setText(FromUtf8(ExactTuningLine(*exact_, design_.ro, separator_)));
  use_exact_->setEnabled(exact_->Matched());

  std::string outside;
  // These tell OutsideRangeLine whether the range was typed or computed over the grid.
  const bool typed1 = inputs_ && inputs_->c1_trimmer;
  const bool typed2 = inputs_ && inputs_->c2_trimmer;
  if (!Inside(c1_->value(), c1_range_)) {
    // Reading c1_range_ needs no test here: Inside is true for an absent range, so this branch has
    // one. The same holds for C2 below.
    outside = OutsideRangeLine("C1 regolato", c1_->value(), c1_range_->from, c1_range_->to, typed1,
                               separator_);
  }
  if (!Inside(c2_->value(), c2_range_)) {
    if (!outside.empty()) outside += "\n";
    outside += OutsideRangeLine("C2 regolato", c2_->value(), c2_range_->from, c2_range_->to, typed2,
                                separator_);
  }
  outside_->setText(FromUtf8(outside));
  outside_->setVisible(!outside.empty());
  // The verdict is put on the box as well, for someone who hears the box and not the warning under
  // it. An empty description removes the one set before.
  c1_->setAccessibleDescription(Inside(c1_->value(), c1_range_)
                                    ? QString()
                                    : QStringLiteral("fuori dalla portata del compensatore"));
  c2_->setAccessibleDescription(Inside(c2_->value(), c2_range_)
                                    ? QString()
                                    : QStringLiteral("fuori dalla portata del compensatore"));
  emit SettingsChanged();
}

}  // namespace brevanto::ui
