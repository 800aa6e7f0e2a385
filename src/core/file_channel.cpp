#include "core/file_channel.h"

#include <array>

#include "core/errors.h"
#include "core/field_reader.h"

namespace talact {
namespace {

// The setup files are small: a few kilobytes at a time.
constexpr std::size_t kChunkSize = std::size_t{8} * 1024;

}  // namespace

FileChannel::FileChannel(FileSystem& files, Printer& printer) : files_(files), printer_(printer) {}

FileChannel::~FileChannel() {
  // A run that ends with the channel open (an error) still closes the printer.
  try {
    Abandon();
  } catch (...) {  // NOLINT(bugprone-empty-catch): nothing more can be done for a printer here
  }
}

void FileChannel::Open(std::string_view dos_name) {
  if (IsOpen()) throw ServiceError(kChannelOpen, host_path_, "a file is already open");
  OpenFound(files_.Resolve(dos_name));
}

void FileChannel::OpenFound(const std::string& host_path) {
  if (IsOpen()) throw ServiceError(kChannelOpen, host_path_, "a file is already open");
  host_path_ = host_path;
  input_ = files_.OpenRead(host_path_);
  holds_ = Holds::kInputFile;
}

void FileChannel::OpenPrinter() {
  if (IsOpen()) throw ServiceError(kChannelOpen, host_path_, "a file is already open");
  host_path_ = std::string(kPrinterName);
  printer_.Open();
  printer_line_.clear();
  column_ = 1;
  holds_ = Holds::kPrinter;
}

void FileChannel::Close() {
  if (holds_ != Holds::kPrinter) {
    Abandon();
    return;
  }
  if (!printer_line_.empty()) SendPrinterLine();
  holds_ = Holds::kNothing;
  printer_.Close();
}

void FileChannel::Abandon() {
  const Holds holds = holds_;
  holds_ = Holds::kNothing;
  input_.reset();
  if (holds != Holds::kPrinter) return;
  try {
    printer_.Close();
  } catch (const HostFailure&) {  // NOLINT(bugprone-empty-catch): the run ends with its own failure
  }
}

std::string FileChannel::ReadText() {
  if (holds_ != Holds::kInputFile) {
    throw ServiceError(kReadPastEnd, host_path_, "read past the end of the file");
  }
  std::string text;
  std::array<char, kChunkSize> chunk;
  for (std::size_t got = input_->Read(chunk.data(), chunk.size()); got > 0;
       got = input_->Read(chunk.data(), chunk.size())) {
    const std::string_view bytes(chunk.data(), got);
    // Nothing behind the end-of-file byte is ever read.
    const std::size_t end = bytes.find(kEndOfFileByte);
    text.append(bytes.substr(0, end));
    if (end != std::string_view::npos) break;
  }
  return text;
}

void FileChannel::SendPrinterLine() {
  // A device fault sends the whole line again once the handler returns.
  for (;;) {
    try {
      printer_.Write(printer_line_);
      printer_line_.clear();
      return;
    } catch (const ServiceError& error) {
      if (error.number() != kDeviceFault || !printer_fault_) throw;
      printer_fault_(error);
    }
  }
}

void FileChannel::PrintText(std::string_view text, Ending ending) {
  std::string bytes(text);
  column_ += static_cast<int>(text.size());
  switch (ending) {
    case Ending::kNewline:
      bytes += "\r\n";
      column_ = 1;
      break;
    case Ending::kZone: {
      // Files never wrap: zones go on past column 80.
      const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
      bytes.append(static_cast<std::size_t>(next - column_), ' ');
      column_ = next;
      break;
    }
    case Ending::kNone:
      break;
  }
  if (holds_ != Holds::kPrinter) {
    throw ServiceError(kBadFileName, host_path_, "the file is not open for output");
  }
  printer_line_.append(bytes);
  if (ending == Ending::kNewline) SendPrinterLine();
}

void FileChannel::PrintNumber(std::int64_t value, Ending ending) {
  PrintText(FormatNumber(value), ending);
}

}  // namespace talact
