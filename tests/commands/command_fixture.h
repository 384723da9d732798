// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A FieldTable at the window's start-up texts, with helpers to set fields and to see
// what a command changed, read and showed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commands/field_table.h"

namespace brevanto::testing {

using Texts = std::vector<std::pair<std::string, std::string>>;

inline constexpr TransistorModel kParallel = TransistorModel::ParallelModel;
inline constexpr TransistorModel kSeries = TransistorModel::SeriesModel;
using Changed = std::map<std::string, std::string>;

// The messages a click is expected to show: the one given, or none for an empty text.
inline std::vector<std::string> OneMessage(std::string_view message) {
  if (message.empty()) return {};
  return {std::string(message)};
}

class CommandTest : public ::testing::Test {
 protected:
  void Set(const Texts& texts) {
    for (const auto& [control, text] : texts) form.SetText(control, text);
  }

  // Runs the command and gives the fields whose text it changed.
  template <class Command>
  Changed Run(Command command) {
    const auto before = form.Texts();
    form.ClearRecords();
    command(form);
    Changed changed;
    for (const auto& [name, text] : form.Texts()) {
      if (before.at(name) != text) changed[name] = text;
    }
    return changed;
  }

  const std::vector<std::string>& Messages() const { return form.Messages(); }

  FieldTable form;
};

}  // namespace brevanto::testing
