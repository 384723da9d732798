// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/chart_summaries.h"

#include <optional>
#include <vector>

#include "views/number_formats.h"

namespace brevanto {

namespace {

// The point of the sweep whose figure is the worst (the lowest when `lowest`, else the
// highest), the first of equal ones; nothing when no point has the figure.
const check::MatchPoint* Worst(const std::vector<check::MatchPoint>& sweep,
                               std::optional<double> check::MatchPoint::*figure, bool lowest) {
  // Stays null until a point with the figure turns up, so points without one neither win nor serve
  // as the first reference.
  const check::MatchPoint* worst = nullptr;
  for (const check::MatchPoint& point : sweep) {
    const std::optional<double>& value = point.*figure;
    if (!value) continue;
    // The strict comparisons keep the earlier point on a tie: for 18, 17 and 17 with `lowest`, the
    // second point is returned.
    if (worst == nullptr || (lowest ? *value < *(worst->*figure) : *value > *(worst->*figure))) {
      worst = &point;
    }
  }
  return worst;
}

// Holds one frequency style and separator for a whole summary, so the band edges and the worst
// point's frequency are written alike.
struct Frequencies {
  FrequencyStyle style;
  std::string separator;
  std::string Text(double mhz) const {
    return FigureText(std::optional(mhz), NumberKind::kFrequency, separator, style);
  }
};

// The style is chosen from all the sweep's frequencies together, not from each number as it is
// printed.
Frequencies FrequenciesOf(const CheckView& view) {
  std::vector<double> mhz;
  mhz.reserve(view.report.sweep.size());
  for (const check::MatchPoint& point : view.report.sweep) mhz.push_back(point.f);
  return {FrequencyStyleOf(mhz), view.separator};
}

// "da 136,8 a 151,2 MHz in 21 punti"
std::string BandText(const CheckView& view, const Frequencies& frequencies) {
  return "da " + frequencies.Text(view.band.from) + " a " + frequencies.Text(view.band.to) +
         " MHz in " + std::to_string(view.band.points) + " punti";
}

// "; il massimo nella banda: 0,1265 a 151,2 MHz", or that no point has the figure.
std::string WorstText(const CheckView& view, const Frequencies& frequencies,
                      std::optional<double> check::MatchPoint::*figure, bool lowest,
                      NumberKind kind, std::string_view unit) {
  // `lowest` decides both the search and the Italian wording, "la minima" or "il massimo", so the
  // two cannot disagree. Worst returns only points that have the figure, so the value printed
  // below is present.
  const check::MatchPoint* worst = Worst(view.report.sweep, figure, lowest);
  if (worst == nullptr) return "; nessun punto della banda ha un valore";
  return std::string("; ") + (lowest ? "la minima" : "il massimo") +
         " nella banda: " + FigureText(worst->*figure, kind, view.separator) + std::string(unit) +
         " a " + frequencies.Text(worst->f) + " MHz";
}

}  // namespace

std::string ReturnLossSummary(const CheckView& view) {
  // A view with a gap yields an empty text before its report is read.
  if (!view) return {};
  const Frequencies frequencies = FrequenciesOf(view);
  // The figure at f comes from at_design, apart from the sweep, so f need not be one of the band's
  // points. A low return loss is the poor one, hence the search for the minimum.
  return "Perdita di ritorno " + BandText(view, frequencies) + "; a f: " +
         FigureText(view.report.at_design.return_loss_db, NumberKind::kFixed2, view.separator) +
         " dB" +
         WorstText(view, frequencies, &check::MatchPoint::return_loss_db, true, NumberKind::kFixed2,
                   " dB");
}

std::string ReflectionSummary(const CheckView& view) {
  if (!view) return {};
  const Frequencies frequencies = FrequenciesOf(view);
  // The separator is set inside the ROS value too, giving "1,5" or "1.5" like the other numbers.
  // Here the larger magnitude is the worse match, so the maximum is sought, and the unit is empty
  // because the magnitude has none.
  return "Γ al collettore " + BandText(view, frequencies) + ", con i cerchi di ROS 1" +
         view.separator + "5, 2 e 3; |Γ| a f: " +
         FigureText(view.report.at_design.gamma_magnitude, NumberKind::kFixed4, view.separator) +
         WorstText(view, frequencies, &check::MatchPoint::gamma_magnitude, false,
                   NumberKind::kFixed4, "");
}

}  // namespace brevanto
