// Prints the drawing of a screen file for the tests that hold it against other renderers: the
// number of rows, then one line per row of four hex digits a cell (CP437 byte, foreground,
// background).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "screen/screen_drawing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_cells SCREEN\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const talact::Drawing drawing = talact::DrawScreen(bytes, talact::KindOfScreen(argv[1]));
  std::printf("%zu\n", drawing.rows.size());
  for (const talact::DrawnRow& row : drawing.rows) {
    for (const talact::Cell& cell : row) {
      std::printf("%02x%x%x", cell.byte, cell.foreground, cell.background);
    }
    std::printf("\n");
  }
  return 0;
}
