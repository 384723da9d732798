// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include "pictures/sans_serif_font.h"

namespace brevanto::ui {

// The notes were broken into lines for "MS Sans Serif", a little narrower than Arial at the
// same size: the one-line note on Lpar would wrap and lose its unit. Four per cent narrower
// keeps every note on the lines it was written for, with no visible change of face.
constexpr int kNoteStretch = 96;

QFont WindowFont() {
  QFont font = SansSerifFont(8.25, false);
  font.setStretch(kNoteStretch);
  return font;
}
QFont BoldFont() {
  return SansSerifFont(8.25, true);
}
QFont OhmFont() {
  return SansSerifFont(9.0, true);
}

}  // namespace brevanto::ui
