// SPDX-License-Identifier: GPL-3.0-or-later
// The check module's entry points, and the one function of the window's side that needs
// the check window's own type.
#include "ui/check_module.h"
#include "ui/check_opener.h"
#include "ui/check_settings.h"
#include "ui/check_window.h"
#include "ui/design_files.h"
#include "views/check_view.h"

namespace {

brevanto::ui::CheckPanel* OpenWindow(const brevanto::FormFields& fields,
                                     const brevanto::ResultRecords& records) {
  return new brevanto::ui::CheckWindow(fields, records);
}

void SaveSheet(QWidget* parent, const brevanto::FormFields& fields,
               const brevanto::ResultRecords& records,
               const std::optional<brevanto::check::Band>& band) {
  // The parts as built as the check window last had them.
  const brevanto::BuildValues build = brevanto::ReadBuildInputs(brevanto::ui::StoredBuildTexts())
                                          .values.value_or(brevanto::BuildValues{});
  const brevanto::FilterValues filter =
      brevanto::ReadFilterInputs(brevanto::ui::StoredFilterTexts())
          .values.value_or(brevanto::FilterValues{});
  brevanto::ui::SaveDesignSheet(
      parent, brevanto::CheckViewFromFields(fields, records, band, build, filter));
}

constexpr brevanto::ui::CheckModule kModule{OpenWindow, SaveSheet};

}  // namespace

brevanto::ui::CheckWindow* brevanto::ui::CheckOpener::Window() const {
  // The one kind of panel there is.
  return static_cast<CheckWindow*>(Panel());
}

extern "C" Q_DECL_EXPORT const brevanto::ui::CheckModule* brevanto_check_module() {
  return &kModule;
}
