// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design the check analyses, read from the texts the window shows now: f and the
// transistor's values from the selected model's boxes, Ro, Lpar, RFC and L from their
// boxes, C1 and C2 from their result labels, Po when it is there. Each text passes the
// same checks as in the commands (without a message) and is read the same way, so the
// check works on the three-digit values a person will build.
#include <optional>
#include <string_view>

#include "check/design.h"

namespace brevanto {

class FormFields;

enum class DesignGap {
  None,
  FieldProblem,  // a box the design needs is empty or its text is rejected
  NoMatch,       // C1 and C2 not calculated yet (or emptied by a failed match)
};

struct DesignReading {
  DesignGap gap = DesignGap::None;
  // For FieldProblem: the control and the message its check would show.
  std::string_view control;
  std::string_view message;
  check::Design design;  // complete when gap is None; design.po set when Po reads
  // Why design.po is absent: empty when Po was not typed, else the message its check
  // would show.
  std::string_view po_message;
  explicit operator bool() const { return gap == DesignGap::None; }
};

DesignReading DesignFromFields(const FormFields& form);

}  // namespace brevanto
