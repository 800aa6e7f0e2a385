/*
 * Keeps a model of the screen, applies the layout rules to it and reports changes to the sink.
 * Printed items and echoed input go through WriteItem, which decides whether a new row is needed
 * first, then Put, which stores bytes and colours, then the ending. Rows live in a ring: Slot
 * turns a screen row into an index relative to top_, so scrolling moves no bytes. A full row
 * leaves the cursor at column 81, and the wrap waits for the next byte.
 */
#include "core/console.h"

#include <algorithm>
#include <charconv>

namespace talact {

std::string FormatNumber(std::int64_t value) {
  std::array<char, 24> text;  // a sign, 20 digits and a blank
  text[0] = value < 0 ? '-' : ' ';
  // Negating after the cast is defined even for the smallest int64, whose magnitude 2^63 has no
  // signed form.
  const std::uint64_t magnitude =
      value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* end = std::to_chars(text.data() + 1, text.data() + text.size() - 1, magnitude).ptr;
  *end++ = ' ';
  return {text.data(), end};
}

Console::Console(ConsoleSink& sink) : sink_(sink) { BlankScreen(); }

void Console::BlankScreen() {
  for (std::size_t slot = 0; slot < kScreenRows; ++slot) BlankSlot(slot);
}

void Console::BlankSlot(std::size_t slot) {
  bytes_[slot].fill(' ');
  colors_[slot].fill(Color());
}

void Console::ClearScreen() {
  // Settling comes first, while the rows handed to the sink still hold their text.
  Settle(true);
  BlankScreen();
  top_ = 0;
  row_ = 1;
  column_ = 1;
  deepest_ = 0;
  sink_.Cleared();
}

void Console::SetColor(int foreground, int background) {
  foreground_ = foreground & 15;
  background_ = background & 7;
  sink_.ColorChanged(foreground_, background_);
}

void Console::MoveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
  sink_.CursorMoved(row_, column_);
}

void Console::NewRow() {
  column_ = 1;
  if (row_ < kScreenRows) {
    ++row_;
    sink_.NewRow(false);
    return;
  }
  const std::size_t top = Slot(1);
  sink_.RowScrolledOff(Row(1));
  // Blanked only after the sink has had the row, since Row gives a view into these bytes. With
  // top_ at 24, slot 24 is blanked and top_ becomes 0, which makes slot 24 row 25.
  BlankSlot(top);  // the new bottom row
  top_ = (top_ + 1) % kScreenRows;
  sink_.NewRow(true);
}

void Console::Put(std::string_view text, bool draw) {
  while (!text.empty()) {
    // Wrapping this late means that text which exactly fills a row and ends in a newline moves
    // down one row, not two.
    if (column_ > kScreenColumns) NewRow();
    const int room = kScreenColumns - column_ + 1;
    const std::string_view piece = text.substr(0, static_cast<std::size_t>(room));
    const std::size_t slot = Slot(row_);
    const auto at = static_cast<std::size_t>(column_ - 1);
    std::copy(piece.begin(), piece.end(), bytes_[slot].begin() + at);
    std::fill_n(colors_[slot].begin() + at, piece.size(), Color());
    deepest_ = std::max(deepest_, row_);
    if (draw) sink_.Drawn(row_, column_, piece);
    column_ += static_cast<int>(piece.size());
    text.remove_prefix(piece.size());
  }
}

void Console::PadToNextZone() {
  // The zone after the cursor's; the last zone of a row needs 14 columns, else a new row.
  const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  // From column 57 next is 71 and the zone would end at 84, so a new row starts; from column 56
  // next is 57 and one blank is written.
  if (next + kZoneWidth - 1 > kScreenColumns) {
    NewRow();
    return;
  }
  constexpr std::string_view kBlanks = "              ";
  static_assert(kBlanks.size() == kZoneWidth);
  Put(kBlanks.substr(0, static_cast<std::size_t>(next - column_)), true);
}

void Console::WriteItem(std::string_view text, Ending ending, bool draw) {
  // An item too long for what is left of the row starts a new row (unless it starts one anyway).
  const auto size = static_cast<int>(text.size());
  if (column_ > 1 && column_ + size - 1 > kScreenColumns) NewRow();
  Put(text, draw);
  switch (ending) {
    case Ending::kNewline:
      NewRow();
      break;
    case Ending::kZone:
      PadToNextZone();
      break;
    case Ending::kNone:
      break;
  }
}

void Console::PrintText(std::string_view text, Ending ending) { WriteItem(text, ending, true); }

void Console::PrintNumber(std::int64_t value, Ending ending) {
  WriteItem(FormatNumber(value), ending, true);
}

void Console::EchoInput(std::string_view text) {
  WriteItem(text, Ending::kNone, !sink_.EchoesInput());
  if (sink_.EchoesInput()) {
    // The terminal moved to the next row itself when Enter was typed.
    column_ = 1;
    if (row_ < kScreenRows) {
      ++row_;
    } else {
      NewRow();
    }
    return;
  }
  NewRow();
}

int Console::LastUsedRow() const {
  const int last = row_ - (column_ == 1 ? 1 : 0);
  // A cursor moved up leaves text below it. After scrolling deepest_ is only an upper bound, hence
  // the test for empty rows.
  for (int r = deepest_; r > last; --r) {
    if (!Row(r).empty()) return r;
  }
  return last;
}

void Console::Settle(bool final) {
  sink_.Settle(*this, final ? LastUsedRow() : row_ - 1);
  if (!final) sink_.AwaitingInput(*this, row_);
}

unsigned char Console::CharAt(int row, int column) const {
  return bytes_[Slot(row)][static_cast<std::size_t>(column - 1)];
}
int Console::ForegroundAt(int row, int column) const {
  return colors_[Slot(row)][static_cast<std::size_t>(column - 1)] & 15;
}
int Console::BackgroundAt(int row, int column) const {
  return colors_[Slot(row)][static_cast<std::size_t>(column - 1)] >> 4;
}

std::string_view Console::Row(int row) const {
  const std::string_view bytes(reinterpret_cast<const char*>(bytes_[Slot(row)].data()),
                               kScreenColumns);
  // For a blank row the search gives npos, and npos + 1 is 0: an empty view.
  return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

}  // namespace talact
