/*
 * Settles the console before each wait for the keyboard, and repeats a question until its line
 * parses or input ends.
 */
#include "core/keyboard_input.h"

namespace talact {

bool WaitKey(Console& console, Keyboard& keyboard) {
  console.Settle();
  return keyboard.WaitKey();
}

bool ParseAnswer(std::string_view line, std::string& answer) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    answer.clear();
    return true;
  }
  line.remove_prefix(first);
  if (line.front() == '"') {
    const auto close = line.find('"', 1);
    // Only commas behind the closing quote reject the line: `"A,B" x` has `close` at 4 and gives
    // A,B. Without a closing quote the rest is taken whole, commas and trailing blanks included.
    if (close != std::string_view::npos && line.find(',', close + 1) != std::string_view::npos) {
      return false;
    }
    answer = std::string(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
    return true;
  }
  if (line.find(',') != std::string_view::npos) return false;
  answer = std::string(line.substr(0, line.find_last_not_of(' ') + 1));
  return true;
}

std::string AskLine(Console& console, Keyboard& keyboard, std::string_view prompt) {
  for (;;) {
    console.PrintText(std::string(prompt) + "? ", Ending::kNone);
    console.Settle();
    const auto line = keyboard.ReadLine();
    // No line at all means the end of input; returning here keeps the loop from asking forever.
    if (!line) {
      console.EchoInput("");
      return {};
    }
    console.EchoInput(*line);
    std::string answer;
    if (ParseAnswer(*line, answer)) return answer;
    console.PrintText("Redo from start", Ending::kNewline);
  }
}

}  // namespace talact
