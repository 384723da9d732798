// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a file of Brevanto is written, from the check window and from brevanto-cli
// alike: whole or not at all (a temporary file in the same folder, renamed over the target
// when complete), so a failed write leaves any older file as it was. A failure comes back
// as the Italian reason the user reads; each front end says which file it was.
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

}  // namespace brevanto::formats
