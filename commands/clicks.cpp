// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clicks.h"

#include <utility>
#include <vector>

#include "commands/field_table.h"

namespace brevanto {

namespace {

// Passes everything to the form in front of it, and notes each result label written.
class NotingFields final : public FormFields {
 public:
  explicit NotingFields(FormFields& form) : form_(form) {}

  std::string Text(std::string_view control) const override {
    std::string text = form_.Text(control);
    // Text is const in FormFields, so read_ has to be mutable. Reads are appended in order, and a
    // control read twice is listed twice.
    read_.emplace_back(control, text);
    return text;
  }
  void SetText(std::string_view control, std::string_view text) override {
    form_.SetText(control, text);
    // The form gets every text, but only a control for which InputsOf names inputs is noted. The
    // model is the one selected at the moment of writing.
    if (!InputsOf(control, form_.SelectedModel()).empty()) {
      written_.emplace_back(control, std::string(text));
    }
  }
  void ShowMessage(std::string_view message) override { form_.ShowMessage(message); }
  void ShowFieldMessage(std::string_view control, std::string_view message) override {
    form_.ShowFieldMessage(control, message);
  }
  TransistorModel SelectedModel() const override { return form_.SelectedModel(); }
  std::string DecimalSeparator() const override { return form_.DecimalSeparator(); }

  const TextsRead& Read() const { return read_; }
  const TextsRead& Written() const { return written_; }

 private:
  FormFields& form_;
  mutable TextsRead read_;
  TextsRead written_;  // result labels and the texts written into them
};

}  // namespace

// The pointer leads into kClicks, which lives as long as the program, so the caller may keep it.
const Click* FindClick(std::string_view control) {
  for (const Click& click : kClicks) {
    if (click.control == control) return &click;
  }
  return nullptr;
}

void RunCommand(const Click& click, FormFields& form, ResultRecords& records) {
  // An option click carries no command: form and records stay as they were.
  if (click.command == nullptr) return;
  NotingFields noting(form);
  click.command(noting);
  // Recording waits until the command has returned, so each label is stored with the whole list of
  // texts read, even those read after that label was written.
  for (const auto& [label, text] : noting.Written()) {
    records.Written(label, text, form.SelectedModel(), noting.Read());
  }
}

void RunClick(const Click& click, FieldTable& table, ResultRecords& records) {
  // The table stands in for the form too, so the command reads and writes it directly.
  RunClick(click, table, table, records);
}

void RunClick(const Click& click, FieldTable& table, FormFields& form, ResultRecords& records) {
  // The null command tells an option from a button. An option changes the table alone; form and
  // records are not touched.
  if (click.command != nullptr) {
    RunCommand(click, form, records);
  } else {
    table.SelectModel(click.model);
  }
}

void RunClick(const Click& click, FieldTable& table) {
  // These records only satisfy the full overload and are dropped on return.
  ResultRecords records;
  RunClick(click, table, table, records);
}

void RunClick(const Click& click, FieldTable& table, FormFields& form) {
  ResultRecords records;
  RunClick(click, table, form, records);
}

}  // namespace brevanto
