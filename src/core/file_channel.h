// The program's single file channel: one file (or the printer) open at a time, read as lines or
// comma-separated fields, written as items like the console's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.h"
#include "core/errors.h"
#include "core/runtime.h"

namespace talact {

enum class FileMode : std::uint8_t { kInput, kOutput, kAppend };

inline constexpr char kEndOfFileByte = 26;  // Ctrl-Z ends a text file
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

  // The bytes up to CR, unchanged; CR and a following LF are consumed. 62 past the end.
  std::string ReadLine();
  // A text field: leading blanks skipped; quoted, to the closing quote; unquoted, to the next
  // comma or line end, line feeds ignored, trailing blanks dropped. The comma or CR LF after
  // it is consumed. 62 past the end.
  std::string ReadTextField();
  // A 16-bit integer field, ending at a comma, blank or line end; 6 when it does not fit.
  std::int16_t ReadIntegerField();
  // True when no byte is left, or the next one is the end-of-file byte 26.
  [[nodiscard]] bool AtEnd();
  [[nodiscard]] std::int64_t Length() const;

  void PrintText(std::string_view text, Ending ending);
  void PrintNumber(std::int64_t value, Ending ending);

 private:
  enum class Open_ : std::uint8_t { kClosed, kInput, kOutput, kPrinter };
  [[nodiscard]] int Peek();  // -1 at the end
  void Skip() { ++pos_; }
  void Fill();
  void SkipLineEnd();
  // Skips the blanks before a field and gives its first byte; 62 at the end of the file.
  int StartField();
  // Consumes the comma or CR LF that ends a field, `c` being the byte after it.
  void EndField(int c);
  void Emit(std::string_view bytes);
  void SendPrinterLine();
  [[noreturn]] void PastEnd() const;

  FileSystem& files_;
  Printer& printer_;
  PrinterFault printer_fault_;
  Open_ mode_ = Open_::kClosed;
  std::string host_path_;
  std::unique_ptr<InputFile> input_;
  std::unique_ptr<OutputFile> output_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool exhausted_ = false;
  bool saw_line_feed_ = false;  // for a hint when a file saved with LF line ends runs out
  bool saw_carriage_return_ = false;
  int column_ = 1;            // output column, for print zones
  std::string printer_line_;  // what the printer gets with the next line end
};

}  // namespace talact
