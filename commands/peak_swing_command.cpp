#include "commands/peak_swing_command.h"

#include <optional>

#include "calc/peak_swing.h"
#include "commands/command_messages.h"
#include "commands/field_checks.h"
#include "commands/field_names.h"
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
  if (!CheckFields(form, {kText9, kText3, kText8, kText7, kText11, kLabel31, kLabel32})) return;

  PeakSwingInputs in;
  in.f = ReadCheckedNumber(form, kText9);
  in.ro = ReadCheckedNumber(form, kText3);
  in.l = ReadCheckedNumber(form, kText8);
  in.rfc = ReadCheckedNumber(form, kText7);
  // C1 and C2 are result texts and get no character check; one set by hand could still
  // hold a number no double can carry.
  const std::optional<double> c1 = ReadNumber(form.Text(kLabel31));
  const std::optional<double> c2 = ReadNumber(form.Text(kLabel32));
  if (!c1 || !c2) return form.ShowMessage(message::kNotFinite);
  in.c1 = *c1;
  in.c2 = *c2;
  in.po = ReadCheckedNumber(form, kText11);
  const std::optional<double> lpar = ReadLpar(form);
  if (!lpar) return;
  in.lpar = *lpar;
  if (!CheckFrequencyNotZero(form, in.f)) return;

  const PeakSwingResult peak = PeakSwing(in);
  if (!peak) return form.ShowMessage(LimitMessage(peak.limit));

  // Nothing reads Vce and Ic back, so they keep the user's own separator.
  const std::string separator = form.DecimalSeparator();
  form.SetText(kLabel48, FormatResult(peak.vce, separator));
  form.SetText(kLabel49, FormatResult(peak.ic, separator));
}

}  // namespace brevanto
