// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of the window's own kinds of control: the circuit picture
// is an image (a plain frame would be announced as a nameless frame), and an option button
// reports the two-line rectangle it draws.
namespace brevanto::ui {

// Installs the interfaces for CircuitPicture and OptionButton; once is enough, more is
// harmless.
void InstallAccessibleInterfaces();

}  // namespace brevanto::ui
