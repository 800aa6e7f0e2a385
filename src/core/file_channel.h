// The program's single file channel: one file (or the printer) open at a time, read whole,
// written as items like the console's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/console.h"
#include "core/errors.h"
#include "core/runtime.h"

namespace talact {

enum class FileMode : std::uint8_t { kInput, kOutput, kAppend };

inline constexpr std::string_view kPrinterName = "LPT1";

class FileChannel {
 public:
  // Called when a printer line fails with a device fault (25); when it returns, the line is sent
  // again. It ends the run by throwing.
  using PrinterFault = std::function<void(const ServiceError&)>;

  FileChannel(FileSystem& files, Printer& printer);
  ~FileChannel();
  FileChannel(const FileChannel&) = delete;
  FileChannel& operator=(const FileChannel&) = delete;

  void SetPrinterFaultHandler(PrinterFault handler) { printer_fault_ = std::move(handler); }

  // Input: the file must exist (53). Output: created or emptied; the target is replaced whole
  // when the channel is closed. Append: written at the end, created when missing. "LPT1" opened
  // for output is the printer. A channel already open raises 55.
  void Open(std::string_view dos_name, FileMode mode);
  [[nodiscard]] bool IsOpen() const { return mode_ != Open_::kClosed; }
  // Closes the channel if it is open (an output file takes the place of its target here).
  void Close();
  // Drops an open output file without replacing its target.
  void Abandon();
  [[nodiscard]] const std::string& HostPath() const { return host_path_; }

  // The rest of the input file up to its end-of-file byte 26 (or its end), for a `FieldReader`.
  std::string ReadText();
  [[nodiscard]] std::int64_t Length() const;

  void PrintText(std::string_view text, Ending ending);
  void PrintNumber(std::int64_t value, Ending ending);

 private:
  enum class Open_ : std::uint8_t { kClosed, kInput, kOutput, kPrinter };
  void Emit(std::string_view bytes);
  void SendPrinterLine();

  FileSystem& files_;
  Printer& printer_;
  PrinterFault printer_fault_;
  Open_ mode_ = Open_::kClosed;
  std::string host_path_;
  std::unique_ptr<InputFile> input_;
  std::unique_ptr<OutputFile> output_;
  int column_ = 1;            // output column, for print zones
  std::string printer_line_;  // what the printer gets with the next line end
};

}  // namespace talact
