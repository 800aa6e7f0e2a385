/*
 * Recognises a command line that only asks for information and returns the text to show, leaving
 * the output to the caller; nullopt means the words ask for something else.
 */
#include "driver/usage.h"

namespace talact {

std::optional<std::string> AnswerInformationRequest(const std::vector<std::string>& words) {
  // This also keeps words[0] in range when no word was given; "--help LIST" is not answered
  // either.
  if (words.size() != 1) return std::nullopt;
  if (words[0] == "--version") {
    return "talact " TALACT_VERSION "\n";
  }
  if (words[0] == "--help") {
    return "Usage: talact [LIST | CHECK]\n"
           "Put today's holiday screens in place of the board's display files.\n"
           "\n"
           "  (no word)  swap run: today's screens, or a random one on an ordinary day\n"
           "  LIST       show this year's holiday table on the console or the printer\n"
           "  CHECK      show the holidays that share a date\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "Files, read from the current directory: TALACT.CFG, ONOFF.LST, ADDHOL.LST.\n"
           "Environment: TALACT_DRIVE_X (directory for drive X:), TALACT_PRINTER (printer\n"
           "device, file or |command; default /dev/lp0), NO_COLOR.\n"
           "Exit status: 0 when the run ends normally, 1 when an error ends it.\n";
  }
  // The comparisons are exact, so "--HELP" ends up here too.
  return std::nullopt;
}

}  // namespace talact
