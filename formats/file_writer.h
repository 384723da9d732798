// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a file of Brevanto is written, from the check window and from brevanto-cli
// alike. A regular file (or one reached through symbolic links, which stay) is written
// whole or not at all: a temporary file in the same folder, renamed over the target when
// complete, so a failed write leaves any older file as it was. Any other existing file (a
// character device, a FIFO) is opened and written in place, never replaced. A failure
// comes back as the Italian reason the user reads, the same for the same system error
// everywhere; each front end says which file it was.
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

// False when the device did not take every byte.
bool WriteBytes(QIODevice& device, std::string_view text);

// Why a system call failed, from its errno, in the words of an Italian system.
std::string SystemReason(int error);

}  // namespace brevanto::formats
