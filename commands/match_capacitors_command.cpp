// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/match_capacitors_command.h"

#include <optional>

#include "calc/matching.h"
#include "calc/units.h"
#include "commands/command_messages.h"
#include "commands/field_checks.h"
#include "commands/form_fields.h"
#include "entry/field_names.h"
#include "entry/result_text.h"

namespace brevanto {

using namespace field;

// Turns the boxes' texts into numbers, carries them through transistor impedance, collector
// impedance and match in turn, and writes six labels. Each stage can end the run with a message.
// No label is touched until the match has been computed, so an earlier failure leaves the old
// results standing. ReadCheckedNumber relies on the field's check having passed, which fixes the
// order of the two.
void MatchCapacitorsCommand(FormFields& form) {
  TransistorParameters transistor;
  transistor.model = form.SelectedModel();
  const bool parallel = transistor.model == TransistorModel::ParallelModel;
  // List order decides which fault is reported: with f and Ro both empty, only f is named.
  const bool fields_ok =
      parallel ? CheckFields(form, {kFrequency, kParallelRl, kParallelCl, kLoad, kParallelLs})
               : CheckFields(form, {kFrequency, kSeriesRl, kSeriesXl, kLoad});
  if (!fields_ok) return;

  if (parallel) {
    transistor.rl = ReadCheckedNumber(form, kParallelRl);
    transistor.cl = ReadCheckedNumber(form, kParallelCl);
  } else {
    transistor.rl = ReadCheckedNumber(form, kSeriesRl);
    transistor.xl = ReadCheckedNumber(form, kSeriesXl);
  }
  const double f = ReadCheckedNumber(form, kFrequency);
  const double ro = ReadCheckedNumber(form, kLoad);
  const std::optional<double> lpar = ReadLpar(form);
  if (!lpar) return;
  if (parallel) transistor.ls = ReadCheckedNumber(form, kParallelLs);
  // A frequency of 0 gets this far because its row in the message table has no zero message; it
  // has to stop before w is derived from it.
  if (!CheckFrequencyNotZero(form, f)) return;

  const double w = AngularFactor(f);
  const std::optional<Complex> zt = TransistorImpedance(transistor, w);
  if (!zt) return form.ShowMessage(message::kNotFinite);

  // RFC and L are checked only once the transistor's own values are known to work.
  if (!CheckField(form, kChoke)) return;
  const std::optional<Complex> zc = CollectorImpedance(*zt, ReadCheckedNumber(form, kChoke), w);
  if (!zc) return form.ShowMessage(message::kNotFinite);

  if (!CheckField(form, kInductor)) return;
  const std::optional<MatchResult> match =
      MatchCapacitors(*zc, ReadCheckedNumber(form, kInductor), ro, *lpar, w);
  if (!match) return form.ShowMessage(message::kNotFinite);

  // Every text carries a point, so that "Calcola Vce e Ic" reads C1 and C2 back as shown.
  const std::string separator = form.DecimalSeparator();
  form.SetText(kReq, PointedResult(match->Req, separator));
  form.SetText(kXeq, PointedResult(match->Xeq, separator));
  // Req and Xeq are already written here, so the loop has to empty them along with the other four
  // labels.
  if (!match->matched) {
    for (std::string_view label : {kC1, kC2, kReq, kXeq, kForwardR, kForwardX}) {
      form.SetText(label, "");
    }
    return form.ShowMessage(message::kNoMatch);
  }
  form.SetText(kC1, PointedResult(match->C1, separator));
  form.SetText(kC2, PointedResult(match->C2, separator));
  form.SetText(kForwardR, PointedResult(match->R, separator));
  form.SetText(kForwardX, PointedResult(match->X, separator));
}

}  // namespace brevanto
