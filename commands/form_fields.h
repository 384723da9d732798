// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the layers meet. A click reaches the window; the window hands its FormFields to
// one command; the command checks and reads field texts through entry/, computes with
// calc/ on numbers, and writes result texts back through FormFields, or shows one
// message. The only state is the fields' texts and the selected model: a command keeps
// nothing between runs and passes values to the next only as the texts the user sees.
#include <string>
#include <string_view>

#include "calc/transistor_model.h"

namespace brevanto {

class FormFields {
 public:
  virtual ~FormFields() = default;

  // The text of an input box, or the caption of a result label, by control name.
  virtual std::string Text(std::string_view control) const = 0;
  // Replaces that text; it shows at once.
  virtual void SetText(std::string_view control, std::string_view text) = 0;
  // One modal message: the text, an OK button, no icon, the caption "Brevanto". Returns
  // when the user has closed it.
  virtual void ShowMessage(std::string_view message) = 0;
  // A message about one field (a control name): shown as ShowMessage shows it. The window
  // then puts the focus in that field's box, which the text alone cannot name: Text1 and
  // Text2 share their messages.
  virtual void ShowFieldMessage(std::string_view control, std::string_view message) {
    (void)control;
    ShowMessage(message);
  }
  // Exactly one model is always selected.
  virtual TransistorModel SelectedModel() const = 0;
  // The user's decimal separator at this moment, for the texts that show it.
  virtual std::string DecimalSeparator() const = 0;
};

}  // namespace brevanto
