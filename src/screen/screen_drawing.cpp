/*
 * Plays the bytes of a screen through a model of a terminal and keeps the grid of cells that
 * results. Painter holds the cursor, the colours and the drawing; its loop hands the bytes to the
 * @-code reader, the escape reader or the plain byte path, and the first two return how many bytes
 * they used. What may look different elsewhere becomes a finding, which DescribeFinding turns into
 * text. Rows are made on demand, so erasing has to remember the look of those not made yet.
 */
#include "screen/screen_drawing.h"

#include <algorithm>
#include <optional>

#include "core/console.h"
#include "core/field_reader.h"  // kEndOfFileByte

namespace talact {
namespace {

constexpr char kEscape = 27;
constexpr int kLastColumn = kDrawingColumns - 1;
// Longer numbers in a sequence count as this: no row or column is further away.
constexpr int kLargestParameter = 9999;
constexpr std::size_t kLongestAtCode = 12;
constexpr std::string_view kClearScreen = "@CLS@";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsAtCodeCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the @-code at the start of `bytes` ("@", 1 to 12 letters, digits or "_", "@"),
// or 0.
std::size_t AtCodeLength(std::string_view bytes) {
  // The closing "@" may stand at index 13 at the latest, hence the +1. "@1F@" meets it at i = 3
  // and gives 4; "@@" gives 0, as a code needs at least one character.
  for (std::size_t i = 1; i < bytes.size() && i <= kLongestAtCode + 1; ++i) {
    if (bytes[i] == '@') return i > 1 ? i + 1 : 0;
    if (!IsAtCodeCharacter(bytes[i])) return 0;
  }
  return 0;
}

// An ANSI control sequence: ESC "[", parameter bytes, intermediate bytes, a final byte.
struct Sequence {
  std::size_t length = 0;  // of the whole sequence
  bool complete = false;   // it has its final byte
  std::string_view parameters;
  bool intermediates = false;
  char final = 0;
};

// The sequence at the start of `bytes`, which begins with ESC. One cut short by the end of the
// screen, or by a byte that cannot stand in one, is incomplete and ends before that byte.
Sequence ReadSequence(std::string_view bytes) {
  Sequence sequence;
  if (bytes.size() < 2 || bytes[1] != '[') {
    // An escape sequence of another kind: intermediate bytes, then a final byte.
    std::size_t at = 1;
    while (at < bytes.size() && bytes[at] >= 0x20 && bytes[at] <= 0x2F) ++at;
    if (at < bytes.size() && bytes[at] >= 0x30 && bytes[at] <= 0x7E) ++at;
    // `complete` stays false here, so the caller reports these sequences instead of performing
    // them. The length is at least 1, so drawing moves on past a lone ESC.
    sequence.length = at;
    return sequence;
  }
  std::size_t at = 2;
  while (at < bytes.size() && bytes[at] >= 0x30 && bytes[at] <= 0x3F) ++at;
  sequence.parameters = bytes.substr(2, at - 2);
  while (at < bytes.size() && bytes[at] >= 0x20 && bytes[at] <= 0x2F) {
    sequence.intermediates = true;
    ++at;
  }
  if (at < bytes.size() && bytes[at] >= 0x40 && bytes[at] <= 0x7E) {
    sequence.final = bytes[at];
    sequence.complete = true;
    ++at;
  }
  sequence.length = at;
  return sequence;
}

// The numbers of "1;31;44", an empty one as nothing; none at all when a character other than
// digits and ";" stands among them (a private or sub-parameter form).
std::optional<std::vector<std::optional<int>>> Parameters(std::string_view text) {
  std::vector<std::optional<int>> numbers;
  std::optional<int> number;
  for (const char c : text) {
    if (c == ';') {
      numbers.push_back(number);
      number.reset();
    } else if (c >= '0' && c <= '9') {
      // Capped at each digit, so a long run of digits cannot overflow: 9999 and a further 9 make
      // 99999, which counts as 9999.
      number = std::min(number.value_or(0) * 10 + (c - '0'), kLargestParameter);
    } else {
      return std::nullopt;
    }
  }
  // The number after the last ";" is added too, so the list has at least one element even for an
  // empty text; Perform reads p[0] without a check.
  numbers.push_back(number);
  return numbers;
}

// Draws one screen: Draw moves the result out, so a Painter is used once. The column stays within
// 0 to 79, while the row may reach kMostDrawingRows, one past the last that is drawn.
class Painter {
 public:
  explicit Painter(ScreenKind kind) : kind_(kind) {}

