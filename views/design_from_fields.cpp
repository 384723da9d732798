// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/design_from_fields.h"

#include <initializer_list>

#include "commands/field_checks.h"
#include "commands/form_fields.h"
#include "entry/field_messages.h"
#include "entry/field_names.h"
#include "entry/number_text.h"

namespace brevanto {

using namespace field;

namespace {

// The first control whose checks fail, with its message.
bool FirstProblem(const FormFields& form, std::initializer_list<std::string_view> controls,
                  DesignReading& reading) {
  // The order of the list decides what is reported: with both the frequency and RL empty, the
  // reading names the frequency, and the later boxes are not checked.
  for (std::string_view control : controls) {
    if (const std::optional<std::string_view> problem = FieldProblem(form, control)) {
      reading.gap = DesignGap::FieldProblem;
      reading.control = control;
      reading.message = *problem;
      return true;
    }
  }
  return false;
}

// C1 and C2 are result labels: present when a number above range is not there.
std::optional<double> ReadLabel(const FormFields& form, std::string_view control) {
  const std::string text = form.Text(control);
  // An absent label gives nullopt before ReadNumber is asked to read it, so an empty C1 never
  // turns into a capacitance.
  if (text.empty()) return std::nullopt;
  return ReadNumber(text);
}

}  // namespace

// Checks come first and values second: a return with a gap leaves the design holding nothing but
// the transistor's model, so a caller must test the gap before it uses a number.
DesignReading DesignFromFields(const FormFields& form) {
  DesignReading reading;
  check::Design& design = reading.design;
  TransistorParameters& transistor = design.transistor;
  transistor.model = form.SelectedModel();
  const bool parallel = transistor.model == TransistorModel::ParallelModel;
  // Just the selected model's boxes are checked, so a rejected text left in the other model's
  // boxes does not block the design.
  if (parallel
          ? FirstProblem(
                form, {kFrequency, kParallelRl, kParallelCl, kLoad, kParallelLs, kChoke, kInductor},
                reading)
          : FirstProblem(form, {kFrequency, kSeriesRl, kSeriesXl, kLoad, kChoke, kInductor},
                         reading)) {
    return reading;
  }
  // Lpar has no field checks: an empty text is 0, as in the commands.
  const std::optional<double> lpar = LparValue(form);
  if (!lpar) {
    reading.gap = DesignGap::FieldProblem;
    reading.control = kLpar;
    reading.message = LparRejection(form);
    return reading;
  }
  // Read after the boxes, so a rejected input is reported ahead of a missing match. One empty
  // label is enough for NoMatch.
  const std::optional<double> c1 = ReadLabel(form, kC1);
  const std::optional<double> c2 = ReadLabel(form, kC2);
  if (!c1 || !c2) {
    reading.gap = DesignGap::NoMatch;
    return reading;
  }

  // Every box read from here down to L has passed FieldProblem above; a new read needs its control
  // in the lists there too.
  design.f = ReadCheckedNumber(form, kFrequency);
  transistor.rl = ReadCheckedNumber(form, parallel ? kParallelRl : kSeriesRl);
  if (parallel) {
    transistor.cl = ReadCheckedNumber(form, kParallelCl);
    transistor.ls = ReadCheckedNumber(form, kParallelLs);
  } else {
    transistor.xl = ReadCheckedNumber(form, kSeriesXl);
  }
  design.ro = ReadCheckedNumber(form, kLoad);
  design.lpar = *lpar;
  design.rfc = ReadCheckedNumber(form, kChoke);
  design.l = ReadCheckedNumber(form, kInductor);
  design.c1 = *c1;
  design.c2 = *c2;

  // Po is optional, so neither an empty nor a rejected text sets the gap. StressGap in
  // check_view.cpp tells the two apart by po_message: empty gives its own line, otherwise the
  // message is shown.
  if (form.Text(kOutputPower).empty()) return reading;
  if (const std::optional<std::string_view> problem = FieldProblem(form, kOutputPower)) {
    reading.po_message = *problem;
  } else {
    design.po = ReadCheckedNumber(form, kOutputPower);
  }
  return reading;
}

}  // namespace brevanto
