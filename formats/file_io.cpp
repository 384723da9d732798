// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_io.h"

#include <iterator>

#include "formats/file_writer.h"

#include <QFile>
#include <QFileInfo>

namespace brevanto::formats {

namespace {

std::string Named(const std::string& path, std::string_view reason) {
  return "impossibile " + std::string(reason) + " «" + path + "»";
}

// Why a file cannot be read: the common cases told apart, the rest said plainly.
std::string ReadProblem(const std::string& path, const QString& name) {
  const QFileInfo info(name);
  if (info.isDir()) return Named(path, "leggere") + ": è una cartella";
  if (!info.exists()) return Named(path, "leggere") + ": il file non esiste";
  return Named(path, "leggere") + ": accesso negato o errore del disco";
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view text) {
  if (std::optional<std::string> reason = WriteFileWhole(QString::fromStdString(path), text)) {
    return Named(path, "scrivere") + ": " + *reason;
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
    result.error = ReadProblem(path, name);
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

}  // namespace brevanto::formats
