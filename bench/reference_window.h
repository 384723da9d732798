// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yardstick for the window's start-up: Form1's 76 controls as plain Qt widgets (line
// edits, labels, push buttons, radio buttons, and a label showing a white picture of the
// circuit's size), each with its text, place, size and face from the window's control
// table, Form1's grey and white and its frames, the series model's controls hidden as
// Form1 opens; and nothing else of Form1: no accessibility, tab order, commands or check.
#include <QWidget>
#include <memory>

namespace brevanto::bench {

std::unique_ptr<QWidget> MakeReferenceWindow();

}  // namespace brevanto::bench
