#include "core/field_reader.h"

#include <algorithm>
#include <cstdint>

#include "core/errors.h"
#include "core/number_value.h"

namespace talact {

namespace {

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// The first `c` at or after `from` and before `to`, or `to`: the C library's memchr, which looks
// at many bytes at once.
std::size_t Find(std::string_view text, char c, std::size_t from, std::size_t to) {
  return std::min(text.substr(0, to).find(c, from), to);
}

}  // namespace

FieldReader::FieldReader(std::string_view text, std::string_view origin)
    : text_(text.substr(0, text.find(kEndOfFileByte))), origin_(origin) {}

void FieldReader::PastEnd() const {
  throw ServiceError(kReadPastEnd, std::string(origin_), "read past the end of the file");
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
  const std::size_t end = LineEnd();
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
    const std::size_t end = FieldEnd(next_quote_);
    field = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (Peek() == '"') Skip();
    while (Peek() == ' ') Skip();
  } else {
    const std::size_t end = FieldEnd(next_comma_);
    field = text_.substr(pos_, end - pos_);
    pos_ = end;
    field = field.substr(0, field.find_last_not_of(' ') + 1);
  }
  EndField(Peek());
  return field;
}

std::int16_t FieldReader::ReadIntegerField() {
  (void)StartField();
  const std::size_t end = Find(text_, ' ', pos_, FieldEnd(next_comma_));
  const std::string_view token = text_.substr(pos_, end - pos_);
  pos_ = end;
  EndField(Peek());
  try {
    return RoundToInt16(NumberValue(token));
  } catch (const ServiceError& error) {
    throw ServiceError(error.number(), std::string(origin_),
                       "number too large for its field: " + std::string(token));
  }
}

}  // namespace talact
