// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of brevanto-cli: an exported file written whole or not at all (through
// formats/file_writer.h, as the check window writes its files), and the CSV batch's input
// read as it comes. A failure comes back as an Italian reason that names the file.
#include <optional>
#include <string>
#include <string_view>

#include "formats/csv.h"

namespace brevanto::formats {

// Nothing when the file was written.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view text);

// A file open for reading; "-" is standard input, descriptor 0.
class InputFile {
 public:
  // standard_input_closed: descriptor 0 was closed when the program started (it now
  // holds /dev/null only to keep its number).
  InputFile(const std::string& path, bool standard_input_closed);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Why the file cannot be read, naming it; nothing when it is open.
  const std::optional<std::string>& Error() const { return error_; }

  // Its bytes as they come: a read gives what is there, without waiting for a full buffer.
  ByteSource Source() const;

  // A reason for a failure met part way, with the file's name.
  std::string Named(std::string_view reason) const;

 private:
  std::string path_;
  int descriptor_ = -1;
  std::optional<std::string> error_;
};

}  // namespace brevanto::formats
