#include "core/field_reader.h"

#include <cstdint>
#include <cstring>

#include "core/errors.h"
#include "core/number_value.h"

namespace talact {

namespace {

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// Where the first of the bytes `kEnds` at or after `from` is, or the end of the text. Eight bytes
// are looked at at once, each compared by the test for a zero byte after an exclusive or (which
// may mark bytes after the first match wrongly, never one before it); the last few one by one.
template <char... kEnds>
std::size_t FindEnd(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  for (; from + sizeof(std::uint64_t) <= text.size(); from += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + from, sizeof word);
    const std::uint64_t marks = ((((word ^ (kOnes * static_cast<unsigned char>(kEnds))) - kOnes) &
                                  ~(word ^ (kOnes * static_cast<unsigned char>(kEnds)))) |
                                 ...) &
                                kHighs;
    if (marks != 0) break;
  }
  while (from < text.size() && ((text[from] != kEnds) && ...)) ++from;
  return from;
}

}  // namespace

FieldReader::FieldReader(std::string_view text, std::string origin)
    : text_(text.substr(0, text.find(kEndOfFileByte))), origin_(std::move(origin)) {}

int FieldReader::Peek() const {
  return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
}

void FieldReader::PastEnd() const {
  throw ServiceError(kReadPastEnd, origin_, "read past the end of the file");
}

void FieldReader::SkipLineEnd() {
  // Called with CR or LF under the cursor; CR LF is one line end.
  const int c = Peek();
  Skip();
  if (c == '\r' && Peek() == '\n') Skip();
  ++line_;
}

int FieldReader::StartField() {
  int c = Peek();
  while (c == ' ') {
    Skip();
    c = Peek();
  }
  if (c < 0) PastEnd();
  return c;
}

void FieldReader::EndField(int c) {
  if (c == ',') {
    Skip();
  } else if (IsLineEnd(c)) {
    SkipLineEnd();
  }
}

std::string FieldReader::ReadLine() {
  if (AtEnd()) PastEnd();
  const std::size_t end = FindEnd<'\r', '\n'>(text_, pos_);
  std::string line(text_.substr(pos_, end - pos_));
  pos_ = end;
  if (IsLineEnd(Peek())) SkipLineEnd();
  return line;
}

std::string_view FieldReader::ReadTextField() {
  const int c = StartField();
  std::string_view field;
  if (c == '"') {
    // A quoted field ends at its closing quote; a lone quote ends at the line end.
    Skip();
    const std::size_t end = FindEnd<'"', '\r', '\n'>(text_, pos_);
    field = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (Peek() == '"') Skip();
    while (Peek() == ' ') Skip();
  } else {
    const std::size_t end = FindEnd<',', '\r', '\n'>(text_, pos_);
    field = text_.substr(pos_, end - pos_);
    pos_ = end;
    field = field.substr(0, field.find_last_not_of(' ') + 1);
  }
  EndField(Peek());
  return field;
}

std::int16_t FieldReader::ReadIntegerField() {
  (void)StartField();
  const std::size_t end = FindEnd<',', ' ', '\r', '\n'>(text_, pos_);
  const std::string_view token = text_.substr(pos_, end - pos_);
  pos_ = end;
  EndField(Peek());
  try {
    return RoundToInt16(NumberValue(token));
  } catch (const ServiceError& error) {
    throw ServiceError(error.number(), origin_,
                       "number too large for its field: " + std::string(token));
  }
}

}  // namespace talact