  Drawing Draw(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] != kEndOfFileByte) {
      const char c = bytes[at];
      if (c == kEscape && kind_ == ScreenKind::kAnsi) {
        at += Escape(bytes.substr(at));
      } else if (c == '@' && kind_ == ScreenKind::kAtCodes) {
        at += AtCode(bytes.substr(at));
      } else {
        if (c == '@' && bytes.substr(at).starts_with(kClearScreen)) {
          // Comes before the byte is drawn, so that the finding has the place of the "@" and not
          // the one after it.
          Find(DrawingFinding::Kind::kClsAsText, kClearScreen);
        }
        Byte(c);
        ++at;
      }
    }
    // Erasing can make rows below the last one that got a glyph; they are dropped here. This only
    // shortens, as Glyph makes the row before it raises height_.
    drawing_.rows.resize(static_cast<std::size_t>(height_));
    return std::move(drawing_);
  }

 private:
  void Byte(char c) {
    switch (c) {
      case '\r':
        column_ = 0;
        ++line_;
        break;
      case '\n':
        // Only the row moves; LF without CR keeps the column. The limit itself is allowed, so that
        // Glyph can tell that the screen ran past the last row.
        row_ = std::min(row_ + 1, kMostDrawingRows);
        if (last_ != '\r') ++line_;
        break;
      case '\t':
        // On to the next multiple of 8: column 3 goes to 8, and 75 would go to 80 and is held at
        // 79.
        column_ = std::min((column_ / 8 + 1) * 8, kLastColumn);
        break;
      case '\b':
        column_ = std::max(column_ - 1, 0);
        break;
      default:
        Glyph(static_cast<unsigned char>(c));
        break;
    }
    last_ = c;
  }

  void Glyph(unsigned char byte) {
    // Rows 0 to 9998 are drawn. Glyphs further down are dropped without moving the cursor, and
    // cut_ keeps it to a single finding.
    if (row_ >= kMostDrawingRows) {
      if (!cut_) Find(DrawingFinding::Kind::kCutShort, {});
      cut_ = true;
      return;
    }
    RowAt(row_)[static_cast<std::size_t>(column_)] = {byte, Foreground(), Background()};
    height_ = std::max(height_, row_ + 1);
    // A full row followed by CR LF thus leaves an empty row: the glyph has moved the cursor down
    // already and LF moves it once more.
    if (column_ == kLastColumn) {
      column_ = 0;
      ++row_;
    } else {
      ++column_;
    }
  }

  // Drawn and erased alike: rows not reached yet get what the last erase below left there.
  DrawnRow& RowAt(int row) {
    auto& rows = drawing_.rows;
    while (rows.size() <= static_cast<std::size_t>(row)) {
      rows.emplace_back();
      rows.back().fill(below_);
    }
    return rows[static_cast<std::size_t>(row)];
  }

  // Bold adds 8 to the colour shown and leaves foreground_ alone, so bold and colour may come in
  // either order: 4 is shown as 12. Reverse swaps the pair after that, so the background can be
  // the bright one.
  [[nodiscard]] std::uint8_t Foreground() const {
    const auto shown = static_cast<std::uint8_t>(bold_ ? foreground_ | 8 : foreground_);
    return reverse_ ? background_ : shown;
  }
  [[nodiscard]] std::uint8_t Background() const {
    const auto shown = static_cast<std::uint8_t>(bold_ ? foreground_ | 8 : foreground_);
    return reverse_ ? shown : background_;
  }

  void Find(DrawingFinding::Kind kind, std::string_view text) {
    drawing_.findings.push_back({kind, line_, column_ + 1, std::string(text)});
  }

