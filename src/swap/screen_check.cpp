/*
 * Finds what is wrong with a screen by running its bytes once through two state machines. The
 * scanner hands each piece to the UTF-8 detector, then walks it byte by byte, tracking line,
 * column and terminal row and noting where a problem first shows. Both keep their state in
 * members, so a character or an @-code may be split between pieces. Byte 26 ends the drawing; what
 * follows is only counted, and its tail kept. The findings are put together after the last piece,
 * when the counts are final.
 */
#include "swap/screen_check.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/console.h"
#include "core/cp437_glyphs.h"
#include "core/field_reader.h"

namespace talact {
namespace {

constexpr unsigned char kEscape = 27;
constexpr std::size_t kLongestCode = 12;
constexpr std::size_t kSauceSize = 128;
constexpr std::size_t kUnknownCodesShown = 5;

// The characters beyond ASCII that CP437 has glyphs for, in ascending order.
constexpr std::size_t kWideGlyphCount = [] {
  std::size_t count = 0;
  for (const char32_t c : kCp437Glyphs) count += c >= 0x80 ? 1 : 0;
  return count;
}();
// Sorted because `IsCp437Glyph` does a binary search, which needs ascending order.
constexpr std::array<char32_t, kWideGlyphCount> kWideGlyphs = [] {
  std::array<char32_t, kWideGlyphCount> glyphs{};
  std::size_t at = 0;
  for (const char32_t c : kCp437Glyphs) {
    if (c >= 0x80) glyphs[at++] = c;
  }
  std::sort(glyphs.begin(), glyphs.end());
  return glyphs;
}();

bool IsCp437Glyph(char32_t c) {
  return std::binary_search(kWideGlyphs.begin(), kWideGlyphs.end(), c);
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsCodeLetter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

std::string_view CheckName(ScreenFinding::Check check) {
  switch (check) {
    case ScreenFinding::Check::kMissing:
      return "missing or empty";
    case ScreenFinding::Check::kUnreadable:
      return "cannot be read";
    case ScreenFinding::Check::kUtf8:
      return "saved as UTF-8";
    case ScreenFinding::Check::kWideRow:
      return "row wider than 80 columns";
    case ScreenFinding::Check::kFirstLineDraws:
      return "first line draws, and the credit line takes its place";
    case ScreenFinding::Check::kBelowLastRow:
      return "draws on row 26 or below";
    case ScreenFinding::Check::kAfterEndOfFile:
      return "bytes after byte 26, which the copy drops";
    case ScreenFinding::Check::kUnknownCodes:
      return "@-codes the board must expand";
  }
  return "";
}

void Utf8Detector::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (Settled()) return;
    Byte(static_cast<unsigned char>(c));
  }
}

// Takes a lead byte, then narrows `needed_` down to 0 over its continuation bytes. E2 96 91 gives
// 0x02, then 0x96, then 0x2591, a shade block of CP437, and counts one glyph.
void Utf8Detector::Byte(unsigned char byte) {
  if (byte == kEndOfFileByte) {
    ended_ = true;
    // A character cut short by byte 26 is not valid UTF-8.
    invalid_ = invalid_ || needed_ != 0;
    return;
  }
  if (needed_ > 0) {
    if (byte < low_ || byte > high_) {
      invalid_ = true;
      return;
    }
    code_point_ = code_point_ << 6 | (byte & 0x3F);
    // A narrowed range holds for the second byte alone, so the full one returns for the bytes
    // after it and for the next character.
    low_ = 0x80;
    high_ = 0xBF;
    if (--needed_ == 0 && IsCp437Glyph(code_point_)) ++glyphs_;
    return;
  }
  if (byte < 0x80) return;
  // The first byte decides the length and, against overlong forms and surrogates, the range of
  // the byte after it.
  if (byte >= 0xC2 && byte <= 0xDF) {
    needed_ = 1;
    code_point_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    needed_ = 2;
    code_point_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;
    if (byte == 0xED) high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    needed_ = 3;
    code_point_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;
    // F4 8F BF BF is U+10FFFF, the last code point there is.
    if (byte == 0xF4) high_ = 0x8F;
  } else {
    invalid_ = true;
  }
}

void ScreenScanner::Feed(std::string_view bytes) {
  if (!utf8_.Settled()) utf8_.Feed(bytes);
  for (const char c : bytes) Byte(static_cast<unsigned char>(c));
}

void ScreenScanner::Byte(unsigned char byte) {
  if (state_ == State::kEnded) {
    ++after_end_;
    tail_.push_back(static_cast<char>(byte));
    // Trimmed only past 256 bytes, down to the last 128, so long trailing data stays cheap and a
    // whole record is still at hand.
    if (tail_.size() > 2 * kSauceSize) tail_.erase(0, tail_.size() - kSauceSize);
    return;
  }
  if (byte == kEndOfFileByte) {
    // Must come before the state changes, since `CodeAsText` sets it back to `kText`; it also
    // moves the column that `end_` records.
    if (state_ == State::kCode) CodeAsText();
    state_ = State::kEnded;
    end_ = Place{line_, column_};
    return;
  }
  // The CR has already ended the line, so the LF of a pair must not end another.
  if (after_cr_ && byte == '\n') {
    after_cr_ = false;
    return;
  }
  after_cr_ = false;
  if (row_begun_) {
    // A line end alone at the end of the screen moves to no row that shows anything.
    row_begun_ = false;
    // Judged at the first byte after the line end, so a last row closed by CR LF and followed by
    // nothing, or by byte 26, is not reported.
    if (row_ > kScreenRows && !below_) below_ = Place{line_, column_};
  }
  switch (state_) {
    case State::kText:
      Text(byte);
      return;
    case State::kEscape:
      // Set before `Text` is called, because that byte may itself be an escape or an '@' and open
      // a new state.
      state_ = State::kText;
      if (byte == '[') {
        state_ = State::kSequence;
      } else if (byte < 0x40 || byte > 0x5F) {
        Text(byte);  // no sequence: the escape alone takes no column
      }
      return;
    case State::kSequence:
      if (byte >= 0x20 && byte <= 0x3F) return;  // parameters and intermediates
      state_ = State::kText;
      // A byte that cannot end a sequence breaks it off and counts as text, so a CR here still
      // ends the line.
      if (byte < 0x40 || byte > 0x7E) Text(byte);
      return;
    case State::kCode:
      // A thirteenth letter shows that this is no code, and the '@' and all its letters become
      // text.
      if (IsCodeLetter(byte) && code_.size() < kLongestCode) {
        code_.push_back(static_cast<char>(byte));
        return;
      }
      if (byte == '@' && !code_.empty()) {
        state_ = State::kText;
        CodeEnded();
        return;
      }
      // In "@@" the first '@' becomes text and the second opens a new code.
      CodeAsText();
      Text(byte);
      return;
    case State::kEnded:
      return;
  }
}

void ScreenScanner::Text(unsigned char byte) {
  switch (byte) {
    case '\r':
      LineEnd();
      after_cr_ = true;
      return;
    case '\n':
      LineEnd();
      return;
    case kEscape:
      state_ = State::kEscape;
      return;
    case '@':
      state_ = State::kCode;
      code_.clear();
      // `column_` stays at the '@' until the code is settled: a real code takes no columns.
      code_column_ = column_;
      return;
    case '\t': {
      // Tab stops at 9, 17, ..., 73, and then the last column.
      constexpr int kLastStop = 73;
      // Integer division finds the stop: column 9 goes to 17 and 72 to 73, while 73 goes to 80 and
      // 85 stays.
      column_ = column_ < kLastStop ? (column_ - 1) / 8 * 8 + 9 : std::max(column_, kScreenColumns);
      return;
    }
    case '\b':
      column_ = std::max(1, column_ - 1);
      return;
    default:
      Glyph(byte);
  }
}

void ScreenScanner::Glyph(unsigned char byte) {
  if (line_ == 1) {
    if (byte != ' ' && !first_line_) first_line_ = Place{line_, column_};
    ++column_;
    return;
  }
  // Counted when a character arrives past the edge, not when the row fills: 80 characters take one
  // row, 81 take two, 161 take three.
  if (column_ > kScreenColumns && (column_ - 1) % kScreenColumns == 0)
    ++row_;  // the terminal wraps
  // Tabs never pass column 80, so a wide line always draws at 81. `wide_line_` keeps a backspace
  // from counting the same line twice.
  if (column_ == kScreenColumns + 1 && wide_line_ != line_) {
    wide_line_ = line_;
    ++wide_lines_;
    if (!wide_) wide_ = Place{line_, column_};
  }
  if (row_ > kScreenRows && !below_) below_ = Place{line_, column_};
  ++column_;
}

void ScreenScanner::LineEnd() {
  ++line_;
  column_ = 1;
  ++row_;
  row_begun_ = true;
}

void ScreenScanner::CodeEnded() {
  const bool colour = code_.size() == 2 && IsHexDigit(code_[0]) && IsHexDigit(code_[1]);
  // Colours such as "@1F@" and the clear-screen code draw nothing. The match is by case, so
  // "@cls@" is listed as unknown.
  if (colour || code_ == "CLS") return;
  // The board puts something in its place: on the first line, that draws.
  if (line_ == 1) {
    if (!first_line_) first_line_ = Place{line_, code_column_};
    return;
  }
  if (!unknown_) unknown_ = Place{line_, code_column_};
  const std::string shown = "@" + code_ + "@";
  if (std::find(unknown_codes_.begin(), unknown_codes_.end(), shown) == unknown_codes_.end()) {
    unknown_codes_.push_back(shown);
  }
}

void ScreenScanner::CodeAsText() {
  state_ = State::kText;
  // `Glyph` is enough here, as `code_` holds only letters, digits and underscores.
  Glyph('@');
  for (const char c : code_) Glyph(static_cast<unsigned char>(c));
}

std::vector<ScreenFinding> ScreenScanner::Finish() {
  // An '@' still open at the end of the file is text and may yet make a row wide.
  if (state_ == State::kCode) CodeAsText();
  using Check = ScreenFinding::Check;
  std::vector<ScreenFinding> findings;
  if (utf8_.SavedAsUtf8()) {
    findings.push_back({Check::kUtf8, 0, 0,
                        std::to_string(utf8_.Glyphs()) + " CP437 characters written as UTF-8"});
  }
  if (wide_) {
    findings.push_back({Check::kWideRow, wide_->line, wide_->column,
                        wide_lines_ == 1 ? "1 line" : std::to_string(wide_lines_) + " lines"});
  }
  if (first_line_) findings.push_back({Check::kFirstLineDraws, 1, first_line_->column, {}});
  if (below_) findings.push_back({Check::kBelowLastRow, below_->line, below_->column, {}});
  if (end_ && after_end_ > 0) {
    // The record is the last 128 bytes of the file; the size test first keeps the subtraction from
    // wrapping.
    const bool sauce =
        tail_.size() >= kSauceSize && tail_.compare(tail_.size() - kSauceSize, 7, "SAUCE00") == 0;
    findings.push_back({Check::kAfterEndOfFile, end_->line, end_->column,
                        std::to_string(after_end_) + (after_end_ == 1 ? " byte" : " bytes") +
                            (sauce ? ", a SAUCE record" : "")});
  }
  if (unknown_) {
    std::string codes;
    for (std::size_t i = 0; i < unknown_codes_.size() && i < kUnknownCodesShown; ++i) {
      codes += (i == 0 ? "" : " ") + unknown_codes_[i];
    }
    if (unknown_codes_.size() > kUnknownCodesShown) codes += " ...";
    findings.push_back({Check::kUnknownCodes, unknown_->line, unknown_->column, codes});
  }
  return findings;
}

namespace {

// Hands `feed` the file that `input` reads, piece by piece, while `more` says so.
template <typename Feed, typename More>
void ReadPieces(InputFile& input, const Feed& feed, const More& more) {
  constexpr std::size_t kPiece = std::size_t{64} * 1024;
  std::string buffer(kPiece, '\0');
  // Asked before each read, so nothing more is read once the answer is known.
  while (more()) {
    const std::size_t got = input.Read(buffer.data(), buffer.size());
    if (got == 0) return;
    feed(std::string_view(buffer.data(), got));
  }
}

}  // namespace

std::vector<ScreenFinding> CheckScreen(InputFile& input) {
  // Reads on past byte 26, since the dropped bytes must be counted and their end examined.
  ScreenScanner scanner;
  ReadPieces(
      input, [&](std::string_view bytes) { scanner.Feed(bytes); }, [] { return true; });
  return scanner.Finish();
}

std::int64_t Utf8Glyphs(InputFile& input) {
  Utf8Detector detector;
  ReadPieces(
      input, [&](std::string_view bytes) { detector.Feed(bytes); },
      [&] { return !detector.Settled(); });
  // Glyphs counted before an invalid byte do not make the screen UTF-8, hence the 0.
  return detector.SavedAsUtf8() ? detector.Glyphs() : 0;
}

std::string Utf8Warning(std::int64_t glyphs) {
  return "saved as UTF-8: callers see each of its " + std::to_string(glyphs) +
         " CP437 characters as two or three wrong ones";
}

}  // namespace talact
