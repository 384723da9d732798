#include "commands/match_capacitors_command.h"

#include <optional>

#include "calc/matching.h"
#include "calc/units.h"
#include "commands/command_messages.h"
#include "commands/field_checks.h"
#include "commands/field_names.h"
#include "entry/result_text.h"

namespace brevanto {

using namespace field;

void MatchCapacitorsCommand(FormFields& form) {
  TransistorParameters transistor;
  transistor.model = form.SelectedModel();
  const bool parallel = transistor.model == TransistorModel::ParallelModel;
  const bool fields_ok = parallel ? CheckFields(form, {kText9, kText1, kText4, kText3, kText10})
                                  : CheckFields(form, {kText9, kText2, kText5, kText3});
  if (!fields_ok) return;

  if (parallel) {
    transistor.rl = ReadCheckedNumber(form, kText1);
    transistor.cl = ReadCheckedNumber(form, kText4);
  } else {
    transistor.rl = ReadCheckedNumber(form, kText2);
    transistor.xl = ReadCheckedNumber(form, kText5);
  }
  const double f = ReadCheckedNumber(form, kText9);
  const double ro = ReadCheckedNumber(form, kText3);
  const std::optional<double> lpar = ReadLpar(form);
  if (!lpar) return;
  if (parallel) transistor.ls = ReadCheckedNumber(form, kText10);
  if (!CheckFrequencyNotZero(form, f)) return;

  const double w = AngularFactor(f);
  const std::optional<Complex> zt = TransistorImpedance(transistor, w);
  if (!zt) return form.ShowMessage(message::kNotFinite);

  // RFC and L are checked only once the transistor's own values are known to work.
  if (!CheckField(form, kText7)) return;
  const std::optional<Complex> zc = CollectorImpedance(*zt, ReadCheckedNumber(form, kText7), w);
  if (!zc) return form.ShowMessage(message::kNotFinite);

  if (!CheckField(form, kText8)) return;
  const std::optional<MatchResult> match =
      MatchCapacitors(*zc, ReadCheckedNumber(form, kText8), ro, *lpar, w);
  if (!match) return form.ShowMessage(message::kNotFinite);

  // Every text carries a point, so that "Calcola Vce e Ic" reads C1 and C2 back as shown.
  const std::string separator = form.DecimalSeparator();
  form.SetText(kLabel33, PointedResult(match->Req, separator));
  form.SetText(kLabel34, PointedResult(match->Xeq, separator));
  if (!match->matched) {
    for (std::string_view label : {kLabel31, kLabel32, kLabel33, kLabel34, kLabel35, kLabel36}) {
      form.SetText(label, "");
    }
    return form.ShowMessage(message::kNoMatch);
  }
  form.SetText(kLabel31, PointedResult(match->C1, separator));
  form.SetText(kLabel32, PointedResult(match->C2, separator));
  form.SetText(kLabel35, PointedResult(match->R, separator));
  form.SetText(kLabel36, PointedResult(match->X, separator));
}

}  // namespace brevanto
