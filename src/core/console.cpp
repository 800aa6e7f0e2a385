#include "core/console.h"

#include <algorithm>

namespace talact {

std::string FormatNumber(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value)
                                                : static_cast<std::uint64_t>(value));
  return (value < 0 ? "-" : " ") + digits + " ";
}

Console::Console(ConsoleSink& sink) : sink_(sink) {}

void Console::ClearScreen() {
  Settle(true);
  for (auto& row : cells_) {
    row.fill(
        Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
  }
  row_ = 1;
  column_ = 1;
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
  const auto& top = cells_.front();
  std::string text(kScreenColumns, ' ');
  std::transform(top.begin(), top.end(), text.begin(),
                 [](const Cell& cell) { return static_cast<char>(cell.byte); });
  sink_.RowScrolledOff(text);
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(
      Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)});
  sink_.NewRow(true);
}

void Console::Put(unsigned char byte, bool draw) {
  if (column_ > kScreenColumns) NewRow();
  cells_[row_ - 1][column_ - 1] =
      Cell{byte, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  if (draw) sink_.Drawn(row_, column_, byte);
  ++column_;
}

void Console::PadToNextZone() {
  // The zone after the cursor's; the last zone of a row needs 14 columns, else a new row.
  const int next = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (next + kZoneWidth - 1 > kScreenColumns) {
    NewRow();
    return;
  }
  while (column_ < next) Put(' ', true);
}

void Console::WriteItem(std::string_view text, Ending ending, bool draw) {
  // An item too long for what is left of the row starts a new row (unless it starts one anyway).
  const auto size = static_cast<int>(text.size());
  if (column_ > 1 && column_ + size - 1 > kScreenColumns) NewRow();
  for (char c : text) Put(static_cast<unsigned char>(c), draw);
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
  int last = row_ - (column_ == 1 ? 1 : 0);
  for (int r = kScreenRows; r > last; --r) {
    const auto& row = cells_[r - 1];
    if (std::any_of(row.begin(), row.end(), [](const Cell& c) { return c.byte != ' '; })) {
      return r;
    }
  }
  return last;
}

void Console::Settle(bool final) {
  std::array<std::string, kScreenRows> rows;
  for (int r = 1; r <= kScreenRows; ++r) rows[r - 1] = RowText(r);
  sink_.Settle(rows.data(), final ? LastUsedRow() : row_ - 1);
  if (!final) sink_.AwaitingInput(rows.data(), row_);
}

unsigned char Console::CharAt(int row, int column) const {
  return cells_[row - 1][column - 1].byte;
}
int Console::ForegroundAt(int row, int column) const {
  return cells_[row - 1][column - 1].foreground;
}
int Console::BackgroundAt(int row, int column) const {
  return cells_[row - 1][column - 1].background;
}

std::string Console::RowText(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row - 1]) text.push_back(static_cast<char>(cell.byte));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace talact
