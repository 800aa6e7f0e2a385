/*
 * Compares text with fixture files below the source directory, and turns a console into text fit
 * for such a comparison. One environment variable switches the comparison into a write, which then
 * checks nothing. Otherwise equal bytes pass silently, and a difference is reported by its first
 * line alone.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "support/text.h"

namespace talact::testing {
namespace {

bool Updating() {
  const char* value = std::getenv("TALACT_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

std::string RowLabel(int row) {
  char label[8];
  // Row 7 gives " 7 " and row 12 gives "12 ", so the cells line up below each other.
  std::snprintf(label, sizeof label, "%2d ", row);
  return label;
}

}  // namespace

std::string ReadSourceFile(const std::string& relative) {
  std::ifstream in(std::string(TALACT_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void CheckGolden(const std::string& path, const std::string& actual) {
  const std::string full = std::string(TALACT_SOURCE_DIR) + "/" + path;
  if (Updating()) {
    std::ofstream(full, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(full, std::ios::binary);
  // A fatal assertion returns from this function, so a missing file is not compared as if it were
  // empty.
  ASSERT_TRUE(in) << full << " is missing; TALACT_UPDATE_GOLDEN=1 writes it";
  std::stringstream golden;
  golden << in.rdbuf();
  const std::string expected = golden.str();
  if (expected == actual) return;
  // Name the first line that differs rather than dumping both files.
  const auto want = Split(expected, "\n");
  const auto got = Split(actual, "\n");
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  ADD_FAILURE() << path << " differs at line " << line + 1
                << "\n  golden: " << (line < want.size() ? want[line] : "<end>")
                << "\n  actual: " << (line < got.size() ? got[line] : "<end>");
}

std::string ScreenDump(const Console& console) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "screen\n";
  std::string foreground = "foreground\n";
  std::string background = "background\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    text += RowLabel(row) + Cp437ForDisplay(console.RowText(row), Charset::kUtf8) + "\n";
    foreground += RowLabel(row);
    background += RowLabel(row);
    for (int column = 1; column <= kScreenColumns; ++column) {
      // The mask keeps the index within the sixteen digits; colour 14 shows as E.
      foreground += kHex[console.ForegroundAt(row, column) & 15];
      background += kHex[console.BackgroundAt(row, column) & 15];
    }
    foreground += "\n";
    background += "\n";
  }
  return text + foreground + background;
}

}  // namespace talact::testing
