// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/check_settings.h"

#include <QSettings>
#include <QStringList>
#include <array>
#include <string>

#include "formats/utf8.h"

namespace brevanto::ui {

namespace {

// ~/.config/brevanto/brevanto.conf on Linux.
constexpr const char* kName = "brevanto";

// Reads and writes the check window's kept state through a QSettings object made for each call.
// The texts of the three tables of boxes go through StoredTexts and StoreTexts, which pair row i
// with text i; the other values have single keys under "verifica/" or "cartelle/". Build texts are
// checked when read back, while filter and tuning texts are returned as they were stored.
QSettings Settings() {
  return QSettings(QString::fromLatin1(kName), QString::fromLatin1(kName));
}

// A table of boxes keeps each box's text under "verifica/" and the box's key.
QString BoxKey(const BuildInputRow& row) {
  return QStringLiteral("verifica/") + FromUtf8(row.key);
}

// `texts` comes in holding the initial texts, and a key found in the settings replaces its own
// entry alone. A box added to a table since the last run therefore starts with its initial text.
template <std::size_t N>
std::array<std::string, N> StoredTexts(const std::array<BuildInputRow, N>& rows,
                                       std::array<std::string, N> texts) {
  const QSettings settings = Settings();
  for (std::size_t i = 0; i < N; ++i) {
    const QVariant stored = settings.value(BoxKey(rows[i]));
    // The test is for a missing key, not for an empty text: a box left empty on purpose comes back
    // empty.
    if (stored.isValid()) texts[i] = stored.toString().toStdString();
  }
  return texts;
}

template <std::size_t N>
void StoreTexts(const std::array<BuildInputRow, N>& rows, const std::array<std::string, N>& texts) {
  QSettings settings = Settings();
  for (std::size_t i = 0; i < N; ++i) settings.setValue(BoxKey(rows[i]), FromUtf8(texts[i]));
}

}  // namespace

BuildTexts StoredBuildTexts(std::vector<BuildInput>& reset) {
  return WithRefusedTextsReset(StoredTexts(kBuildInputs, InitialBuildTexts()), reset);
}

// For callers with no row in which to report a reset box, such as the saving of the sheet: the
// list is dropped, the initial texts still take the place of refused ones.
BuildTexts StoredBuildTexts() {
  std::vector<BuildInput> reset;
  return StoredBuildTexts(reset);
}

void StoreBuildTexts(const BuildTexts& texts) {
  StoreTexts(kBuildInputs, texts);
}

FilterTexts StoredFilterTexts() {
  return StoredTexts(kFilterInputs, InitialFilterTexts());
}

void StoreFilterTexts(const FilterTexts& texts) {
  StoreTexts(kFilterInputs, texts);
}

bool StoredSmithChartShown() {
  return Settings().value(QStringLiteral("verifica/carta_di_smith"), true).toBool();
}

void StoreSmithChartShown(bool shown) {
  Settings().setValue(QStringLiteral("verifica/carta_di_smith"), shown);
}

QByteArray StoredWindowGeometry() {
  return Settings().value(QStringLiteral("verifica/finestra")).toByteArray();
}

void StoreWindowGeometry(const QByteArray& geometry) {
  Settings().setValue(QStringLiteral("verifica/finestra"), geometry);
}

// A kind never stored gives an empty string, which the file chooser answers with its own fallback
// folder.
QString StoredFolder(const QString& kind) {
  return Settings().value(QStringLiteral("cartelle/") + kind).toString();
}

void StoreFolder(const QString& kind, const QString& folder) {
  Settings().setValue(QStringLiteral("cartelle/") + kind, folder);
}

TuningTexts StoredTuningTexts() {
  return StoredTexts(kTuningInputs, InitialTuningTexts());
}

void StoreTuningTexts(const TuningTexts& texts) {
  StoreTexts(kTuningInputs, texts);
}

}  // namespace brevanto::ui
