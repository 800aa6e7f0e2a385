// The drawing of a screen from any bytes: the low bit of the first byte chooses ANSI (1) or the
// board's @-codes (0); the rest is the screen. Whatever the bytes, the drawing stays on the
// canvas and in the palette, ends where byte 26 stands, reads alike in both kinds where neither
// has a code to read, and names its findings in printable text; the page's HTML of it is each
// row's 80 glyphs, escaped.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/cp437_glyphs.h"
#include "core/utf8.h"
#include "preview/preview_page.h"
#include "screen/screen_drawing.h"

namespace {

constexpr char kEndOfText = 26;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SameDrawing(const talact::Drawing& a, const talact::Drawing& b) {
  return a.rows == b.rows && a.findings == b.findings;
}

// The text of the HTML: tags dropped, the four entities the page writes read back.
std::string HtmlText(std::string_view html) {
  std::string text;
  for (std::size_t at = 0; at < html.size(); ++at) {
    if (html[at] == '<') {
      at = html.find('>', at);
      Check(at != std::string_view::npos);
      continue;
    }
    if (html[at] == '&') {
      const std::size_t end = html.find(';', at);
      Check(end != std::string_view::npos);
      const std::string_view entity = html.substr(at, end + 1 - at);
      if (entity == "&amp;") {
        text += '&';
      } else if (entity == "&lt;") {
        text += '<';
      } else if (entity == "&gt;") {
        text += '>';
      } else {
        Check(entity == "&quot;");
        text += '"';
      }
      at = end;
      continue;
    }
    Check(html[at] != '>');
    text += html[at];
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto kind = (data[0] & 1U) != 0 ? talact::ScreenKind::kAnsi : talact::ScreenKind::kAtCodes;
  const std::string_view screen(reinterpret_cast<const char*>(data) + 1, size - 1);
  const talact::Drawing drawing = talact::DrawScreen(screen, kind);

  Check(drawing.rows.size() <= static_cast<std::size_t>(talact::kMostDrawingRows));
  for (const talact::DrawnRow& row : drawing.rows) {
    for (const talact::Cell& cell : row) {
      Check(cell.foreground < talact::kPalette.size());
      Check(cell.background < talact::kPalette.size());
      // Bytes that move the cursor or end the screen are never drawn as glyphs.
      for (const char moves : {'\r', '\n', '\t', '\b', kEndOfText}) {
        Check(cell.byte != static_cast<unsigned char>(moves));
      }
    }
  }
  for (const talact::DrawingFinding& finding : drawing.findings) {
    Check(finding.line >= 1);
    Check(finding.column >= 1 && finding.column <= talact::kDrawingColumns);
    // It goes to standard error: no byte of it may steer a terminal.
    for (const char c : talact::DescribeFinding(finding)) {
      Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
  }

  // Nothing after byte 26 counts.
  const std::string_view cut = screen.substr(0, screen.find(kEndOfText));
  if (cut.size() != screen.size()) Check(SameDrawing(talact::DrawScreen(cut, kind), drawing));

  // Without an @ or an ESC, the two kinds read the same bytes the same way.
  if (cut.find_first_of("@\x1b") == std::string_view::npos) {
    const auto other = kind == talact::ScreenKind::kAnsi ? talact::ScreenKind::kAtCodes
                                                         : talact::ScreenKind::kAnsi;
    Check(SameDrawing(talact::DrawScreen(screen, other), drawing));
  }

  std::string rows;
  for (const talact::DrawnRow& row : drawing.rows) {
    for (const talact::Cell& cell : row) talact::AppendUtf8(rows, talact::Cp437Glyph(cell.byte));
    rows += '\n';
  }
  Check(HtmlText(talact::DrawingHtml(drawing)) == rows);
  return 0;
}
