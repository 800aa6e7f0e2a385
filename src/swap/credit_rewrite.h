// The credit rewrite of one display file, as a pure stream: bytes in, bytes out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime.h"

namespace talact {

// Replaces the first line of a screen by `credit`. A line ends at CR LF, at CR alone or at LF
// alone, and every line goes out ended by CR LF, however many there are. Reading stops at byte
// 26: neither it nor anything after it is kept. A screen without a line gives nothing.
//
// Fed in pieces of any size, it keeps no more than the state of the line being read, so memory
// does not grow with the file. What goes out unchanged (all but the first line of a screen with
// CR LF lines) is written straight from the bytes fed, in one piece per run of such bytes.
class CreditRewriter {
 public:
  explicit CreditRewriter(std::string_view credit) : credit_(credit) {}

  // Writes to `out` what the next `bytes` of the screen become.
  void Feed(std::string_view bytes, OutputFile& out);
  void Feed(std::string_view bytes, std::string& out);
  // The screen has ended: writes the line end of an unfinished last line.
  void Finish(OutputFile& out);
  void Finish(std::string& out);
  // Byte 26 was met; nothing fed from now on counts.
  [[nodiscard]] bool Done() const { return progress_ == Progress::kDone; }

 private:
  // How far the screen has been read: no byte of a line yet, inside the first line (its credit
  // is out), at the start of a later line, inside one, or past byte 26.
  enum class Progress : std::uint8_t { kNoLine, kFirstLine, kLineStart, kInLine, kDone };
  void LineEnd(OutputFile& out);

  std::string credit_;
  Progress progress_ = Progress::kNoLine;
  bool after_cr_ = false;  // an LF right after it belongs to the same line end
};

// The end of the run of bytes from `from` on that go out unchanged: ordinary bytes, and CR LF
// pairs that lie wholly in [from, size). It stops at byte 26, at an LF not after such a CR, and
// at a CR with no LF after it in `bytes` (one at the very end included).
std::size_t KeptRunEnd(std::string_view bytes, std::size_t from);

// The whole rewrite from `in` to `out`, without committing `out`.
void RewriteWithCredit(InputFile& in, OutputFile& out, std::string_view credit);
std::string RewriteWithCredit(std::string_view screen, std::string_view credit);

}  // namespace talact