  // @XY@ (colours), @CLS@, or another code drawn as written.
  std::size_t AtCode(std::string_view bytes) {
    const std::size_t length = AtCodeLength(bytes);
    if (length == 0) {
      Byte('@');
      return 1;
    }
    const std::string_view code = bytes.substr(0, length);
    last_ = 0;
    const int background = HexDigit(code[1]);
    // A colour code is exactly two hex digits, background first: "@1F@" gives background 1 and
    // foreground 15. The -1 sends a code of another length on to the tests below.
    const int foreground = length == 4 ? HexDigit(code[2]) : -1;
    if (length == 4 && background >= 0 && foreground >= 0) {
      background_ = static_cast<std::uint8_t>(background);
      foreground_ = static_cast<std::uint8_t>(foreground);
    } else if (code == kClearScreen) {
      EraseAll();
    } else {
      Find(DrawingFinding::Kind::kAtCodeShown, code);
      for (const char c : code) Byte(c);
    }
    return length;
  }

  std::size_t Escape(std::string_view bytes) {
    const Sequence sequence = ReadSequence(bytes);
    const std::string_view text = bytes.substr(0, sequence.length);
    // Perform sees only whole sequences without intermediates. One it refuses has not moved the
    // cursor, so the finding has the place where the sequence stood.
    if (!sequence.complete || sequence.intermediates || !Perform(sequence)) {
      Find(DrawingFinding::Kind::kSequenceSkipped, text);
    }
    last_ = 0;
    return sequence.length;
  }

  // False for a sequence the drawing does not draw (or not wholly: a colour form it lacks).
  bool Perform(const Sequence& sequence) {
    const auto parameters = Parameters(sequence.parameters);
    if (!parameters) return false;
    const auto& p = *parameters;
    // The first number, 1 when left out or 0 (a count or a place).
    const int n = std::max(p[0].value_or(1), 1);
    switch (sequence.final) {
      case 'm':
        return Colors(p);
      case 'H':
      case 'f':
        // Places count from 1 and the cursor from 0: "5;10" goes to row 4, column 9. Numbers too
        // large stop at the last row and column.
        row_ = std::min(n, kMostDrawingRows) - 1;
        column_ = std::min(std::max(p.size() > 1 ? p[1].value_or(1) : 1, 1), kDrawingColumns) - 1;
        return true;
      case 'A':
        row_ = std::max(row_ - n, 0);
        return true;
      case 'B':
        row_ = std::min(row_ + n, kMostDrawingRows);
        return true;
      case 'C':
        column_ = std::min(column_ + n, kLastColumn);
        return true;
      case 'D':
        column_ = std::max(column_ - n, 0);
        return true;
      case 's':
        saved_row_ = row_;
        saved_column_ = column_;
        return true;
      case 'u':
        row_ = saved_row_;
        column_ = saved_column_;
        return true;
      case 'J':
        // Erasing takes a missing number as 0, where n would make it 1.
        return EraseInDisplay(p[0].value_or(0));
      case 'K':
        return EraseInLine(p[0].value_or(0));
      default:
        return false;
    }
  }

