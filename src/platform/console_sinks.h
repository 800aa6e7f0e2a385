// The two ways the console reaches a host: ANSI to a terminal, plain rows to anything else.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/runtime.h"
#include "platform/cp437.h"

namespace talact {

// Takes bytes for the host; an empty write asks it to flush what it holds.
using ByteWriter = std::function<void(std::string_view)>;

// For a terminal: colours and cursor moves as ANSI sequences, drawn as they happen. The colours
// are on only while the program draws: each settle gives the terminal back its own.
class AnsiConsoleSink final : public ConsoleSink {
 public:
  struct Options {
    Charset charset = Charset::kUtf8;
    bool color = true;            // false when NO_COLOR is set
    bool terminal_echoes = true;  // the terminal shows what is typed
  };
  AnsiConsoleSink(ByteWriter write, Options options);

  void Cleared() override;
  void CursorMoved(int row, int column) override;
  void ColorChanged(int foreground, int background) override;
  void Drawn(int row, int column, std::string_view bytes) override;
  void NewRow(bool scrolled) override;
  void RowScrolledOff(std::string_view row) override;
  void Settle(const ScreenRows& rows, int through_row) override;
  [[nodiscard]] bool EchoesInput() const override { return options_.terminal_echoes; }
  [[nodiscard]] bool ReadOnScreen() const override { return true; }

 private:
  void Color();
  void Reset();
  ByteWriter write_;
  Options options_;
  int foreground_ = 7;
  int background_ = 0;
  bool painted_ = false;  // the terminal draws in our colours
};

// For a pipe, a log or a file: one line per screen row, trailing blanks removed, no escape
// sequences. Rows go out as they scroll off the screen and when the program settles.
class PlainConsoleSink final : public ConsoleSink {
 public:
  // `prompt`, when given, reaches the person at the keyboard although the rows go elsewhere
  // (`talact LIST > year.txt` typed at a terminal): it gets each prompt the program waits on.
  PlainConsoleSink(ByteWriter write, Charset charset, ByteWriter prompt = {});
  // For a terminal that takes no escape sequences (TERM=dumb): the rows as above, and each
  // question shown on its row as it is asked; that row is then only completed, not written
  // again (and not at all when the terminal echoed the answer).
  static PlainConsoleSink ForDumbTerminal(ByteWriter write, Charset charset, bool terminal_echoes);

  void Cleared() override;
  void CursorMoved(int /*row*/, int /*column*/) override {}
  void ColorChanged(int /*foreground*/, int /*background*/) override {}
  void Drawn(int /*row*/, int /*column*/, std::string_view /*bytes*/) override {}
  void NewRow(bool scrolled) override;
  void RowScrolledOff(std::string_view row) override;
  void Settle(const ScreenRows& rows, int through_row) override;
  void AwaitingInput(const ScreenRows& rows, int cursor_row) override;
  [[nodiscard]] bool EchoesInput() const override { return false; }
  // A dumb terminal is a screen someone reads: long output pauses there.
  [[nodiscard]] bool ReadOnScreen() const override { return asks_in_rows_; }

 private:
  // Adds the line of a row to `lines_`, which are written out together.
  void AddLine(std::string_view row);
  ByteWriter write_;
  Charset charset_;
  ByteWriter prompt_;
  int emitted_ = 0;  // rows at the top of the screen already written out
  bool asks_in_rows_ = false;
  bool terminal_echoes_ = false;
  std::size_t asked_ = 0;  // bytes of the next row to write that a question has shown
  std::string lines_;      // the rows being written out, kept for their room
};

}  // namespace talact
