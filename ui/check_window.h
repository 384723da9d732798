// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Brevanto : verifica della rete": the design check of the texts Form1 shows, in a window
// of its own. Two charts over the band (return loss, and the Smith chart of the match or Γ
// on polar axes), the match at the design frequency, the part stress at Po, the harmonic
// attenuation, the band boxes,
// and the buttons that write the SPICE netlist, the Touchstone file and the design sheet.
// It reads Form1's fields only when told to (Refresh), never while the user types there:
// a band edit checks again the design it holds. When the texts make no design, or C1 and
// C2 were calculated from other texts, it shows one line that says so instead of any
// figure; the page of the parts as built stays, with its boxes.
#include <optional>
#include <string_view>

#include "check/design.h"
#include "commands/form_fields.h"
#include "commands/result_records.h"
#include "ui/check_module.h"
#include "views/band_reading.h"
#include "views/check_view.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;
class QChartView;
class QTabWidget;

namespace brevanto::charts {
class ReturnLossChart;
class ReflectionChart;
}  // namespace brevanto::charts

namespace brevanto::ui {

class BuildPanel;
class ChartChoice;
class TuningPanel;
class FilterPanel;

class CheckWindow final : public CheckPanel {
  Q_OBJECT

 public:
  // A top-level window of its own; `fields` and the records of its results must outlive it.
  CheckWindow(const FormFields& fields, const ResultRecords& records, QWidget* parent = nullptr);

  // The check of the texts now in the fields.
  void Refresh() override;

  const CheckView& View() const { return view_; }
  // The band the user typed, or nothing while the band follows the design frequency.
  const std::optional<check::Band>& TypedBand() const override { return typed_band_; }

 private:
  void closeEvent(QCloseEvent* event) override;
  void BuildLayout();
  QBoxLayout* BuildBand();
  void BuildTables(QVBoxLayout& figures);
  QBoxLayout* BuildButtons();
  void BandEdited();
  // The band's boxes that a refused band is refused for describe themselves with its line.
  void MarkRefusedBand(BandBox refused, std::string_view line);
  void BuildEdited();
  void FilterEdited();
  void ShowFigures();
  // While a band box is refused, what the band feeds (the charts and their summaries, the
  // tuning's figures, the filter's chart) shows greyed as the last good band's, with the
  // box's line.
  void GreyBandFigures();
  void ShowBand();
  // The files' buttons enabled, or disabled with the reason as their tooltip.
  void EnableFiles(std::string_view reason);

  const FormFields& fields_;
  const ResultRecords& records_;
  CheckView view_;
  std::optional<check::Band> typed_band_;
  double band_frequency_ = 0;  // the design frequency that typed_band_ was typed for

  QLabel* gap_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QWidget* figures_ = nullptr;
  BuildPanel* build_ = nullptr;
  TuningPanel* tuning_ = nullptr;
  FilterPanel* filter_ = nullptr;
  QLabel* network_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QLineEdit* points_ = nullptr;
  QLabel* band_message_ = nullptr;
  QChartView* return_loss_ = nullptr;
  QChartView* reflection_ = nullptr;
  charts::ReturnLossChart* return_loss_chart_ = nullptr;
  charts::ReflectionChart* reflection_chart_ = nullptr;
  ChartChoice* match_chart_ = nullptr;
  QLabel* band_refused_ = nullptr;  // under the charts while a band box is refused
  QLabel* match_heading_ = nullptr;
  QTableWidget* match_ = nullptr;
  QLabel* stress_heading_ = nullptr;
  QTableWidget* stress_ = nullptr;
  QLabel* stress_gap_ = nullptr;
  QLabel* stress_note_ = nullptr;
  QLabel* stale_stress_note_ = nullptr;  // what "da ricalcolare" means in the stress table
  QTableWidget* harmonics_ = nullptr;
  QLabel* harmonics_warning_ = nullptr;  // the RFC as wound is no ideal RFC at the harmonics
  QLabel* series_note_ = nullptr;
  QWidget* file_buttons_ = nullptr;
};

}  // namespace brevanto::ui
