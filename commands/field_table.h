// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormFields over a plain table of texts: the window's fields without the window. It
// starts with the window's start-up texts and records every message shown and every
// field a command reads or writes, so that tests, the scenario driver and the fuzzer
// can run the commands exactly as a click would.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "commands/form_fields.h"

namespace brevanto {

class FieldTable final : public FormFields {
 public:
  // Control names compared by length first: most lookups are settled without comparing
  // characters, and a command looks up a name for every read and every write.
  struct ShorterFirst {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
  };
  using TextMap = std::map<std::string, std::string, ShorterFirst>;

  // The start-up texts (commands/start_up_texts.h); the parallel model; "." as decimal
  // separator.
  FieldTable();

  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, std::string_view text) override;
  void ShowMessage(std::string_view message) override;
  void ShowFieldMessage(std::string_view control, std::string_view message) override;
  TransistorModel SelectedModel() const override { return model_; }
  std::string DecimalSeparator() const override { return separator_; }

  void SelectModel(TransistorModel model) { model_ = model; }
  void SetDecimalSeparator(std::string separator) { separator_ = std::move(separator); }

  // Every field's text, without recording a read.
  const TextMap& Texts() const { return texts_; }

  const std::vector<std::string>& Messages() const { return messages_; }
  // For each message of Messages(), the field it was about, or "" for none.
  const std::vector<std::string>& MessageControls() const { return message_controls_; }
  // Controls in the order they were asked for; a name may repeat.
  const std::vector<std::string>& Reads() const { return reads_; }
  const std::vector<std::string>& Writes() const { return writes_; }
  void ClearRecords();

 private:
  TextMap texts_;
  TransistorModel model_ = TransistorModel::ParallelModel;
  std::string separator_ = ".";
  std::vector<std::string> messages_;
  std::vector<std::string> message_controls_;
  mutable std::vector<std::string> reads_;
  std::vector<std::string> writes_;
};

}  // namespace brevanto
