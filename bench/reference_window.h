// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yardstick for the window's start-up: a window of the same size with the same 76
// plain widgets as Form1 (11 line edits, 57 labels, 5 push buttons, 2 radio buttons and
// one label showing a picture of the circuit's size), placed on a grid, with no fonts,
// styles, table or logic of its own.
#include <QWidget>
#include <memory>

namespace brevanto::bench {

std::unique_ptr<QWidget> MakeReferenceWindow();

}  // namespace brevanto::bench
