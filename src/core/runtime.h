// The run-time services every other folder talks to: console, keyboard, files, printer, clock,
// chance, standard error and standard output, and the directory a preview fills.
//
// The interfaces here are the only seam between the program and its host. The real POSIX
// implementation lives in src/platform/; tests use fakes from tests/support/ for everything but
// the files, which stay real (a fresh temporary directory per test), and the preview directory,
// which the tests try through the program itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talact {

// The screen's rows as they stand, 1 to 25 from the top, each without its trailing blanks; a
// row stays valid until the screen changes.
class ScreenRows {
 public:
  [[nodiscard]] virtual std::string_view Row(int row) const = 0;

 protected:
  ~ScreenRows() = default;
};

// Where the console shows what the screen model draws. `Console` calls these in the order
// things happen on the screen; a sink renders them (ANSI to a terminal, plain rows elsewhere).
class ConsoleSink {
 public:
  virtual ~ConsoleSink() = default;
  virtual void Cleared() = 0;
  virtual void CursorMoved(int row, int column) = 0;
  virtual void ColorChanged(int foreground, int background) = 0;
  // CP437 bytes drawn from (row, column) on, 1-based, along that row, in the colours last
  // changed to.
  virtual void Drawn(int row, int column, std::string_view bytes) = 0;
  // The cursor went to column 1 of the next row; `scrolled` when the screen moved up for it.
  virtual void NewRow(bool scrolled) = 0;
  // A row left the top of the screen: its text, trailing blanks removed.
  virtual void RowScrolledOff(std::string_view row) = 0;
  // The program is about to wait for input, clear the screen or end: the screen as it stands,
  // of which rows 1 to `through_row` are done being written.
  virtual void Settle(const ScreenRows& rows, int through_row) = 0;
  // Then, when the program waits for a key or an answer: the row of the cursor, 1-based. A sink
  // whose rows do not reach the person at the keyboard shows the prompt there.
  virtual void AwaitingInput(const ScreenRows& /*rows*/, int /*cursor_row*/) {}
  // The terminal echoed typed text itself; the sink must not draw it again.
  [[nodiscard]] virtual bool EchoesInput() const = 0;
  // Someone reads the rows on a screen as they come (a terminal), so long output stops for them.
  [[nodiscard]] virtual bool ReadOnScreen() const { return false; }
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for one key, not echoed. False when no key can ever come (input at its end).
  virtual bool WaitKey() = 0;
  // Reads one line typed after a prompt, without its line end. Nothing when input is at its end.
  virtual std::optional<std::string> ReadLine() = 0;
};

// A file opened for reading: sequential bytes.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Fills up to `size` bytes; 0 at the end of the file. Failures throw `ServiceError`.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A file opened for writing. Output files are written beside their target and only replace it
// on `Commit`, so no reader ever sees half a file; a file dropped without `Commit` leaves the
// target as it was and no temporary behind.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual void Write(std::string_view bytes) = 0;
  // The last byte is written: the file reaches the disk whole, still beside its target, so that
  // several files can be made ready before any of them takes its place.
  virtual void Finish() = 0;
  // Puts the file in place of its target (finishing it first when that was not done).
  virtual void Commit() = 0;
};

// Held until dropped.
class DirectoryLock {
 public:
  virtual ~DirectoryLock() = default;
};

