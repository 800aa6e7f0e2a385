// What a caller of the board would see wrong in a screen, found from its bytes alone: the
// problems that spoil it and the notes that only say how the board shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime.h"

namespace talact {

struct ScreenFinding {
  enum class Check : std::uint8_t {
    // Problems.
    kMissing,         // missing or empty: it counts as absent
    kUnreadable,      // it cannot be read (`detail`: the host's reason)
    kUtf8,            // saved as UTF-8: each CP437 character shows as two or three wrong ones
    kWideRow,         // a row passes column 80 (place: its line, column 81)
    kFirstLineDraws,  // the first line, which the credit line replaces, draws something
    // Notes.
    kBelowLastRow,    // it draws on row 26 or below, the credit line being row 1
    kAfterEndOfFile,  // bytes after byte 26, which the copy drops (a SAUCE record, say)
    kUnknownCodes,    // @-codes that are no colour and no @CLS@: the board must expand them
  };
  Check check = Check::kMissing;
  int line = 0;  // where, counted from 1; 0 for a check that has no place
  int column = 0;
  std::string detail;

  [[nodiscard]] bool IsProblem() const { return check <= Check::kFirstLineDraws; }
  friend bool operator==(const ScreenFinding&, const ScreenFinding&) = default;
};

// What the check is called, as the plan writes it ("saved as UTF-8").
std::string_view CheckName(ScreenFinding::Check check);

// Whether a screen is a CP437 screen that an editor saved as UTF-8: up to byte 26 it is valid
// UTF-8 and holds multi-byte characters that CP437 has glyphs for. Fed in pieces of any size;
// stops looking at the first byte that is no UTF-8.
class Utf8Detector {
 public:
  void Feed(std::string_view bytes);
  [[nodiscard]] bool SavedAsUtf8() const { return !invalid_ && needed_ == 0 && glyphs_ > 0; }
  // The CP437 characters found written as UTF-8.
  [[nodiscard]] std::int64_t Glyphs() const { return glyphs_; }
  // Nothing fed from now on can change the answer.
  [[nodiscard]] bool Settled() const { return invalid_ || ended_; }

 private:
  void Byte(unsigned char byte);

  bool invalid_ = false;
  bool ended_ = false;                 // byte 26 was met
  int needed_ = 0;                     // continuation bytes still to come
  char32_t low_ = 0x80, high_ = 0xBF;  // the range of the next continuation byte
  char32_t code_point_ = 0;
  std::int64_t glyphs_ = 0;
};

// Every check of a screen that its bytes decide, fed in pieces of any size. Columns are counted
// as a terminal draws the screen: @-codes and ANSI escape sequences take none, a tab goes to
// the next tab stop, each other byte is one character. Line 1 counts only for the check of the
// first line, since the credit line takes its place.
class ScreenScanner {
 public:
  void Feed(std::string_view bytes);
  // The findings, problems first, once every byte is fed.
  [[nodiscard]] std::vector<ScreenFinding> Finish();

 private:
  enum class State : std::uint8_t { kText, kEscape, kSequence, kCode, kEnded };
  struct Place {
    int line;
    int column;
  };

  void Byte(unsigned char byte);
  void Text(unsigned char byte);
  void Glyph(unsigned char byte);
  void LineEnd();
  void CodeEnded();
  void CodeAsText();

  Utf8Detector utf8_;
  State state_ = State::kText;
  int line_ = 1;
  int column_ = 1;  // of the next character on its line, as if the row had no edge
  int row_ = 1;     // of the next character on the screen
  bool after_cr_ = false;
  bool row_begun_ = true;  // the next byte is the first after a line end
  std::string code_;       // the name of an @-code being read, after its '@'
  int code_column_ = 0;

  std::optional<Place> wide_;
  int wide_lines_ = 0;
  int wide_line_ = 0;  // the last line found wide
  std::optional<Place> first_line_;
  std::optional<Place> below_;
  std::optional<Place> end_;  // of byte 26
  std::int64_t after_end_ = 0;
  std::string tail_;  // the last bytes after byte 26, for a SAUCE record
  std::optional<Place> unknown_;
  std::vector<std::string> unknown_codes_;
};

// The findings of the screen that `input` reads; a failure to read passes through.
std::vector<ScreenFinding> CheckScreen(InputFile& input);

// For a screen saved as UTF-8, the CP437 characters it holds written so; 0 for any other. Reads
// `input` as far as that takes; a failure to read passes through.
std::int64_t Utf8Glyphs(InputFile& input);

// The warning of a swap run or a dry run that copies a screen saved as UTF-8, the one problem
// a sysop cannot see by looking at the file in a UTF-8 terminal.
std::string Utf8Warning(std::int64_t glyphs);

}  // namespace talact
