// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of brevanto-cli: an exported file written whole or not at all (through
// formats/file_writer.h, as the check window writes its files), and the CSV batch's input
// read as it comes. A path is the argument's bytes, as the system takes them. A failure
// comes back as an Italian reason that names the file as the caller shows it.
#include <optional>
#include <string>
#include <string_view>

#include "formats/csv.h"

namespace brevanto::formats {

// Nothing when the file was written. shown: the file's name as a message shows it.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view shown,
                                          std::string_view text);

// A file open for reading; "-" is standard input, descriptor 0.
class InputFile {
 public:
  // shown: the file's name as a message shows it. standard_input_closed: descriptor 0 was
  // closed when the program started (it now holds /dev/null only to keep its number).
  InputFile(const std::string& path, std::string_view shown, bool standard_input_closed);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Why the file cannot be read, naming it; nothing when it is open.
  const std::optional<std::string>& Error() const { return error_; }

  // The open file's descriptor (0 for standard input), or -1.
  int Descriptor() const { return descriptor_; }

  // Its bytes as they come: a read gives what is there, without waiting for a full buffer.
  // After StopReading the source ends, even while it waits for bytes that have not come.
  ByteSource Source() const;

  // Ends the source from another thread: nothing more is read.
  void StopReading() const;

  // A reason for a failure met part way, with the file's name.
  std::string Named(std::string_view reason) const;

 private:
  std::string shown_;
  int descriptor_ = -1;
  int stop_ = -1;  // readable once StopReading was called
  std::optional<std::string> error_;
};

}  // namespace brevanto::formats
