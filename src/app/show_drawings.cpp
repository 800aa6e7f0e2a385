/*
 * Turns the drawn screens of a day into text for a terminal. DayDrawings walks the choices and
 * their targets, finds the drawing of each chosen file and passes it to DrawingRows, which cuts
 * the rows into runs of one colour pair and, with colours on, puts Sgr's sequence before each run.
 */
#include "app/show_drawings.h"

#include "core/console.h"

namespace talact {
namespace {

// Colours from 8 up take the bright base: foreground 12 gives 90 plus the table's entry 4 (12 &
// 7).
std::string Sgr(const Cell& cell) {
  const auto code = [](int color, int dark, int bright) {
    return std::to_string((color < 8 ? dark : bright) +
                          kAnsiPcColors[static_cast<std::size_t>(color & 7)]);
  };
  return "\x1b[0;" + code(cell.foreground, 30, 90) + ";" + code(cell.background, 40, 100) + "m";
}

}  // namespace

std::string DrawingRows(const Drawing& drawing, const DrawingStyle& style) {
  std::string out;
  std::string glyphs;
  for (const DrawnRow& row : drawing.rows) {
    std::size_t at = 0;
    while (at < row.size()) {
      const Cell& first = row[at];
      glyphs.clear();
      // The first cell matches itself, so each pass takes at least one cell and the outer loop
      // ends.
      for (; at < row.size() && row[at].foreground == first.foreground &&
             row[at].background == first.background;
           ++at) {
        glyphs.push_back(static_cast<char>(row[at].byte));
      }
      if (style.colors) out += Sgr(first);
      AppendCp437ForDisplay(out, glyphs, style.charset);
    }
    if (style.colors) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

std::string DayDrawings(const PreviewDay& day, const PerTarget<std::string>& board,
                        const PreviewTargets& targets, const DrawingStyle& style) {
  std::string out;
  for (const DayChoice& choice : day.choices) {
    for (const Target target : kTargets) {
      // Named as the dry run's console names it.
      if (choice.files[target] == kEmptyTarget) {
        AppendCp437ForDisplay(out, board[target] + ", empty", style.charset);
        out += '\n';
        continue;
      }
      // Looked up before the name line is written, so a file without a drawing leaves no heading
      // behind.
      const DrawnTarget* drawn = targets.Find(choice.files[target]);
      if (drawn == nullptr) continue;  // left out
      AppendCp437ForDisplay(out, board[target] + " from " + drawn->target.screen_path,
                            style.charset);
      out += '\n';
      out += DrawingRows(drawn->drawing, style);
    }
  }
  return out;
}

}  // namespace talact