  // Applies the numbers from left to right; one it cannot draw makes the result false, yet those
  // after it still count. A missing number is 0, so a bare "m" resets.
  bool Colors(const std::vector<std::optional<int>>& parameters) {
    bool drawn = true;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      const int p = parameters[i].value_or(0);
      if (p == 0) {
        foreground_ = 7;
        background_ = 0;
        bold_ = reverse_ = false;
      } else if (p == 1) {
        bold_ = true;
      } else if (p == 22) {
        bold_ = false;
      } else if (p == 7) {
        reverse_ = true;
      } else if (p == 27) {
        reverse_ = false;
      } else if (p == 5 || p == 6 || p == 25) {
        // Blink is drawn steady: without the SAUCE record's iCE flag it is no colour.
      } else if (p >= 30 && p <= 37) {
        foreground_ = kAnsiPcColors[static_cast<std::size_t>(p - 30)];
      } else if (p == 39) {
        foreground_ = 7;
      } else if (p >= 40 && p <= 47) {
        background_ = kAnsiPcColors[static_cast<std::size_t>(p - 40)];
      } else if (p == 49) {
        background_ = 0;
      } else if (p >= 90 && p <= 97) {
        foreground_ =
            static_cast<std::uint8_t>(kAnsiPcColors[static_cast<std::size_t>(p - 90)] | 8);
      } else if (p >= 100 && p <= 107) {
        background_ =
            static_cast<std::uint8_t>(kAnsiPcColors[static_cast<std::size_t>(p - 100)] | 8);
      } else {
        drawn = false;
        // The numbers of a colour of 256 or of millions belong to it.
        if ((p == 38 || p == 48) && i + 1 < parameters.size()) {
          const int form = parameters[i + 1].value_or(0);
          // Lands on the last number of the colour, and the loop steps past it. In "38;5;1" the 1
          // is a colour index and would otherwise switch bold on; "38;2" takes three numbers more.
          i += form == 5 ? 2 : form == 2 ? 4 : 0;
        }
      }
    }
    return drawn;
  }

  [[nodiscard]] Cell Blank() const { return {' ', Foreground(), background_}; }

  void Erase(int row, int from, int to) {
    if (row >= kMostDrawingRows) return;
    DrawnRow& cells = RowAt(row);
    std::fill(cells.begin() + from, cells.begin() + to + 1, Blank());
  }

  // Also puts the cursor home. height_ stays, so rows that got glyphs before the clearing still
  // count in the size of the drawing.
  void EraseAll() {
    for (DrawnRow& cells : drawing_.rows) cells.fill(Blank());
    below_ = Blank();
    row_ = column_ = 0;
  }

  bool EraseInDisplay(int how) {
    switch (how) {
      case 0:
        // Has to come before below_ changes: rows it makes above the cursor must get the earlier
        // fill, not the new one. Existing rows below are then cleared one by one, and below_
        // covers the rest.
        Erase(row_, column_, kLastColumn);
        for (auto r = static_cast<std::size_t>(row_) + 1; r < drawing_.rows.size(); ++r) {
          drawing_.rows[r].fill(Blank());
        }
        below_ = Blank();
        return true;
      case 1:
        for (int r = 0; r < row_; ++r) Erase(r, 0, kLastColumn);
        Erase(row_, 0, column_);
        return true;
      case 2:
        EraseAll();
        return true;
      default:
        return false;
    }
  }

  bool EraseInLine(int how) {
    switch (how) {
      case 0:
        Erase(row_, column_, kLastColumn);
        return true;
      case 1:
        Erase(row_, 0, column_);
        return true;
      case 2:
        Erase(row_, 0, kLastColumn);
        return true;
      default:
        return false;
    }
  }

  ScreenKind kind_;
  Drawing drawing_;
  int height_ = 0;  // rows written to
  int row_ = 0;     // of the cursor, from 0
  int column_ = 0;  // from 0
  int saved_row_ = 0;
  int saved_column_ = 0;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  bool bold_ = false;
  bool reverse_ = false;
  Cell below_;  // what the rows not reached yet hold
  int line_ = 1;
  char last_ = 0;  // the byte before, for CR LF
  bool cut_ = false;
};

}  // namespace

Drawing DrawScreen(std::string_view bytes, ScreenKind kind) { return Painter(kind).Draw(bytes); }

// Compares the last four characters in upper case: "menu.scr" gives ".SCR". A name without that
// ending, an empty one included, is read for @-codes.
ScreenKind KindOfScreen(std::string_view name) {
  std::string extension(name.substr(name.size() > 4 ? name.size() - 4 : 0));
  for (char& c : extension) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension == ".SCR" ? ScreenKind::kAnsi : ScreenKind::kAtCodes;
}

std::string ReadableSequence(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == kEscape) {
      text += "ESC";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Flipping bit 6 gives the usual caret form: byte 1 becomes "^A" and 0x7F becomes "^?".
      text += '^';
      text += static_cast<char>(byte ^ 0x40);
    } else {
      text += c;
    }
  }
  return text;
}

std::string DescribeFinding(const DrawingFinding& finding) {
  std::string place =
      "line " + std::to_string(finding.line) + ", column " + std::to_string(finding.column) + ": ";
  const std::string text = ReadableSequence(finding.text);
  switch (finding.kind) {
    case DrawingFinding::Kind::kAtCodeShown:
      return place + text + " is shown as written; the board must expand it";
    case DrawingFinding::Kind::kSequenceSkipped:
      return place + "the sequence " + text + " is not drawn";
    case DrawingFinding::Kind::kClsAsText:
      return place + text +
             " is drawn as text, as an ANSI terminal shows it; a board that expands @-codes in "
             "ANSI screens clears the screen there";
    case DrawingFinding::Kind::kCutShort:
      return place + "the screen goes on below row " + std::to_string(kMostDrawingRows) +
             ", which is not drawn";
  }
  return place;
}

}  // namespace talact
