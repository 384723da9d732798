// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's arguments as QStrings for Qt's parser, and back to their very bytes.
// An argument need not be valid UTF-8 (a file name on Linux is any bytes but '/' and NUL):
// each byte of no valid character becomes a lone surrogate U+DC80 to U+DCFF, which no valid
// UTF-8 yields, so the way back gives the same bytes in any locale.
#include <string>

#include <QString>
#include <QStringList>

namespace brevanto::cli {

QString ArgumentText(std::string_view bytes);

QStringList ArgumentList(int argc, const char* const* argv);

// The bytes ArgumentText was made from.
std::string ArgumentBytes(const QString& text);

// The text as valid UTF-8, each byte of no character as U+FFFD: for the text of a box,
// which is read as typed and may be copied into the report or the JSON.
std::string ArgumentUtf8(const QString& text);

}  // namespace brevanto::cli
