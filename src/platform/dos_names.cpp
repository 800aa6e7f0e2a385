/*
 * Splits a DOS-style name into a base directory and the components below it, working on the text
 * and the given environment alone. With TALACT_DRIVE_C=/srv, "c:\A\\B\" gives base "/srv/",
 * components "A" and "B", and a trailing separator.
 */
#include "platform/dos_names.h"

#include <algorithm>

#include "core/errors.h"
#include "core/text_case.h"

namespace talact {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

DosName SplitDosName(std::string_view name, const Environment& environment) {
  if (name.find('\0') != std::string_view::npos) {
    throw ServiceError(kBadFileName, std::string(name.substr(0, name.find('\0'))),
                       "the name holds a NUL byte");
  }
  DosName result;
  std::string_view rest = name;
  // A drive is a letter of ASCII, as the C locale the program runs in has them.
  const char drive = rest.size() >= 2 && rest[1] == ':' ? UpperCaseOf(rest[0]) : '\0';
  if (drive >= 'A' && drive <= 'Z') {
    auto root = environment.Get(std::string("TALACT_DRIVE_") + drive).value_or("/");
    // A variable set to nothing counts as unset; back() below needs at least one character.
    if (root.empty()) root = "/";
    if (root.back() != '/') root.push_back('/');
    result.base = root;
    // "C:FOO" and "C:\FOO" come out the same: both start at the drive's directory.
    rest.remove_prefix(2);
  } else if (!rest.empty() && IsSeparator(rest.front())) {
    result.base = "/";
  }
  result.trailing_separator = !rest.empty() && IsSeparator(rest.back());
  result.components.reserve(
      static_cast<std::size_t>(std::count_if(rest.begin(), rest.end(), IsSeparator)) + 1);
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    // Leading, doubled and trailing separators leave empty stretches, which are dropped; "." and
    // ".." stay as components.
    if (end > start) result.components.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  // "C:" or "\" alone passes, since its base is set.
  if (result.base.empty() && result.components.empty()) {
    throw ServiceError(kBadFileName, std::string(name), "empty file name");
  }
  return result;
}

}  // namespace talact
