// Lines and comma-separated fields of a text held in memory, read from the front: the rules of
// the setup files, kept apart from any file so that a parser can be fed a string. A line ends in
// CR LF, CR or LF, so that files saved by DOS and by Linux editors read alike.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace talact {

inline constexpr char kEndOfFileByte = 26;  // Ctrl-Z ends a text file

class FieldReader {
 public:
  // Reads `text` up to its first end-of-file byte. `origin` names the text in the errors raised
  // (the host path of the file it came from). Both must outlive the reader.
  FieldReader(std::string_view text, std::string_view origin);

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
  [[nodiscard]] int Peek() const {  // -1 at the end
    return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
  }
  void Skip() { ++pos_; }
  void SkipLineEnd();
  // Skips the blanks before a field and gives its first byte; 62 at the end of the text.
  int StartField();
  // Consumes the comma or line end that ends a field, `c` being the byte after it.
  void EndField(int c);
  // Where the next of one byte is, at or after a place in the text (the end of the text when it
  // is not there). Looked for again only once the cursor has passed it, so that no byte of the
  // text is searched twice for it, however the lines end and however few commas there are.
  struct NextByte {
    char byte;
    bool looked = false;
    std::size_t at = 0;
    std::size_t From(std::string_view text, std::size_t from) {
      if (!looked || at < from) {
        at = std::min(text.find(byte, from), text.size());
        looked = true;
      }
      return at;
    }
  };
  // Where the line the cursor is on ends: its CR or LF, or the end of the text.
  std::size_t LineEnd() { return std::min(next_cr_.From(text_, pos_), next_lf_.From(text_, pos_)); }
  // Where the next `next` on the cursor's line is, or the line's end.
  std::size_t FieldEnd(NextByte& next) { return std::min(next.From(text_, pos_), LineEnd()); }
  [[noreturn]] void PastEnd() const;

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  NextByte next_cr_{'\r'};
  NextByte next_lf_{'\n'};
  NextByte next_comma_{','};
  NextByte next_quote_{'"'};
  std::string_view origin_;
};

}  // namespace talact
