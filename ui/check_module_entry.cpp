// SPDX-License-Identifier: GPL-3.0-or-later
// The check module's one exported name: the table of its entry points.
#include "commands/check_view.h"
#include "ui/check_module.h"
#include "ui/check_window.h"
#include "ui/design_files.h"

namespace {

brevanto::ui::CheckPanel* OpenWindow(const brevanto::FormFields& fields) {
  return new brevanto::ui::CheckWindow(fields);
}

void SaveSheet(QWidget* parent, const brevanto::FormFields& fields,
               const std::optional<brevanto::check::Band>& band) {
  brevanto::ui::SaveDesignSheet(parent, brevanto::ViewCheck(fields, band));
}

constexpr brevanto::ui::CheckModule kModule{OpenWindow, SaveSheet};

}  // namespace

extern "C" Q_DECL_EXPORT const brevanto::ui::CheckModule* brevanto_check_module() {
  return &kModule;
}
