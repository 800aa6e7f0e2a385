#include "core/file_channel.h"

#include "calendar/number_value.h"
#include "core/errors.h"

namespace talact {
namespace {

constexpr std::size_t kBufferSize = std::size_t{16} * 1024;  // the lists are small

}  // namespace

FileChannel::FileChannel(FileSystem& files, Printer& printer) : files_(files), printer_(printer) {}

FileChannel::~FileChannel() {
  // A run that ends with the channel open (an error) leaves every target as it was.
  try {
    Abandon();
  } catch (...) {  // NOLINT(bugprone-empty-catch): nothing more can be done for a printer here
  }
}

void FileChannel::Open(std::string_view dos_name, FileMode mode) {
  if (IsOpen()) throw ServiceError(kChannelOpen, host_path_, "a file is already open");
  column_ = 1;
  if (dos_name == kPrinterName && mode != FileMode::kInput) {
    host_path_ = std::string(kPrinterName);
    printer_.Open();
    printer_line_.clear();
    mode_ = Open_::kPrinter;
    return;
  }
  host_path_ = files_.Resolve(dos_name);
  switch (mode) {
    case FileMode::kInput:
      input_ = files_.OpenRead(host_path_);
      buffer_.resize(kBufferSize);
      pos_ = end_ = 0;
      exhausted_ = false;
      saw_line_feed_ = saw_carriage_return_ = false;
      mode_ = Open_::kInput;
      break;
    case FileMode::kOutput:
    case FileMode::kAppend:
      output_ = files_.OpenWrite(
          host_path_, mode == FileMode::kOutput ? WriteMode::kReplace : WriteMode::kAppend);
      mode_ = Open_::kOutput;
      break;
  }
}

void FileChannel::Close() {
  switch (mode_) {
    case Open_::kClosed:
      return;
    case Open_::kInput:
      input_.reset();
      break;
    case Open_::kOutput: {
      auto output = std::move(output_);
      mode_ = Open_::kClosed;
      output->Commit();
      return;
    }
    case Open_::kPrinter:
      if (!printer_line_.empty()) SendPrinterLine();
      mode_ = Open_::kClosed;
      printer_.Close();
      return;
  }
  mode_ = Open_::kClosed;
}

void FileChannel::Abandon() {
  const Open_ mode = mode_;
  mode_ = Open_::kClosed;
  input_.reset();
  output_.reset();
  if (mode == Open_::kPrinter) printer_.Close();
}

void FileChannel::Fill() {
  if (pos_ < end_ || exhausted_) return;
  pos_ = 0;
  end_ = input_->Read(buffer_.data(), buffer_.size());
  if (end_ == 0) exhausted_ = true;
}

int FileChannel::Peek() {
  if (mode_ != Open_::kInput) PastEnd();
  Fill();
  if (pos_ >= end_) return -1;
  const char c = buffer_[pos_];
  if (c == '\n') saw_line_feed_ = true;
  if (c == kEndOfFileByte) {
    exhausted_ = true;  // nothing behind the end-of-file byte is ever read
    end_ = pos_;
    return -1;
  }
  return static_cast<unsigned char>(c);
}

bool FileChannel::AtEnd() { return Peek() < 0; }

void FileChannel::PastEnd() const {
  std::string reason = "read past the end of the file";
  if (saw_line_feed_ && !saw_carriage_return_) {
    reason += " (its lines end in LF alone; this file needs CR LF line ends)";
  }
  throw ServiceError(kReadPastEnd, host_path_, reason);
}

void FileChannel::SkipLineEnd() {
  // Called with the CR under the cursor.
  saw_carriage_return_ = true;
  Skip();
  if (Peek() == '\n') Skip();
}

int FileChannel::StartField() {
  int c = Peek();
  while (c == ' ' || c == '\n') {
    Skip();
    c = Peek();
  }
  if (c < 0) PastEnd();
  return c;
}

void FileChannel::EndField(int c) {
  if (c == ',') {
    Skip();
  } else if (c == '\r') {
    SkipLineEnd();
  }
}

std::string FileChannel::ReadLine() {
  if (AtEnd()) PastEnd();
  std::string line;
  for (int c = Peek(); c >= 0; c = Peek()) {
    if (c == '\r') {
      SkipLineEnd();
      break;
    }
    line.push_back(static_cast<char>(c));
    Skip();
  }
  return line;
}

std::string FileChannel::ReadTextField() {
  int c = StartField();
  std::string field;
  if (c == '"') {
    Skip();
    // A quoted field ends at its closing quote; a lone quote ends at the line end.
    for (c = Peek(); c >= 0 && c != '"' && c != '\r'; c = Peek()) {
      if (c != '\n') field.push_back(static_cast<char>(c));
      Skip();
    }
    if (c == '"') Skip();
    for (c = Peek(); c == ' '; c = Peek()) Skip();
  } else {
    for (; c >= 0 && c != ',' && c != '\r'; c = Peek()) {
      if (c != '\n') field.push_back(static_cast<char>(c));
      Skip();
    }
    field.erase(field.find_last_not_of(' ') + 1);
  }
  EndField(c);
  return field;
}

std::int16_t FileChannel::ReadIntegerField() {
  int c = StartField();
  std::string token;
  for (; c >= 0 && c != ',' && c != ' ' && c != '\r'; c = Peek()) {
    token.push_back(static_cast<char>(c));
    Skip();
  }
  EndField(c);
  try {
    return RoundToInt16(NumberValue(token));
  } catch (const ServiceError& error) {
    throw ServiceError(error.number(), host_path_, "number too large for its field: " + token);
  }
}

std::int64_t FileChannel::Length() const {
  if (mode_ != Open_::kInput) return 0;
  return input_->Length();
}

void FileChannel::Emit(std::string_view bytes) {
  if (mode_ == Open_::kPrinter) {
    printer_line_.append(bytes);
  } else if (mode_ == Open_::kOutput) {
    output_->Write(bytes);
  } else {
    throw ServiceError(kBadFileName, host_path_, "the file is not open for output");
  }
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
  Emit(bytes);
  if (mode_ == Open_::kPrinter && ending == Ending::kNewline) SendPrinterLine();
}

void FileChannel::PrintNumber(std::int64_t value, Ending ending) {
  PrintText(FormatNumber(value), ending);
}

}  // namespace talact
