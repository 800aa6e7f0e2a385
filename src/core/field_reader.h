// Lines and comma-separated fields of a text held in memory, read from the front: the rules of
// the setup files, kept apart from any file so that a parser can be fed a string. A line ends in
// CR LF, CR or LF, so that files saved by DOS and by Linux editors read alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talact {

inline constexpr char kEndOfFileByte = 26;  // Ctrl-Z ends a text file

class FieldReader {
 public:
  // Reads `text` up to its first end-of-file byte. `origin` names the text in the errors raised
  // (the host path of the file it came from). `text` must outlive the reader.
  FieldReader(std::string_view text, std::string origin);

  // The bytes up to the line end, unchanged; the line end is consumed. 62 past the end.
  std::string ReadLine();
  // A text field: leading blanks skipped; quoted, to the closing quote (a lone quote to the line
  // end); unquoted, to the next comma or line end, trailing blanks dropped. The comma or line end
  // after it is consumed. 62 past the end. The field is a piece of the text.
  std::string_view ReadTextField();
  // A 16-bit integer field, ending at a comma, blank or line end; 6 when it does not fit. Other
  // text after it is left for the next read. 62 past the end.
  std::int16_t ReadIntegerField();
  // True when no byte is left before the end of the text or its end-of-file byte.
  [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
  // The line the next read starts on, counted from 1.
  [[nodiscard]] int Line() const { return line_; }

 private:
  [[nodiscard]] int Peek() const;  // -1 at the end
  void Skip() { ++pos_; }
  void SkipLineEnd();
  // Skips the blanks before a field and gives its first byte; 62 at the end of the text.
  int StartField();
  // Consumes the comma or line end that ends a field, `c` being the byte after it.
  void EndField(int c);
  [[noreturn]] void PastEnd() const;

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::string origin_;
};

}  // namespace talact
