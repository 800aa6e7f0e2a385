/*
 * Writes the list files that fix today's holiday, runs the built program through a shell and
 * gathers the files it left.
 */
#include "hardening/real_board.h"

#include <cstdio>
#include <ctime>

#include "support/text.h"

namespace talact::testing {

std::string HolidayTodayList(const std::string& code) {
  std::string list;
  const std::time_t now = std::time(nullptr);
  // On December 31 the code XMAS gives the fields 1231XMAS and 0101XMAS.
  for (const std::time_t day : {now, now + 24 * 60 * 60}) {
    std::tm local{};
    localtime_r(&day, &local);
    char date[32];
    std::snprintf(date, sizeof date, "%02d%02d", local.tm_mon + 1, local.tm_mday);
    list += date + code + "\r\n";
  }
  return list + "\r\n";  // the empty last field is no holiday
}

std::string AllBuiltinHolidaysOff() { return CrLf(std::vector<std::string>(102, "OFF")); }

ProcessResult RunProgram(const std::string& directory, const std::string& shell,
                         const std::vector<std::string>& words) {
  // The program is $0 and its words are "$@", so the shell never parses them; exec keeps the umask
  // and limits set before it.
  std::vector<std::string> argv = {"/bin/sh", "-c", shell + "\nexec \"$0\" \"$@\"", TALACT_BINARY};
  argv.insert(argv.end(), words.begin(), words.end());
  return RunProcess(argv, directory, {{"LC_ALL", "C"}});
}

Snapshot FilesBelow(const std::string& root, const std::string& relative) {
  Snapshot files;
  for (auto& [path, bytes] : TakeSnapshot(root + "/" + relative)) {
    files[relative + "/" + path] = std::move(bytes);
  }
  return files;
}

}  // namespace talact::testing
