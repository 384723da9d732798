// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enter and the keypad's Enter press a push button that holds the focus, as Space does.
// The buttons stay what they are otherwise: not auto-default (no other control's Enter
// reaches them, and their frames and sizes do not change), their captions and their place
// in the Tab chain unchanged.
class QAbstractButton;

namespace brevanto::ui {

void PressOnEnter(QAbstractButton& button);

}  // namespace brevanto::ui
