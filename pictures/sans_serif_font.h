// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one face of the window and the design sheet: Liberation Sans, which has Arial's
// metrics (every caption and line was measured in them), with Arial and then the
// platform's sans-serif standing in where it is missing.
#include <QFont>

namespace brevanto {

QFont SansSerifFont(qreal points, bool bold = false);

}  // namespace brevanto
