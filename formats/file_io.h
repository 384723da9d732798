// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of brevanto-cli: an exported file written whole or not at all (through
// formats/file_writer.h, as the check window writes its files), and the CSV batch read in.
// A failure comes back as an Italian reason that names the file.
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace brevanto::formats {

// Nothing when the file was written.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view text);

struct FileText {
  std::string text;
  std::optional<std::string> error;
};

// "-" reads standard_input.
FileText ReadWholeFile(const std::string& path, std::istream& standard_input);

}  // namespace brevanto::formats
