/*
 * Answers a command line that only asks about the program itself. The words are compared with two
 * fixed spellings, and a match returns its whole text as one string built from literals. An empty
 * optional means there is nothing to answer, and the caller goes on to a run. Nothing is printed,
 * read or stored here, so output and ending the program are left to the caller.
 */
#include "app/usage.h"

namespace talact {

std::optional<std::string> AnswerInformationRequest(const std::vector<std::string>& words) {
  // This test has to come first, since `words[0]` does not exist in an empty vector. The words
  // must come without the program name: with it, `--help` would be the second of two words and get
  // no text. `--help LIST` also has two words and returns nothing here.
  if (words.size() != 1) return std::nullopt;
  if (words[0] == "--version") {
    // TALACT_VERSION has to be a macro that expands to a string literal, because the compiler
    // joins it to the literals beside it; a variable would not compile here. The text ends in its
    // own newline, so the caller needs to add none.
    return "talact " TALACT_VERSION
           "\n"
           "Copyright (c) 2026 The TALACT developers\n"
           "License MIT: the MIT licence <https://opensource.org/license/mit>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
  }
  if (words[0] == "--help") {
    // The text is fixed and takes no value from the code it describes. The 102 holidays, for
    // instance, are typed in here, while the lookup uses kBuiltinHolidays, so a change to the
    // table or to an option has to be repeated by hand. Option descriptions start after 23 columns
    // and examples after 25; each line needs its own newline, as adjacent literals are joined
    // without one.
    return "Usage: talact [OPTION]... [LIST | CHECK]\n"
           "Put today's holiday screens in place of a bulletin board's display files.\n"
           "\n"
           "With no word, swap the screens: today's holiday pair, or on an ordinary day\n"
           "one of the operator's screens picked at random (or the default screens);\n"
           "then put the credit line at the top of each display file.\n"
           "\n"
           "  LIST       show this year's holiday table on the console or the printer\n"
           "  CHECK      show the holidays that fall on the same date\n"
           "LIST and CHECK may be written in any letter case; any other word means a\n"
           "swap run. Options and the word may come in any order.\n"
           "\n"
           "Options:\n"
           "  -d, --date=DATE      run as if today were DATE, written YYYY-MM-DD\n"
           "                         talact --date=2026-12-25 CHECK\n"
           "  -n, --dry-run        change no file: a swap run says what it would copy\n"
           "                       over each display file, the fallbacks it would take\n"
           "                       and the files it would remove, and exits with the\n"
           "                       status the swap would have; LIST and CHECK as usual\n"
           "                         talact -n -d 2026-12-25\n"
           "      --show           a dry run that prints only the drawings of the\n"
           "                       screens it would put in place, as a caller's\n"
           "                       80-column colour terminal shows them\n"
           "                         talact --show -d 2026-12-25\n"
           "      --preview=DIR    a dry run that also writes into DIR (made when\n"
           "                       missing) each display file as the swap would, days.txt\n"
           "                       and index.html, a web page of the screens; an existing\n"
           "                       DIR must be empty or hold an earlier preview\n"
           "                         talact --preview=/tmp/xmas -d 2026-12-25\n"
           "      --color[=WHEN]   colours on the console and in --show: auto (on a\n"
           "                       terminal; the default), always (a bare --color),\n"
           "                       never\n"
           "                         talact --show --color=always | less -R\n"
           "  -C, --directory=DIR  use DIR as the setup directory, as if run there\n"
           "                         talact -C /srv/bbs/talact\n"
           "  -q, --quiet          nothing on standard output; errors and warnings\n"
           "                       still go to standard error\n"
           "                         talact -q   (from cron: mail only when needed)\n"
           "  -h, --help           display this help and exit\n"
           "      --version        output version information and exit\n"
           "  --                   end the options: every later word is a command word\n"
           "                         talact -- -x   (a swap run)\n"
           "\n"
           "Files, read from the current directory (or the DIR of -C):\n"
           "  TALACT.CFG  display file to replace, screen and board directories, ANSI\n"
           "              switch, screens to pick from on an ordinary day (required)\n"
           "  ONOFF.LST   ON or OFF for each of the 102 built-in holidays (without it,\n"
           "              all are on)\n"
           "  ADDHOL.LST  the operator's own holidays, MMDDCODE one per line (optional)\n"
           "The screens are named for the holiday code: CODE.BBS (@-codes), CODE.SCR\n"
           "(ANSI); TALACT.BBS and TALACT.SCR are the default screens.\n"
           "\n"
           "Environment:\n"
           "  TALACT_DRIVE_X  host directory for the DOS drive X: (default /)\n"
           "  TALACT_PRINTER  printer device or file, or |command (default /dev/lp0)\n"
           "  NO_COLOR        set and not empty: no colours on the console\n"
           "\n"
           "Exit status: 0 when the run ends normally, also after a repair such as a\n"
           "missing holiday screen replaced by the default one (a warning on standard\n"
           "error names it); 1 when an error ends it, with one line on standard error\n"
           "naming the error, the file and why; 2 for a usage error.\n"
           "\n"
           "Full documentation: man talact\n";
  }
  // One word that matches neither spelling exactly, such as LIST or --HELP, ends here; it is not
  // judged, only left unanswered.
  return std::nullopt;
}

}  // namespace talact
