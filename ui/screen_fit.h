// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the windows meet the screen they open on: the size of the text they are drawn with,
// and the room the screen leaves them.
#include <QRect>

class QWidget;

namespace brevanto::ui {

// How much larger than at 96 dots per inch the text of `widget` is drawn: 1 at the usual
// setting, whatever the screen's scale (QT_SCALE_FACTOR enlarges the whole window, text and
// places alike); 1.5 with the fonts at 144 dots per inch (QT_FONT_DPI, or a desktop's own
// text size with Qt's scaling off). The windows' fixed places and sizes grow by it, so that
// every text keeps the room it was laid out for.
double FontScale(const QWidget& widget);

// `pixels` at 96 dots per inch, grown by the scale.
int ScaledPixels(double pixels, double scale);

// Where a top-level window's client area may stand: the screen's available area less a
// frame and a title bar. Before a window is first shown its frame is not known, so the
// style's own measures stand in for the desktop's.
QRect ClientRoom(const QWidget& window);

// Moves the top-level window, keeping its size, so that its frame lies inside the screen
// as far as the screen has room for it: a window too large stands at the top left.
void KeepOnScreen(QWidget& window);

}  // namespace brevanto::ui
