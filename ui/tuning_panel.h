// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Taratura e tolleranze" in the check window: the boxes of the tuning's inputs, the range
// C1 and C2 must cover over the grid of builds (or why there is none), and how the random
// builds reach the match, with a histogram of their return loss as built.
//
// The figures can take longer than a keystroke may (a grid of a million builds), so they
// are computed on another thread, and only while the page is shown. Whatever changes the
// design, the band or a box hides the figures at once; figures come back only for the
// inputs they were computed from.
#include <QFutureWatcher>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "check/design.h"
#include "tuning/tuning_figures.h"
#include "views/tuning_inputs.h"
#include "views/tuning_view.h"

class QChartView;
class QLabel;
class QLineEdit;

namespace brevanto::charts {
class ReturnLossHistogram;
}  // namespace brevanto::charts

namespace brevanto::ui {

class TuningPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit TuningPanel(QWidget* parent = nullptr);
  ~TuningPanel() override;

  // The texts of the last good values: what is kept for the next run.
  const TuningTexts& GoodTexts() const { return good_texts_; }
  // Puts the texts into the boxes and reads them, as if typed.
  void SetTexts(const TuningTexts& texts);

  // The design and band the check window now shows, with its decimal separator.
  void SetDesign(const check::Design& design, const check::Band& band,
                 const std::string& separator);

  // The texts make no design: no figures, until SetDesign.
  void ShowNoDesign();

  // The inputs as the boxes hold them now, or nothing while a box is refused: what the
  // Smith chart's spread and the tuning at the bench take.
  std::optional<tuning::TuningInputs> Inputs() const;

  // While a band box is refused, the design's band is the last good one: the figures show
  // greyed, with `lines` (FiguresOfEarlierValues) above them. Empty: the band is current.
  void GreyBandFigures(const QString& lines);

  // True while figures are shown, and they are of the inputs now in force.
  bool ShowsFigures() const { return shown_ == generation_ && shown_ != 0; }
  // The figures shown, for the design sheet's page; nothing unless ShowsFigures().
  std::optional<TuningPage> Page() const;

 signals:
  // The boxes hold a new good set of values.
  void ValuesEdited();
  // A box was edited, whether its text was taken or refused: Inputs() may have changed.
  void InputsChanged();
  // Figures of the inputs now in force are shown.
  void FiguresShown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BoxEdited();
  bool ReadBoxes();
  // The inputs changed: the figures go, and come back computed for the new ones.
  void Invalidate();
  void Start();
  void Finished();
  void Show(const tuning::TuningFigures& figures);
  // The figures shown greyed or current, as the band is.
  void ShowBandLines();

  std::array<QLineEdit*, kTuningInputCount> boxes_{};
  QLabel* message_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* band_refused_ = nullptr;
  QWidget* figures_ = nullptr;
  QLabel* inputs_ = nullptr;
  QLabel* grid_ = nullptr;
  std::array<QLabel*, 2> trimmer_headings_{};
  std::array<QLabel*, 2> trimmers_{};
  QLabel* no_match_ = nullptr;
  QLabel* notes_ = nullptr;
  QLabel* builds_ = nullptr;
  QChartView* histogram_view_ = nullptr;
  charts::ReturnLossHistogram* histogram_ = nullptr;

  tuning::TuningInputs values_;
  TuningTexts good_texts_ = InitialTuningTexts();
  std::string box_message_;  // the line of a refused box, or empty
  std::optional<check::Design> design_;
  std::optional<tuning::TuningFigures> shown_figures_;
  check::Band band_;
  std::string separator_ = ".";
  QString band_lines_;  // what a refused band box says, while one is

  // Each change of the inputs is a new generation; a computation is of the generation it
  // started at, and its figures show only if that is still the current one.
  std::uint64_t generation_ = 1;
  std::uint64_t running_ = 0;  // the generation being computed, 0 when none
  std::uint64_t shown_ = 0;    // the generation whose figures are shown, 0 when none
  QFutureWatcher<tuning::TuningFigures> watcher_;
};

}  // namespace brevanto::ui
