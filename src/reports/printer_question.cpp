/*
 * Turns one typed line into a yes or no by its first character.
 */
#include "reports/printer_question.h"

#include <string>

#include "core/keyboard_input.h"
#include "core/text_case.h"

namespace talact {

bool AskForPrinter(Console& console, Keyboard& keyboard) {
  const std::string answer = UpperCase(AskLine(console, keyboard, "SEND TO PRINTER?"));
  // Emptiness is tested first, since `front` needs a character.
  return !answer.empty() && answer.front() == 'Y';
}

}  // namespace talact
