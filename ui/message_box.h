// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one kind of message: a modal box over `parent` with the text alone, one OK
// button, no icon and the caption "Brevanto". The commands' messages, the check's file
// messages and the message of a missing check module all look the same.
#include <QString>

class QWidget;

namespace brevanto::ui {

void ShowMessageBox(QWidget* parent, const QString& message);

}  // namespace brevanto::ui
