// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_settings.h"

#include <QSettings>
#include <QStringList>

#include "formats/utf8.h"

namespace brevanto::ui {

namespace {

// ~/.config/brevanto/brevanto.conf on Linux.
constexpr const char* kName = "brevanto";

QString BuildKey(std::size_t i) {
  return QStringLiteral("verifica/") + FromUtf8(kBuildInputs[i].key);
}

}  // namespace

BuildTexts StoredBuildTexts(std::vector<BuildInput>& reset) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  BuildTexts texts = InitialBuildTexts();
  for (std::size_t i = 0; i < kBuildInputCount; ++i) {
    const QVariant stored = settings.value(BuildKey(i));
    if (stored.isValid()) texts[i] = stored.toString().toStdString();
  }
  return WithRefusedTextsReset(texts, reset);
}

BuildTexts StoredBuildTexts() {
  std::vector<BuildInput> reset;
  return StoredBuildTexts(reset);
}

void StoreBuildTexts(const BuildTexts& texts) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  for (std::size_t i = 0; i < kBuildInputCount; ++i) {
    settings.setValue(BuildKey(i), FromUtf8(texts[i]));
  }
}

FilterTexts StoredFilterTexts() {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  FilterTexts texts = InitialFilterTexts();
  for (std::size_t i = 0; i < kFilterInputCount; ++i) {
    const QVariant stored =
        settings.value(QStringLiteral("verifica/") + FromUtf8(kFilterInputs[i].key));
    if (stored.isValid()) texts[i] = stored.toString().toStdString();
  }
  return texts;
}

void StoreFilterTexts(const FilterTexts& texts) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  for (std::size_t i = 0; i < kFilterInputCount; ++i) {
    settings.setValue(QStringLiteral("verifica/") + FromUtf8(kFilterInputs[i].key),
                      FromUtf8(texts[i]));
  }
}

bool StoredSmithChartShown() {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  return settings.value(QStringLiteral("verifica/carta_di_smith"), true).toBool();
}

void StoreSmithChartShown(bool shown) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  settings.setValue(QStringLiteral("verifica/carta_di_smith"), shown);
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

TuningTexts StoredTuningTexts() {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  TuningTexts texts = InitialTuningTexts();
  for (std::size_t i = 0; i < kTuningInputCount; ++i) {
    const QVariant stored =
        settings.value(QStringLiteral("verifica/") + FromUtf8(kTuningInputs[i].key));
    if (stored.isValid()) texts[i] = stored.toString().toStdString();
  }
  return texts;
}

void StoreTuningTexts(const TuningTexts& texts) {
  QSettings settings(QString::fromLatin1(kName), QString::fromLatin1(kName));
  for (std::size_t i = 0; i < kTuningInputCount; ++i) {
    settings.setValue(QStringLiteral("verifica/") + FromUtf8(kTuningInputs[i].key),
                      FromUtf8(texts[i]));
  }
}

}  // namespace brevanto::ui
