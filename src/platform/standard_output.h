// Standard output as the program writes it: buffered, its first failure remembered, and closed
// as GNU tools close it, so that a console nobody can read is reported once, at the end, while
// the run itself goes on to finish its file work.
#pragma once

#include <signal.h>

#include <string>
#include <string_view>

#include "core/runtime.h"

namespace talact {

class StandardOutput {
 public:
  StandardOutput() = default;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Held until `Flush`, or until enough has gathered. After a failure, bytes are dropped.
  void Write(std::string_view bytes);
  void Flush();
  // Flushes and closes descriptor 1; returns `status`, or 1 after one line to `diagnostics`
  // when a write to it failed. A reader that closed its pipe (EPIPE) is quiet when
  // `closed_pipe_is_quiet`: a report nobody reads to the end has done no harm.
  int Finish(int status, bool closed_pipe_is_quiet, Diagnostics& diagnostics);

 private:
  std::string pending_;
  int error_ = 0;        // errno of the first write that failed
  bool closed_ = false;  // descriptor 1 was closed when the run began
};

// SIGPIPE and SIGXFSZ: a reader gone (of the console, or a spooler) and a file past
// `ulimit -f`. The run holds them blocked, so that each only makes its write fail (EPIPE, EFBIG),
// to be reported as such; a command the run starts gets them back as usual.
sigset_t WriteSignals();
// Blocks `WriteSignals()` for the rest of the run, in one call.
void BlockWriteSignals();

// From now on an exception that nobody catches, a fault of the program, ends it with one line on
// standard error and an abort.
void EndUncaughtExceptionsInOneLine();

// `text` as a terminal may be given it: each control byte (below a blank, and DEL) and each C1
// control becomes "?". A C1 control is a character U+0080 to U+009F, or a byte 0x80 to 0x9F
// that is no part of a valid UTF-8 character (an 8-bit terminal takes 0x9B for CSI). All else
// passes unchanged.
std::string WithoutControls(std::string_view text);

// Writes `bytes` to standard error in as few writes as it takes, unbuffered: a line reaches a
// log whole, in the order of the console's own. A failure is dropped, having nowhere to go.
void WriteStandardError(std::string_view bytes);

// A standard descriptor closed when the run began is /dev/null to it: what is written there is
// gone and nothing can be read. No file of the run may take its place (a printer file would get
// the console's text), so each descriptor the run keeps open goes through this: one that took a
// standard descriptor's place is moved above them, and every closed one gets /dev/null. -1
// (errno set) when that cannot be done; `fd` is closed then.
int AboveStandardDescriptors(int fd);

}  // namespace talact
