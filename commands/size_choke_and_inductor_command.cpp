// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/size_choke_and_inductor_command.h"

#include "calc/sizing.h"
#include "commands/command_messages.h"
#include "commands/field_checks.h"
#include "commands/form_fields.h"
#include "entry/field_names.h"
#include "entry/result_text.h"

namespace brevanto {

using namespace field;

void SizeChokeAndInductorCommand(FormFields& form) {
  const TransistorModel model = form.SelectedModel();
  const bool parallel = model == TransistorModel::ParallelModel;
  // Ro is checked though the sizing does not use it: the next calculation will need it.
  const bool fields_ok = parallel ? CheckFields(form, {kFrequency, kParallelRl, kParallelCl, kLoad})
                                  : CheckFields(form, {kFrequency, kSeriesRl, kSeriesXl, kLoad});
  if (!fields_ok) return;

  const double rl = ReadCheckedNumber(form, parallel ? kParallelRl : kSeriesRl);
  const double cl_or_xl = ReadCheckedNumber(form, parallel ? kParallelCl : kSeriesXl);
  const double f = ReadCheckedNumber(form, kFrequency);
  if (!CheckFrequencyNotZero(form, f)) return;

  const ChokeAndInductor sized = SizeChokeAndInductor(model, f, rl, cl_or_xl);
  switch (sized.limit) {
    case SizingLimit::None: break;
    case SizingLimit::SeriesResistanceZero: return form.ShowMessage(message::kSeriesResistanceZero);
    case SizingLimit::NotFinite: return form.ShowMessage(message::kNotFinite);
  }

  // Written with a point: the other two commands read these boxes back.
  const std::string separator = form.DecimalSeparator();
  form.SetText(kChoke, PointedResult(sized.rfc, separator));
  form.SetText(kInductor, PointedResult(sized.l, separator));
}

}  // namespace brevanto
