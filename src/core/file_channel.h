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

  // Opens a file for reading; it must exist (53). A channel already open raises 55.
  void Open(std::string_view dos_name);
  // The same for the host path a name was found at.
  void OpenFound(const std::string& host_path);
  // Opens the printer ("LPT1") for writing. A channel already open raises 55.
  void OpenPrinter();
  [[nodiscard]] bool IsOpen() const { return holds_ != Holds::kNothing; }
  // Closes the channel if it is open; the printer gets the rest of its last line first.
  void Close();
  // Closes the channel without sending the printer an unfinished line.
  void Abandon();
  [[nodiscard]] const std::string& HostPath() const { return host_path_; }

  // The rest of the input file up to its end-of-file byte 26 (or its end), for a `FieldReader`.
  std::string ReadText();

  void PrintText(std::string_view text, Ending ending);
  void PrintNumber(std::int64_t value, Ending ending);

 private:
  enum class Holds : std::uint8_t { kNothing, kInputFile, kPrinter };
  void SendPrinterLine();

  FileSystem& files_;
  Printer& printer_;
  PrinterFault printer_fault_;
  Holds holds_ = Holds::kNothing;
  std::string host_path_;
  std::unique_ptr<InputFile> input_;
  int column_ = 1;            // output column, for print zones
  std::string printer_line_;  // what the printer gets with the next line end
};

}  // namespace talact
