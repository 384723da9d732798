// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/argument_bytes.h"

#include "cli/utf8_text.h"

namespace brevanto::cli {

namespace {

constexpr char16_t kByteSurrogate = 0xDC00;

// Whether text[i] stands for a byte of no valid character.
bool IsByte(const QString& text, qsizetype i) {
  const char16_t unit = text[i].unicode();
  if (unit < kByteSurrogate + 0x80 || unit > kByteSurrogate + 0xFF) return false;
  // A high surrogate before it would make it half of a valid character.
  return i == 0 || !text[i - 1].isHighSurrogate();
}

}  // namespace

QString ArgumentText(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const std::size_t length = Utf8CharacterLength(bytes);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kByteSurrogate + static_cast<unsigned char>(bytes[0])));
      bytes.remove_prefix(1);
      continue;
    }
    text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
    bytes.remove_prefix(length);
  }
  return text;
}

QStringList ArgumentList(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << ArgumentText(argv[i]);
  return arguments;
}

std::string ArgumentBytes(const QString& text) {
  std::string bytes;
  qsizetype start = 0;  // the first unit not yet turned into bytes
  const auto flush = [&](qsizetype end) {
    if (end > start) bytes += text.mid(start, end - start).toStdString();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsByte(text, i)) continue;
    flush(i);
    bytes += static_cast<char>(text[i].unicode() - kByteSurrogate);
    start = i + 1;
  }
  flush(text.size());
  return bytes;
}

std::string ArgumentUtf8(const QString& text) {
  QString valid = text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsByte(text, i)) valid[i] = QChar(QChar::ReplacementCharacter);
  }
  return valid.toStdString();
}

}  // namespace brevanto::cli
