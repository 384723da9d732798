// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/reset_command.h"

#include "commands/form_fields.h"
#include "entry/field_names.h"

namespace brevanto {

using namespace field;

// Empties the fields through SetText alone, reading and checking nothing, so it works whatever the
// texts hold; the selected model stays as it is.
void ResetCommand(FormFields& form) {
  for (std::string_view box : {kParallelRl, kSeriesRl, kLoad, kParallelCl, kSeriesXl, kLpar, kChoke,
                               kInductor, kFrequency, kOutputPower}) {
    form.SetText(box, "");
  }
  for (std::string_view label : {kC1, kC2, kReq, kXeq, kForwardR, kForwardX, kPeakVce, kPeakIc}) {
    form.SetText(label, "");
  }
}

}  // namespace brevanto
