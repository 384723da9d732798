// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormFields over the real controls of Form1, found by their control names: what the
// commands read, write and show goes straight to the widgets the user sees.
#include "commands/form_fields.h"

namespace brevanto::ui {

class Form1;

class WindowFields final : public FormFields {
 public:
  explicit WindowFields(Form1& window) : window_(window) {}

  // An input box's text as typed or last set, or a result label's caption, as UTF-8;
  // hidden boxes keep theirs.
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  void ShowMessage(std::string_view message) override;
  // Once the box is closed, the focus goes into the input box the message is about, with
  // its text selected, so that typing replaces it; a message about a result label leaves
  // the focus where it was.
  void ShowFieldMessage(std::string_view control, std::string_view message) override;
  TransistorModel SelectedModel() const override;
  // Read from QLocale() each time, so a result shows the separator in force when it is made.
  std::string DecimalSeparator() const override;

 private:
  Form1& window_;
};

}  // namespace brevanto::ui