// The disk, addressed by host paths. `Resolve` turns the program's DOS-style names into them.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Host path of a DOS-style name: "\" and "/" separate, "X:" maps to the directory named by
  // TALACT_DRIVE_X (or "/"), and each component matches a name of another letter case when the
  // exact one is not there. Throws `ServiceError` 64 for a name no host can hold.
  [[nodiscard]] virtual std::string Resolve(std::string_view dos_name) const = 0;
  enum class Kind : std::uint8_t { kMissing, kFile, kDirectory, kOther };
  struct Status {
    Kind kind = Kind::kMissing;
    std::int64_t size = 0;
    bool parent_exists = false;
  };
  [[nodiscard]] virtual Status Stat(const std::string& path) const = 0;
  // Where `dos_name` leads and what is there: `Resolve` and then `Stat`, which a host may
  // answer with a single look when the name is there as given.
  struct Found {
    std::string path;
    Status status;
  };
  [[nodiscard]] virtual Found Find(std::string_view dos_name) const {
    std::string path = Resolve(dos_name);
    const Status status = Stat(path);
    return {std::move(path), status};
  }
  // The names in the directory at `path`, "." and ".." left out; nothing when it cannot be read.
  // One who looks up many names in one directory learns from it which are not there at all.
  [[nodiscard]] virtual std::optional<std::vector<std::string>> Names(
      const std::string& /*path*/) const {
    return std::nullopt;
  }
  [[nodiscard]] virtual std::unique_ptr<InputFile> OpenRead(const std::string& path) = 0;
  // A new file that replaces `path` whole at its `Commit`.
  [[nodiscard]] virtual std::unique_ptr<OutputFile> OpenWrite(const std::string& path) = 0;
  virtual void Remove(const std::string& path) = 0;

  // The exclusive lock of a directory (the directory itself: no file is made for it), waiting
  // at most `wait` while another process holds it. While it is held no other run writes there,
  // so the temporaries found in it were left by runs that died, and they go.
  struct Lock {
    enum class Outcome : std::uint8_t { kHeld, kBusy, kUnsupported };
    Outcome outcome = Outcome::kHeld;
    std::unique_ptr<DirectoryLock> held;  // kHeld
    std::chrono::milliseconds waited{};   // kBusy: for how long
    std::string reason;                   // kUnsupported: the host's, for a warning
  };
  // Throws `ServiceError` when the directory cannot be opened.
  [[nodiscard]] virtual Lock LockDirectory(const std::string& path,
                                           std::chrono::milliseconds wait) = 0;
  // The names made, replaced and removed in a directory reach the disk.
  virtual void SyncDirectory(const std::string& path) = 0;
};

// The printer ("LPT1"): a device that takes whole lines. Failures throw `ServiceError` with
// 24 (cannot be opened), 25 (device fault) or 27 (out of paper / no room); a spooler command
// that fails throws `HostFailure` from `Write` or `Close`, which is never retried.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void Open() = 0;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Close() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Today's local date as "MM-DD-YYYY". Throws `HostFailure` for a year outside 1 to 9999.
  [[nodiscard]] virtual std::string TodayText() const = 0;
  // The time of day itself, in UTC, whatever day the run takes for today.
  [[nodiscard]] virtual std::chrono::sys_seconds Now() const = 0;
};

// Chance, for the pick of an ordinary day.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // 64 bits, each as likely 0 as 1 and independent of every other draw.
  virtual std::uint64_t Draw() = 0;
};

class Environment {
 public:
  virtual ~Environment() = default;
  [[nodiscard]] virtual std::optional<std::string> Get(std::string_view name) const = 0;
};

// What a line on standard error tells: an error, which ends the run (or refuses its command
// line); a warning, of a repair the run made and went on; or a notice of anything else.
enum class Severity : std::uint8_t { kError, kWarning, kNotice };

// Lines for standard error: the diagnostics that name a file and the host's reason.
class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  virtual void Line(Severity severity, std::string_view text) = 0;
};

// A directory the run fills with files of its own (a preview), by host paths. Nothing in it is
// followed: a symbolic link there is an entry like any other. Failures throw `ServiceError`.
class FolderWriter {
 public:
  virtual ~FolderWriter() = default;
  enum class Kind : std::uint8_t { kMissing, kFile, kDirectory, kLink, kOther };
  // What `path` itself is, a link not followed.
  [[nodiscard]] virtual Kind Look(const std::string& path) const = 0;
  // The names in a directory, "." and ".." left out.
  [[nodiscard]] virtual std::vector<std::string> Names(const std::string& directory) const = 0;
  // Whether this process may make and remove files in `directory`.
  [[nodiscard]] virtual bool Writable(const std::string& directory) const = 0;
  // The bytes of a regular file of at most `limit` bytes; nothing for anything else.
  [[nodiscard]] virtual std::optional<std::string> ReadSmall(const std::string& path,
                                                             std::size_t limit) const = 0;
  virtual void MakeDirectory(const std::string& path) = 0;
  // Removes the entry itself: a link, never what it points at.
  virtual void RemoveEntry(const std::string& path) = 0;
  // A new file holding `bytes`, where nothing is.
  virtual void WriteNew(const std::string& path, std::string_view bytes) = 0;
};

// Standard output for what is written as it stands rather than drawn on the console: lines as
// long as they are, in formats that other programs read.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void Write(std::string_view bytes) = 0;
};

// Everything one run gets from its host.
struct Platform {
  ConsoleSink& console;
  Keyboard& keyboard;
  FileSystem& files;
  Printer& printer;
  Clock& clock;
  RandomSource& random;
  Diagnostics& diagnostics;
  TextOutput& output;
};

}  // namespace talact
