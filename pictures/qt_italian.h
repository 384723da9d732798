// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (file dialogs, the overwrite question, the edit menu of an input box) in
// Italian, whatever the user's locale: Brevanto speaks Italian only. Both programs call it
// once their application object exists.
#include <QString>

namespace brevanto {

// Installs Qt's Italian translation (qtbase_it.qm of Qt's translations folder) in the
// running application. Returns false, and leaves Qt's English texts, when the file is
// missing or there is no application yet: the program runs on either way.
bool InstallQtItalian();

// The same from another folder of Qt translations.
bool InstallQtItalian(const QString& folder);

}  // namespace brevanto
