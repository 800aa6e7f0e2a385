// The 80-column text console: a screen model that applies the layout rules of every item written
// (print zones, items too long for the row, number format, cursor moves, colours) and tells a
// sink what happened, so that a terminal, a log and a test all see the same screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime.h"

namespace talact {

// How an item ends: a newline, nothing, or a move to the next 14-column print zone.
enum class Ending : std::uint8_t { kNewline, kNone, kZone };

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// ANSI's colour numbers (red before blue) and the PC's, one to the other: the order swaps red and
// blue, so the table is its own inverse.
inline constexpr std::array<std::uint8_t, 8> kAnsiPcColors = {0, 4, 2, 6, 1, 5, 3, 7};

inline constexpr int kZoneWidth = 14;

// The number format of console and file output: a sign position (blank or "-"), the digits and
// one trailing blank; 3 gives " 3 ", -2 gives "-2 ".
std::string FormatNumber(std::int64_t value);

class Console final : private ScreenRows {
 public:
  explicit Console(ConsoleSink& sink);

  void ClearScreen();
  // Foreground 0-15; of a background only the low three bits count.
  void SetColor(int foreground, int background);
  // 1-based; out-of-range values are kept within the screen.
  void MoveCursor(int row, int column);
  void PrintText(std::string_view text, Ending ending);
  void PrintNumber(std::int64_t value, Ending ending);
  // Puts typed text on the screen as the terminal's echo would (then a newline).
  void EchoInput(std::string_view text);
  // The program is about to wait or clear the screen (or, `final`, to end): the sink may show
  // what stands on screen. Before a wait the cursor's own row is still being written.
  void Settle(bool final = false);

  // Whether long output should pause so that a person can read the screen.
  [[nodiscard]] bool ReadOnScreen() const { return sink_.ReadOnScreen(); }
  [[nodiscard]] int CursorRow() const { return row_; }
  [[nodiscard]] int CursorColumn() const { return column_; }
  [[nodiscard]] unsigned char CharAt(int row, int column) const;
  [[nodiscard]] int ForegroundAt(int row, int column) const;
  [[nodiscard]] int BackgroundAt(int row, int column) const;
  // Row r as text, trailing blanks removed.
  [[nodiscard]] std::string RowText(int row) const { return std::string(Row(row)); }
  [[nodiscard]] int Foreground() const { return foreground_; }
  [[nodiscard]] int Background() const { return background_; }

 private:
  using Plane = std::array<std::array<unsigned char, kScreenColumns>, kScreenRows>;

  [[nodiscard]] std::string_view Row(int row) const override;
  // Where screen row `row` (1-based) is kept: scrolling turns the rows instead of moving them.
  [[nodiscard]] std::size_t Slot(int row) const {
    return (top_ + static_cast<std::size_t>(row) - 1) % kScreenRows;
  }
  void BlankSlot(std::size_t slot);
  void BlankScreen();
  [[nodiscard]] unsigned char Color() const {
    return static_cast<unsigned char>(background_ << 4 | foreground_);
  }
  void Put(std::string_view text, bool draw);
  void NewRow();
  void PadToNextZone();
  void WriteItem(std::string_view text, Ending ending, bool draw);
  [[nodiscard]] int LastUsedRow() const;

  ConsoleSink& sink_;
  // Each cell's byte and its colours, a plane each, so that a row's bytes are its text. A colour
  // byte holds the foreground in its low four bits and the background above them, as on the PC.
  Plane bytes_;
  Plane colors_;
  std::size_t top_ = 0;  // the slot of row 1
  int row_ = 1;
  int column_ = 1;   // 81: the row is full and the next byte starts a new one
  int deepest_ = 0;  // no row below it has been written since the screen was cleared
  int foreground_ = 7;
  int background_ = 0;
};

}  // namespace talact
