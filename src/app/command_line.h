// The command line, GNU style: options anywhere, clusters of short options, long options that
// may be shortened while they stay unambiguous, and "--" to end the options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_options.h"

namespace talact {

struct CommandLine {
  enum class Request : std::uint8_t { kRun, kHelp, kVersion };
  Request request = Request::kRun;
  RunOptions options;
  // The directories of -C in the order given; each relative one is entered from the one before.
  std::vector<std::string> directories;
  // The words that are no options: together they make the command word.
  std::vector<std::string> words;
  // A usage error: the line for standard error, pointing to --help. Empty when there is none.
  std::string error;
};

// Reads the words typed after the program name. --help and --version answer at once, so the
// words after them are not looked at; the first bad option is the error.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// "YYYY-MM-DD" of a real day of the years 1 to 9999, as the clock writes it ("MM-DD-YYYY");
// nothing for any other text.
std::optional<std::string> ClockDate(std::string_view date);

// The days from today that a relative date names: "today", "tomorrow", "yesterday", or "+N" and
// "-N" for N from 1 to 3660, written without a leading zero; nothing for any other text.
std::optional<int> DaysFromToday(std::string_view date);

// Enters each directory in turn. False, with `error` set to the line for standard error, at the
// first that cannot be entered.
bool EnterDirectories(const std::vector<std::string>& directories, std::string& error);

}  // namespace talact
