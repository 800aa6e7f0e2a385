/*
 * Turns the argument words into a CommandLine: options, directories, plain words, a request, or an
 * error text. ParseCommandLine walks the words once and hands each option word to the long or
 * short reader, which looks it up in one shared table and passes its value to Apply. The readers
 * take the position by reference, so a value in the next word is consumed and not parsed again.
 * The first error, or a request for help or version, stops the walk. Rules about combinations are
 * checked after it, so the order of options does not matter to them. EnterDirectories is the one
 * function here that acts on the process.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "app/run.h"
#include "plan/range_plan.h"

namespace talact {
namespace {

// Links a row of kOptions to its case in Apply; a new option needs an enumerator, a row and a
// case.
enum class Option : std::uint8_t {
  kDate,
  kDryRun,
  kDirectory,
  kQuiet,
  kHelp,
  kVersion,
  kShow,
  kPreview,
  kColor,
  kPlan,
  kFormat,
};

struct OptionName {
  char short_name;  // '\0' for a long option only
  std::string_view long_name;
  bool takes_value;
  Option option;
  // Such an option keeps takes_value false, so a bare "--name" leaves the next word alone and only
  // the "=" form carries a value.
  bool value_after_equals = false;  // "--name" alone, or "--name=value"
};

// The array size must grow with the rows. Each long name also affects which abbreviations are
// unique: "--dr" finds dry-run, while "--d" fits date, dry-run and directory and is refused.
constexpr std::array<OptionName, 11> kOptions = {{
    {'d', "date", true, Option::kDate},
    {'n', "dry-run", false, Option::kDryRun},
    {'C', "directory", true, Option::kDirectory},
    {'q', "quiet", false, Option::kQuiet},
    {'h', "help", false, Option::kHelp},
    {'\0', "version", false, Option::kVersion},
    {'\0', "show", false, Option::kShow},
    {'\0', "preview", true, Option::kPreview},
    {'\0', "color", false, Option::kColor, true},
    // Only "--plan=DAYS" gives the days, so that "--plan 30" is never a plan of 30 days.
    {'\0', "plan", false, Option::kPlan, true},
    {'\0', "format", true, Option::kFormat},
}};

constexpr int kDefaultPlanDays = 365;

// GNU's words for --color=WHEN; a bare --color is always.
std::optional<ColorWhen> ColorWhenOf(std::string_view value) {
  // The match is exact, in case and length. The empty word stands for both a bare "--color" and
  // "--color=".
  for (const auto& [word, when] : std::initializer_list<std::pair<std::string_view, ColorWhen>>{
           {"", ColorWhen::kAlways},
           {"always", ColorWhen::kAlways},
           {"yes", ColorWhen::kAlways},
           {"force", ColorWhen::kAlways},
           {"never", ColorWhen::kNever},
           {"no", ColorWhen::kNever},
           {"none", ColorWhen::kNever},
           {"auto", ColorWhen::kAuto},
           {"tty", ColorWhen::kAuto},
           {"if-tty", ColorWhen::kAuto}}) {
    if (value == word) return when;
  }
  return std::nullopt;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string LongName(const OptionName& option) { return "--" + std::string(option.long_name); }

// Sets what the option asks for; a bad value becomes the line's error.
void Apply(const OptionName& option, std::string_view value, CommandLine& line) {
  switch (option.option) {
    case Option::kDate:
      // At most one of the two fields is set: the relative form is tried first, and the calendar
      // form only when that fails. Both are assigned each time, so a later --date replaces an
      // earlier one of either kind.
      line.options.days_from_today = DaysFromToday(value);
      line.options.date = line.options.days_from_today ? std::nullopt : ClockDate(value);
      if (!line.options.date && !line.options.days_from_today) {
        line.error = "invalid date " + Quoted(value) +
                     ": neither a real day, written YYYY-MM-DD, of the years 0001 to 9999, nor"
                     " today, tomorrow, yesterday, +N or -N (N days from today, 1 to 3660)";
      }
      return;
    case Option::kDryRun:
      line.options.dry_run = true;
      return;
    case Option::kDirectory:
      // Directories add up instead of replacing each other, and their order is kept for
      // EnterDirectories.
      line.directories.emplace_back(value);
      return;
    case Option::kQuiet:
      line.options.quiet = true;
      return;
    case Option::kHelp:
      line.request = CommandLine::Request::kHelp;
      return;
    case Option::kVersion:
      line.request = CommandLine::Request::kVersion;
      return;
    case Option::kShow:
      line.options.show = line.options.dry_run = true;
      return;
    case Option::kPreview:
      if (value.empty()) {
        line.error = "option '--preview' requires a directory";
        return;
      }
      line.options.preview = std::string(value);
      line.options.dry_run = true;
      return;
    case Option::kColor:
      if (const auto when = ColorWhenOf(value)) {
        line.options.color = *when;
      } else {
        line.error = "invalid argument " + Quoted(value) +
                     " for '--color': use always, never or auto (or yes, force, no, none, "
                     "tty, if-tty)";
      }
      return;
    case Option::kPlan: {
      line.options.plan_days = kDefaultPlanDays;
      // A null data pointer tells "--plan" from "--plan=": the first arrives as a default view,
      // the second as an empty view into the word, which fails the number check below.
      if (value.data() == nullptr) return;  // no "=": the default
      int days = 0;
      // At most four characters are accepted, but the loop still runs over longer text; clearing
      // the flag first keeps days from growing and overflowing.
      bool number = !value.empty() && value.size() <= 4;
      for (const char c : value) {
        number = number && c >= '0' && c <= '9';
        if (number) days = days * 10 + (c - '0');
      }
      if (!number || days < 1 || days > kMostPlanDays) {
        line.error = "invalid number of days " + Quoted(value) + ": a whole number from 1 to " +
                     std::to_string(kMostPlanDays);
        return;
      }
      line.options.plan_days = days;
      return;
    }
    case Option::kFormat:
      line.options.format = PlanFormatNamed(value);
      if (!line.options.format) {
        line.error = "invalid format " + Quoted(value) + ": text, json, ics or onoff";
      }
      return;
  }
}

// True once parsing should stop. Since the first stop wins, "--help --bogus" is a help request,
// while "--bogus --help" is an error.
bool Done(const CommandLine& line) {
  return !line.error.empty() || line.request != CommandLine::Request::kRun;
}

// The option a long name stands for: the one of that name, else the only one it begins.
const OptionName* FindLong(std::string_view name, std::string_view word, std::string& error) {
  std::vector<const OptionName*> begun;
  for (const auto& option : kOptions) {
    // An exact name wins at once, whatever abbreviations were collected before it.
    if (option.long_name == name) return &option;
    if (option.long_name.starts_with(name)) begun.push_back(&option);
  }
  if (begun.size() == 1) return begun.front();
  if (begun.empty()) {
    error = "unrecognized option " + Quoted(word);
  } else {
    // The two added characters are the leading dashes, so the message shows the name as typed
    // without any "=value".
    error = "option " + Quoted(word.substr(0, name.size() + 2)) + " is ambiguous; possibilities:";
    for (const auto* option : begun) error += " " + Quoted(LongName(*option));
  }
  return nullptr;
}

const OptionName* FindShort(char name) {
  for (const auto& option : kOptions) {
    if (option.short_name == name) return &option;
  }
  return nullptr;
}

// "--name", "--name=value" or "--name value" at `arguments[at]`; `at` moves past a value taken
// from the next word.
void ReadLong(const std::vector<std::string>& arguments, std::size_t& at, CommandLine& line) {
  const std::string_view word = arguments[at];
  const std::string_view body = word.substr(2);
  const auto equals = body.find('=');
  // Without an "=", equals is npos and the substr takes the whole body as the name.
  const OptionName* option = FindLong(body.substr(0, equals), word, line.error);
  if (option == nullptr) return;
  if (equals != std::string_view::npos) {
    if (!option->takes_value && !option->value_after_equals) {
      line.error = "option " + Quoted(LongName(*option)) + " doesn't allow an argument";
      return;
    }
    Apply(*option, body.substr(equals + 1), line);
    return;
  }
  if (!option->takes_value) {
    Apply(*option, {}, line);
    return;
  }
  if (at + 1 == arguments.size()) {
    line.error = "option " + Quoted(LongName(*option)) + " requires an argument";
    return;
  }
  // The next word is taken even when it starts with a dash, so "--date -1" means yesterday.
  Apply(*option, arguments[++at], line);
}

// A cluster of short options ("-qn", "-d2026-12-25", "-qC DIR") at `arguments[at]`.
void ReadShort(const std::vector<std::string>& arguments, std::size_t& at, CommandLine& line) {
  const std::string_view word = arguments[at];
  // Letters apply from left to right until one takes a value; that letter claims the rest of the
  // word, or else the next word, and ends the cluster. In "-nd+3", n sets the dry run and d gets
  // "+3".
  for (std::size_t letter = 1; letter < word.size() && !Done(line); ++letter) {
    const OptionName* option = FindShort(word[letter]);
    if (option == nullptr) {
      line.error = "invalid option -- " + Quoted(word.substr(letter, 1));
      return;
    }
    if (!option->takes_value) {
      Apply(*option, {}, line);
      continue;
    }
    if (letter + 1 < word.size()) {
      Apply(*option, word.substr(letter + 1), line);
    } else if (at + 1 < arguments.size()) {
      Apply(*option, arguments[++at], line);
    } else {
      line.error = "option requires an argument -- " + Quoted(word.substr(letter, 1));
    }
    return;
  }
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool options_ended = false;
  for (std::size_t at = 0; at < arguments.size() && !Done(line); ++at) {
    const std::string& word = arguments[at];
    // The options_ended test comes first, so after "--" everything is a plain word, even a second
    // "--". Before it, words and options may be mixed freely.
    if (options_ended || word.size() < 2 || word[0] != '-') {
      line.words.push_back(word);  // "-" alone is a word too
    } else if (word == "--") {
      options_ended = true;
    } else if (word[1] == '-') {
      ReadLong(arguments, at, line);
    } else {
      ReadShort(arguments, at, line);
    }
  }
  // Each check from here on is guarded by Done, so an earlier error is not overwritten and a help
  // or version request is not refused for a bad combination.
  if (!Done(line) && (line.options.show || line.options.preview) && IsReport(line.words)) {
    line.error = std::string(line.options.show ? "--show" : "--preview") +
                 " is for a swap run, not for LIST or CHECK";
  }
  if (!Done(line) && line.options.plan_days) {
    if (!line.words.empty()) {
      // So that "--plan 30" can never become a swap run.
      line.error = "a command word with --plan: " + Quoted(line.words.front());
    } else if (line.options.show) {
      line.error = "--show is for a run of one day, not for --plan";
    } else if (line.options.preview && line.options.format == PlanFormat::kOnOff) {
      // The switch list plans no days.
      line.error = "--preview is for the days of a plan, not for --format=onoff";
    }
  }
  if (!Done(line) && line.options.format && !line.options.plan_days) {
    line.error = "--format is only for --plan";
  }
  // The hint is added once here, so error texts set above must not carry it themselves.
  if (!line.error.empty()) line.error += "; see 'talact --help'";
  return line;
}

std::optional<std::string> ClockDate(std::string_view date) {
  // With length and dashes fixed, the substr positions below are always in range. The result is
  // reordered to month, day, year: "2026-12-25" gives "12-25-2026".
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  auto number = [date](std::size_t first, std::size_t count) {
    int value = 0;
    for (const char c : date.substr(first, count)) {
      if (c < '0' || c > '9') return -1;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  // Negative values must go before the casts to unsigned below. A month or day of 0 passes here
  // and is turned down by ok(), as is 29 February in a common year.
  if (year < 1 || month < 0 || day < 0) return std::nullopt;  // -1: not all digits
  const std::chrono::year_month_day calendar_date{std::chrono::year{year},
                                                  std::chrono::month{static_cast<unsigned>(month)},
                                                  std::chrono::day{static_cast<unsigned>(day)}};
  if (!calendar_date.ok()) return std::nullopt;
  return std::string(date.substr(5, 2)) + "-" + std::string(date.substr(8, 2)) + "-" +
         std::string(date.substr(0, 4));
}

std::optional<int> DaysFromToday(std::string_view date) {
  if (date == "today") return 0;
  if (date == "tomorrow") return 1;
  if (date == "yesterday") return -1;
  constexpr int kMaxDays = 3660;  // ten years and a little
  // A sign and one to four digits, so the sum stays within 9999 and cannot overflow. A leading
  // zero is refused, which rules out "+0" and "+07"; zero days is written "today".
  if (date.size() < 2 || date.size() > 5 || (date[0] != '+' && date[0] != '-') || date[1] == '0') {
    return std::nullopt;
  }
  int days = 0;
  for (const char c : date.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    days = days * 10 + (c - '0');
  }
  if (days > kMaxDays) return std::nullopt;
  return date[0] == '-' ? -days : days;
}

bool EnterDirectories(const std::vector<std::string>& directories, std::string& error) {
  for (const auto& directory : directories) {
    // Each step changes the working directory of the whole process, so a relative name is resolved
    // inside the one before: "-C a -C b" ends in a/b. On failure the steps already made are not
    // undone.
    if (::chdir(directory.c_str()) != 0) {
      error = "cannot enter directory " + Quoted(directory) + ": " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

}  // namespace talact
