// A host held in memory for the fuzzers: files are strings, nothing waits, nothing prints.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/console.h"
#include "core/error_trap.h"
#include "core/errors.h"
#include "core/file_channel.h"
#include "core/run_context.h"
#include "core/run_state.h"
#include "core/runtime.h"
#include "piece_input.h"

namespace talact::fuzz {

// Files live in a map from resolved path to contents, which a fuzzer can fill before a run and
// inspect after it.
class MemoryFiles final : public FileSystem {
 public:
  std::map<std::string, std::string> files;

  [[nodiscard]] std::string Resolve(std::string_view dos_name) const override {
    // Only the separators change, so "A\B.TXT" becomes "A/B.TXT"; letter case is kept and names
    // match exactly.
    std::string path(dos_name);
    for (char& c : path) c = c == '\\' ? '/' : c;
    return path;
  }
  [[nodiscard]] Status Stat(const std::string& path) const override {
    Status status;
    // There are no directories here, so a parent counts as present for any path, even one with no
    // file.
    status.parent_exists = true;
    if (const auto it = files.find(path); it != files.end()) {
      status.kind = Kind::kFile;
      status.size = static_cast<std::int64_t>(it->second.size());
    }
    return status;
  }
  [[nodiscard]] std::unique_ptr<InputFile> OpenRead(const std::string& path) override {
    const auto it = files.find(path);
    // A missing file raises the service error that FuzzRun::Try accepts as a normal end of a run.
    if (it == files.end()) throw ServiceError(kFileNotFound, path, "no such file");
    return std::make_unique<PieceInput>(it->second, 7);  // small, uneven reads
  }
  [[nodiscard]] std::unique_ptr<OutputFile> OpenWrite(const std::string& path,
                                                      WriteMode mode) override {
    // Appending starts from the present contents, and a name not yet in the map gets an empty
    // entry at once; any other mode starts empty.
    return std::make_unique<Output>(*this, path, mode == WriteMode::kAppend ? files[path] : "");
  }
  void Remove(const std::string& path) override { files.erase(path); }
  // A missing source makes at() throw std::out_of_range, which Try does not catch, so the fuzzer
  // stops on it.
  void Copy(const std::string& from, const std::string& to) override { files[to] = files.at(from); }

 private:
  // Bytes gather here and reach the map only at Commit, so an output dropped earlier leaves the
  // stored contents as they were. It refers to its MemoryFiles, which must outlive it.
  class Output final : public OutputFile {
   public:
    Output(MemoryFiles& owner, std::string path, std::string bytes)
        : owner_(owner), path_(std::move(path)), bytes_(std::move(bytes)) {}
    void Write(std::string_view bytes) override { bytes_.append(bytes); }
    void Commit() override { owner_.files[path_] = bytes_; }

   private:
    MemoryFiles& owner_;
    std::string path_;
    std::string bytes_;
  };
};

// One object stands in for five host interfaces: output is swallowed and input is at its end.
class Silent final : public ConsoleSink,
                     public Keyboard,
                     public Printer,
                     public Clock,
                     public Diagnostics {
 public:
  void Cleared() override {}
  void CursorMoved(int, int) override {}
  void ColorChanged(int, int) override {}
  void Drawn(int, int, unsigned char) override {}
  void NewRow(bool) override {}
  void RowScrolledOff(std::string_view) override {}
  void Settle(const std::string*, int) override {}
  [[nodiscard]] bool EchoesInput() const override { return false; }
  bool WaitKey() override { return false; }
  std::optional<std::string> ReadLine() override { return std::nullopt; }
  void Open() override {}
  void Write(std::string_view) override {}
  void Close() override {}
  // A fixed day, written month-day-year, keeps a run repeatable from its input bytes alone.
  [[nodiscard]] std::string TodayText() const override { return "12-25-2026"; }
  [[nodiscard]] int SecondsSinceMidnight() const override { return 0; }
  void Line(std::string_view) override {}
};

// One run's worth of parts over the memory host.
struct FuzzRun {
  // Members are built in the order declared, and the later ones are handed the earlier ones, so
  // this order must stay.
  MemoryFiles files;
  Silent host;
  RunState state;
  Console console{host};
  FileChannel channel{files, host};
  ErrorTrap trap{state, console, host, host};
  RunContext run{state, console, host, channel, files, host, host, trap};

  // The date is cached before any step runs.
  FuzzRun() { state.TodayTextCache = host.TodayText(); }

  // Runs `step`; the errors a run may end with are expected, anything else is a fault.
  template <typename Step>
  void Try(Step step) {
    try {
      step();
    } catch (const ServiceError&) {
      // Abandon follows both expected endings; a step that returns normally leaves the channel as
      // it stands.
      channel.Abandon();
    } catch (const RunEnded&) {
      channel.Abandon();
    }
  }
};

}  // namespace talact::fuzz
