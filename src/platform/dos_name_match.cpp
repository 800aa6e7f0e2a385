#include "platform/dos_name_match.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <string_view>

#include "core/errors.h"
#include "core/text_case.h"

namespace talact {
namespace {

// A link counts, whatever it points at.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `directory` that matches `name` without regard to letter case; the first in
// byte order when several do, so the choice never depends on the order of the directory.
std::string MatchIgnoringCase(const std::string& directory, const std::string& name) {
  const auto names = DirectoryNames(directory);
  if (!names) return name;
  std::string best;
  for (const std::string& candidate : *names) {
    if (EqualsIgnoringCase(candidate, name) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  return best.empty() ? name : best;
}

}  // namespace

std::optional<std::vector<std::string>> DirectoryNames(const std::string& directory) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int error = errno;
  ::closedir(dir);
  if (error != 0) {
    errno = error;
    return std::nullopt;
  }
  return names;
}

std::string ExactPath(const DosName& name, const std::string& base) {
  std::string exact = base;
  for (std::size_t i = 0; i < name.components.size(); ++i) {
    const std::string& component = name.components[i];
    if (component.size() > NAME_MAX) {
      throw ServiceError(kBadFileName, exact + component, "a name in the path is too long");
    }
    exact += component;
    if (i + 1 < name.components.size() || name.trailing_separator) exact += '/';
  }
  return exact;
}

std::string MatchedPath(const DosName& name, const std::string& base, std::string exact) {
  if (!name.components.empty() && Exists(exact)) return exact;
  std::string path = base;
  bool matching = true;  // once a component is not there, nothing below it can be
  for (std::size_t i = 0; i < name.components.size(); ++i) {
    const std::string& component = name.components[i];
    std::string chosen = component;
    if (matching && component != "." && component != ".." && !Exists(path + component)) {
      chosen = MatchIgnoringCase(path, component);
      matching = Exists(path + chosen);
    }
    path += chosen;
    if (i + 1 < name.components.size() || name.trailing_separator) path += '/';
  }
  if (path.empty()) path = "./";
  return path;
}

}  // namespace talact
