// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/sans_serif_font.h"

#include <QStringList>

namespace brevanto {

// Builds a new QFont on each call, sized in points, so its extent in pixels follows the device's
// resolution.
QFont SansSerifFont(qreal points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace brevanto
