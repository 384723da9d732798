// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_io.h"

#include <iterator>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace brevanto::cli {

namespace {

std::string Named(const std::string& path, std::string_view reason) {
  return "impossibile " + std::string(reason) + " «" + path + "»";
}

// Why a file cannot be opened: the common cases told apart, the rest said plainly.
std::string OpenProblem(const std::string& path, const QString& name, bool writing) {
  const QFileInfo info(name);
  const std::string_view verb = writing ? "scrivere" : "leggere";
  if (info.isDir()) return Named(path, verb) + ": è una cartella";
  if (writing && !info.absoluteDir().exists()) {
    return Named(path, verb) + ": la cartella non esiste";
  }
  if (!writing && !info.exists()) return Named(path, verb) + ": il file non esiste";
  return Named(path, verb) + ": accesso negato o errore del disco";
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view text) {
  const QString name = QString::fromStdString(path);
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return OpenProblem(path, name, true);
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size || !file.commit()) {
    return Named(path, "scrivere") + ": scrittura non riuscita";
  }
  return std::nullopt;
}

FileText ReadWholeFile(const std::string& path, std::istream& standard_input) {
  FileText result;
  if (path == "-") {
    result.text.assign(std::istreambuf_iterator<char>(standard_input), {});
    if (standard_input.bad()) result.error = Named("-", "leggere") + ": errore di lettura";
    return result;
  }
  const QString name = QString::fromStdString(path);
  QFile file(name);
  if (QFileInfo(name).isDir() || !file.open(QIODevice::ReadOnly)) {
    result.error = OpenProblem(path, name, false);
    return result;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    result.error = Named(path, "leggere") + ": errore di lettura";
    return result;
  }
  result.text = bytes.toStdString();
  return result;
}

}  // namespace brevanto::cli
