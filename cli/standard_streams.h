// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard output and standard error as brevanto-cli writes them: straight to descriptors
// 1 and 2, remembering why a write failed, so that a full disk, a full device or a closed
// descriptor ends the run with status 3 instead of losing the output quietly; a closed
// descriptor that nothing is written to is no failure. A reader that closed its end of a
// pipe (`| head`) still ends the program by SIGPIPE, as it would any filter.
#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace brevanto::cli {

class DescriptorBuffer : public std::streambuf {
 public:
  // closed: the descriptor was closed when the program started; every write then fails.
  DescriptorBuffer(int descriptor, bool closed);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // The errno of the first write that failed, or 0.
  int Error() const { return error_; }

  // Why the first write failed, in Italian.
  std::string Reason() const;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Flush();
  bool WriteAll(const char* data, std::size_t size);

  int descriptor_;
  bool closed_;
  int error_ = 0;
  std::array<char, 8192> buffer_{};
};

// Which of descriptors 0, 1 and 2 were closed at start. Each closed one is opened on
// /dev/null, so that no file the program opens later takes its number and receives what was
// meant for standard output. Call it first, before anything opens a file.
std::array<bool, 3> ReserveStandardDescriptors();

// The exit status once standard output and error are flushed: status 3, with a line on
// standard error where it can still be written, when either of them lost a write.
int FinishStandardStreams(int status, DescriptorBuffer& out, DescriptorBuffer& err,
                          std::ostream& err_stream);

}  // namespace brevanto::cli
