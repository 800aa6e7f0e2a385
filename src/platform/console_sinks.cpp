#include "platform/console_sinks.h"

#include <algorithm>

#include "core/console.h"
#include "platform/cp437.h"

namespace talact {
AnsiConsoleSink::AnsiConsoleSink(ByteWriter write, Options options)
    : write_(std::move(write)), options_(options) {}

void AnsiConsoleSink::Color() {
  if (!options_.color) return;
  painted_ = true;
  const int fg =
      foreground_ < 8 ? 30 + kAnsiPcColors[foreground_] : 90 + kAnsiPcColors[foreground_ - 8];
  write_("\x1b[0;" + std::to_string(fg) + ";" + std::to_string(40 + kAnsiPcColors[background_]) +
         "m");
}

void AnsiConsoleSink::Cleared() {
  Color();
  write_("\x1b[2J\x1b[H");
}

void AnsiConsoleSink::CursorMoved(int row, int column) {
  write_("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void AnsiConsoleSink::ColorChanged(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
  Color();
}

void AnsiConsoleSink::Drawn(int /*row*/, int /*column*/, std::string_view bytes) {
  if (!painted_) Color();
  write_(Cp437ForDisplay(bytes, options_.charset));
}

void AnsiConsoleSink::Reset() {
  if (!painted_) return;
  write_("\x1b[0m");
  painted_ = false;
}

void AnsiConsoleSink::NewRow(bool /*scrolled*/) {
  // Colours off across the line end, so that a scrolling terminal does not paint the new row.
  Reset();
  write_("\r\n");
}

void AnsiConsoleSink::RowScrolledOff(std::string_view /*row*/) {}

void AnsiConsoleSink::Settle(const ScreenRows& /*rows*/, int /*through_row*/) {
  // Whatever comes next (typing, the shell's prompt after the end, a signal) finds the
  // terminal's own colours; the next byte drawn paints ours again.
  Reset();
  write_("");  // lets the writer flush
}

PlainConsoleSink::PlainConsoleSink(ByteWriter write, Charset charset, ByteWriter prompt)
    : write_(std::move(write)), charset_(charset), prompt_(std::move(prompt)) {}

PlainConsoleSink PlainConsoleSink::ForDumbTerminal(ByteWriter write, Charset charset,
                                                   bool terminal_echoes) {
  PlainConsoleSink sink(std::move(write), charset);
  sink.asks_in_rows_ = true;
  sink.terminal_echoes_ = terminal_echoes;
  return sink;
}

void PlainConsoleSink::AddLine(std::string_view row) {
  row = row.substr(0, row.find_last_not_of(' ') + 1);
  if (asked_ > 0) {
    // The row of a question already shown: the terminal's echo ended it, or the answer is due.
    const std::size_t shown = std::min(asked_, row.size());
    asked_ = 0;
    if (terminal_echoes_) return;
    row.remove_prefix(shown);
  }
  AppendCp437ForDisplay(lines_, row, charset_);
  lines_.push_back('\n');
}

void PlainConsoleSink::Cleared() { emitted_ = 0; }

void PlainConsoleSink::NewRow(bool /*scrolled*/) {}

void PlainConsoleSink::RowScrolledOff(std::string_view row) {
  if (emitted_ > 0) {
    --emitted_;
    return;
  }
  AddLine(row);
  if (!lines_.empty()) write_(lines_);
  lines_.clear();
}

void PlainConsoleSink::Settle(const ScreenRows& rows, int through_row) {
  // Every row in one write. Room for a screen of one byte a character: one of three (UTF-8 box
  // drawing) grows it, and held for the run, it is not made again at the next settle.
  lines_.reserve(static_cast<std::size_t>(kScreenRows) * (kScreenColumns + 1));
  for (int r = emitted_ + 1; r <= through_row; ++r) AddLine(rows.Row(r));
  if (!lines_.empty()) write_(lines_);
  lines_.clear();
  if (through_row > emitted_) emitted_ = through_row;
}

void PlainConsoleSink::AwaitingInput(const ScreenRows& rows, int cursor_row) {
  if (asks_in_rows_) {
    // A pause line is out already: it ended the rows before the cursor's.
    const std::string_view asked = rows.Row(cursor_row);
    if (asked.empty()) return;
    write_(Cp437ForDisplay(asked, charset_) + " ");
    write_("");
    asked_ = asked.size() + 1;
    return;
  }
  if (!prompt_) return;
  // A question stands on the cursor's row; a pause line ("PRESS ANY KEY...") just above it.
  const std::string_view asked = rows.Row(cursor_row);
  if (!asked.empty()) {
    prompt_(Cp437ForDisplay(asked, charset_) + " ");
  } else if (cursor_row > 1 && !rows.Row(cursor_row - 1).empty()) {
    prompt_(Cp437ForDisplay(rows.Row(cursor_row - 1), charset_) + "\n");
  }
  prompt_("");
}

}  // namespace talact
