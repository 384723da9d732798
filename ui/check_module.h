// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design check's window, its charts and the design sheet live in a module of their own
// (libbrevanto-check.so in lib/brevanto/modules/ beside bin/), opened the first time
// the user asks for the check or the sheet. Qt Charts, and OpenGL with it, then weigh on
// that moment only, never on a start of the window that does not open them. Form1's side
// knows the check window only through CheckPanel and the table of entry points below.
#include <QString>
#include <QWidget>
#include <optional>

#include "check/design.h"
#include "commands/form_fields.h"
#include "commands/result_records.h"

namespace brevanto::ui {

// What Form1's side asks of the check window; CheckWindow in the module is the one.
class CheckPanel : public QWidget {
 public:
  using QWidget::QWidget;
  // The check of the texts now in the fields.
  virtual void Refresh() = 0;
  // The band the user typed, or nothing while the band follows the design frequency.
  virtual const std::optional<check::Band>& TypedBand() const = 0;
};

// The module's entry points, found under the C name kCheckModuleEntry.
struct CheckModule {
  // A new top-level check window over `fields` and the records of its results, which must
  // outlive it.
  CheckPanel* (*open_window)(const FormFields& fields, const ResultRecords& records);
  // Asks for a path and saves the design sheet of the fields over `band` (f ± 5 % when
  // there is none); when they make no design, says why instead.
  void (*save_sheet)(QWidget* parent, const FormFields& fields, const ResultRecords& records,
                     const std::optional<check::Band>& band);
};

inline constexpr char kCheckModuleEntry[] = "brevanto_check_module";

// The module's file: lib/brevanto/modules/libbrevanto-check.so beside the program's bin/,
// in the build tree as in the installed one. A test may point it elsewhere.
QString& CheckModuleFile();

// The module, loaded on the first call and kept to the end of the program; null when it is
// missing or not the module, after one message box over `parent` that says so.
const CheckModule* LoadCheckModule(QWidget* parent);

}  // namespace brevanto::ui
