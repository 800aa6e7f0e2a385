// Standard output as the program writes it: buffered, its first failure remembered, and closed
// as GNU tools close it, so that a console nobody can read is reported once, at the end, while
// the run itself goes on to finish its file work.
#pragma once

#include <string>
#include <string_view>

namespace talact {

class StandardOutput {
 public:
  StandardOutput() = default;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Held until `Flush`, or until enough has gathered. After a failure, bytes are dropped.
  void Write(std::string_view bytes);
  void Flush();
  // Flushes and closes descriptor 1; returns `status`, or 1 after one line on standard error
  // when a write to it failed. A reader that closed its pipe (EPIPE) is quiet when
  // `closed_pipe_is_quiet`: a report nobody reads to the end has done no harm.
  int Finish(int status, bool closed_pipe_is_quiet);

 private:
  std::string pending_;
  int error_ = 0;  // errno of the first write that failed
};

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the run
// opens later becomes one of them (a printer file taking the console's text). False when that
// cannot be done.
bool OpenClosedStandardDescriptors();

}  // namespace talact
