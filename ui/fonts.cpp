// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QStringList>

namespace brevanto::ui {

namespace {

QFont SansSerif(qreal points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

// The notes were broken into lines for "MS Sans Serif", a little narrower than Arial at the
// same size: the one-line note on Lpar would wrap and lose its unit. Four per cent narrower
// keeps every note on the lines it was written for, with no visible change of face.
constexpr int kNoteStretch = 96;

QFont WindowFont() {
  QFont font = SansSerif(8.25, false);
  font.setStretch(kNoteStretch);
  return font;
}
QFont BoldFont() {
  return SansSerif(8.25, true);
}
QFont OhmFont() {
  return SansSerif(9.0, true);
}

}  // namespace brevanto::ui
