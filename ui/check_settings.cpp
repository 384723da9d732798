// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_settings.h"

#include <QSettings>
#include <QStringList>

#include "formats/utf8.h"

namespace brevanto::ui {

namespace {

// ~/.config/brevanto/brevanto.conf on Linux.
constexpr const char* kName = "brevanto";

// Texts of a table of inputs under "verifica/<key>".
template <std::size_t N>
std::array<std::string, N> StoredTexts(const std::array<BuildInputRow, N>& rows,
                                       std::array<std::string, N> texts) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  for (std::size_t i = 0; i < N; ++i) {
    const QVariant stored = settings.value(QStringLiteral("verifica/") + FromUtf8(rows[i].key));
    if (stored.isValid()) texts[i] = stored.toString().toStdString();
  }
  return texts;
}

template <std::size_t N>
void StoreTexts(const std::array<BuildInputRow, N>& rows, const std::array<std::string, N>& texts) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  for (std::size_t i = 0; i < N; ++i) {
    settings.setValue(QStringLiteral("verifica/") + FromUtf8(rows[i].key), FromUtf8(texts[i]));
  }
}

}  // namespace

TuningTexts StoredTuningTexts() {
  return StoredTexts(kTuningInputs, InitialTuningTexts());
}

void StoreTuningTexts(const TuningTexts& texts) {
  StoreTexts(kTuningInputs, texts);
}

BuildTexts StoredBuildTexts() {
  return StoredTexts(kBuildInputs, InitialBuildTexts());
}

void StoreBuildTexts(const BuildTexts& texts) {
  StoreTexts(kBuildInputs, texts);
}

QByteArray StoredWindowGeometry() {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  return settings.value(QStringLiteral("verifica/finestra")).toByteArray();
}

void StoreWindowGeometry(const QByteArray& geometry) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  settings.setValue(QStringLiteral("verifica/finestra"), geometry);
}

QString StoredFolder(const QString& kind) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  return settings.value(QStringLiteral("cartelle/") + kind).toString();
}

void StoreFolder(const QString& kind, const QString& folder) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  settings.setValue(QStringLiteral("cartelle/") + kind, folder);
}

}  // namespace brevanto::ui
