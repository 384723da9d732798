// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <cerrno>

namespace brevanto::formats {

namespace {

struct SystemReason {
  int error;
  std::string_view reason;
};

// The system's reasons a person meets when saving, in the words of an Italian system.
constexpr std::array<SystemReason, 7> kSystemReasons{{
    {EACCES, "Permesso negato"},
    {EPERM, "Operazione non permessa"},
    {EROFS, "File system in sola lettura"},
    {ENOSPC, "Spazio esaurito sul dispositivo"},
    {EDQUOT, "Quota del disco superata"},
    {ENAMETOOLONG, "Nome del file troppo lungo"},
    {EIO, "Errore di input/output"},
}};

// Why a file could not be written, in the user's words where the cause is plain; the
// system's own words otherwise. error is errno just after the failed call.
std::string WhyNotWritten(const QString& path, const QFileDevice& file, int error) {
  const QFileInfo info(path);
  if (info.isDir()) return "è una cartella";
  if (!info.absoluteDir().exists()) return "la cartella non esiste";
  for (const SystemReason& known : kSystemReasons) {
    if (known.error == error) return std::string(known.reason);
  }
  return "errore di scrittura (" + file.errorString().toStdString() + ")";
}

}  // namespace

std::optional<std::string> WriteFileWhole(const QString& path,
                                          const std::function<bool(QIODevice&)>& fill) {
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return WhyNotWritten(path, file, errno);
  errno = 0;
  if (!fill(file)) {
    const int error = errno;
    std::string reason = file.error() != QFileDevice::NoError ? WhyNotWritten(path, file, error)
                                                              : std::string(kContentNotMade);
    file.cancelWriting();
    return reason;
  }
  errno = 0;
  if (!file.commit()) return WhyNotWritten(path, file, errno);
  return std::nullopt;
}

std::optional<std::string> WriteFileWhole(const QString& path, std::string_view text) {
  return WriteFileWhole(path, [text](QIODevice& device) { return WriteBytes(device, text); });
}

bool WriteBytes(QIODevice& device, std::string_view text) {
  const auto size = static_cast<qint64>(text.size());
  return device.write(text.data(), size) == size;
}

}  // namespace brevanto::formats
