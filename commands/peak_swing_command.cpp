// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/peak_swing_command.h"

#include <optional>

#include "calc/peak_swing.h"
#include "commands/command_messages.h"
#include "commands/field_checks.h"
#include "commands/form_fields.h"
#include "entry/field_names.h"
#include "entry/number_text.h"
#include "entry/result_text.h"

namespace brevanto {

using namespace field;

namespace {

std::string_view LimitMessage(PeakSwingLimit limit) {
  switch (limit) {
    case PeakSwingLimit::ZeroLoad: return message::kZeroLoad;
    case PeakSwingLimit::OppositeSigns: return message::kOppositeSigns;
    case PeakSwingLimit::ShuntResonance: return message::kShuntResonance;
    case PeakSwingLimit::NotFinite:
    case PeakSwingLimit::None: break;
  }
  return message::kNotFinite;
}

}  // namespace

void PeakSwingCommand(FormFields& form) {
  if (!CheckFields(form, {kFrequency, kLoad, kInductor, kChoke, kOutputPower, kC1, kC2})) return;

  PeakSwingInputs in;
  in.f = ReadCheckedNumber(form, kFrequency);
  in.ro = ReadCheckedNumber(form, kLoad);
  in.l = ReadCheckedNumber(form, kInductor);
  in.rfc = ReadCheckedNumber(form, kChoke);
  // C1 and C2 are result texts and get no character check; one set by hand could still
  // hold a number no double can carry.
  const std::optional<double> c1 = ReadNumber(form.Text(kC1));
  const std::optional<double> c2 = ReadNumber(form.Text(kC2));
  if (!c1 || !c2) return form.ShowMessage(message::kNotFinite);
  in.c1 = *c1;
  in.c2 = *c2;
  in.po = ReadCheckedNumber(form, kOutputPower);
  const std::optional<double> lpar = ReadLpar(form);
  if (!lpar) return;
  in.lpar = *lpar;
  if (!CheckFrequencyNotZero(form, in.f)) return;

  const PeakSwingResult peak = PeakSwing(in);
  if (!peak) return form.ShowMessage(LimitMessage(peak.limit));

  // Nothing reads Vce and Ic back, so they keep the user's own separator.
  const std::string separator = form.DecimalSeparator();
  form.SetText(kPeakVce, FormatResult(peak.vce, separator));
  form.SetText(kPeakIc, FormatResult(peak.ic, separator));
}

}  // namespace brevanto
