// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a file of Brevanto is written, from the check window and from brevanto-cli
// alike. A regular file (or one reached through symbolic links, which stay) is written
// whole or not at all: the text goes into an unnamed file in the same folder (or, where the
// file system has none, a temporary one), which is put in the target's place only when
// complete, so a failed write leaves any older file as it was. A symbolic link that leads
// nowhere yet is kept, and the file it names is made, as the shell's `>` does. A file the
// caller may not write is refused, even in a folder the caller may write. Any other
// existing file (a character device, a FIFO) is opened and written in place, never
// replaced. A failure comes back as the Italian reason the user reads, the same for the
// same system error everywhere; each front end says which file it was.
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brevanto::formats {

// The reason when fill gives false without a device error: its content could not be made.
inline constexpr std::string_view kContentNotMade =
    "con questa banda il contenuto non si può calcolare";

// Nothing when the file was written. fill writes the content into the device; false from it
// leaves the file alone.
std::optional<std::string> WriteFileWhole(const QString& path,
                                          const std::function<bool(QIODevice&)>& fill);

// The text written whole.
std::optional<std::string> WriteFileWhole(const QString& path, std::string_view text);

// The text written whole to the file whose path is these bytes, as the system takes them
// (a command line's argument need not be valid UTF-8, and is never re-encoded).
std::optional<std::string> WriteSystemFileWhole(const std::string& system_path,
                                                std::string_view text);

// Removes the named temporary file of a write under way, if there is one. Safe in a signal
// handler: a program that ends on a signal calls it first, so no temporary file is left.
void RemoveTemporaryFileNow();

// False when the device did not take every byte.
bool WriteBytes(QIODevice& device, std::string_view text);

// Why a system call failed, from its errno, in the words of an Italian system.
std::string SystemReason(int error);

}  // namespace brevanto::formats
