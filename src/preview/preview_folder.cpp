/*
 * Decides whether a directory can take a preview and later fills it, in two steps. Check only
 * looks: it refuses by throwing, or returns an object that remembers whether the directory has to
 * be made and which entries have to go. Write acts on that memory, so nothing on disk changes
 * before it is called. What counts as an earlier preview is read from the directory's own
 * days.txt.
 */
#include "preview/preview_folder.h"

#include <algorithm>

#include "core/errors.h"
#include "preview/drawn_targets.h"

namespace talact {
namespace {

// A days.txt larger than this lists more than any preview does.
constexpr std::size_t kLargestDaysList = std::size_t{16} * 1024 * 1024;

[[noreturn]] void Refuse(const std::string& path, std::string_view why) {
  throw HostFailure("cannot write the preview to '" + path + "': " + std::string(why));
}

// Holds a listed name to a single entry of the directory itself: "a/b", ".." and an empty name all
// fail.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The files an earlier preview's days.txt names, with days.txt and the page; nothing when it
// is no such list.
std::optional<std::vector<std::string>> EarlierPreview(std::string_view days) {
  std::vector<std::string> names = {std::string(kPreviewDays), std::string(kPreviewPage)};
  std::size_t at = 0;
  while (at < days.size()) {
    // Without a final newline find gives npos, and min turns that into the end of the text, so the
    // last line is still read.
    const std::size_t end = std::min(days.find('\n', at), days.size());
    const std::string_view line = days.substr(at, end - at);
    at = end + 1;
    // The date, then the two names.
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    // The date must fill ten characters: in "2024-12-24 xmas.BBS -" the blanks stand at 10 and 19,
    // which gives the names "xmas.BBS" and "-". An empty line has no blank and makes the whole
    // list void.
    if (first != 10 || second == std::string_view::npos) return std::nullopt;
    for (const std::string_view name :
         {line.substr(first + 1, second - first - 1), line.substr(second + 1)}) {
      if (!IsPlainName(name)) return std::nullopt;
      if (name != "-" && name != kEmptyTarget) names.emplace_back(name);
    }
  }
  return names;
}

}  // namespace

PreviewFolder PreviewFolder::Check(FolderWriter& folder, std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  PreviewFolder preview(folder, path);
  switch (folder.Look(path)) {
    case FolderWriter::Kind::kMissing: {
      // "preview" has the parent ".", "/preview" has "/", and "out/preview" has "out".
      const auto slash = path.find_last_of('/');
      const std::string parent = slash == std::string::npos ? "."
                                 : slash == 0               ? "/"
                                                            : path.substr(0, slash);
      if (folder.Look(parent) == FolderWriter::Kind::kMissing) {
        Refuse(path, "its parent directory does not exist");
      }
      if (!folder.Writable(parent)) Refuse(path, "it cannot be made in its parent directory");
      preview.missing_ = true;
      return preview;
    }
    case FolderWriter::Kind::kLink:
      Refuse(path, "it is a symbolic link");
    case FolderWriter::Kind::kFile:
    case FolderWriter::Kind::kOther:
      Refuse(path, "it is not a directory");
    case FolderWriter::Kind::kDirectory:
      break;
  }
  if (!folder.Writable(path)) Refuse(path, "it cannot be written");
  const std::vector<std::string> names = folder.Names(path);
  if (names.empty()) return preview;
  const std::string days_path = preview.Inside(kPreviewDays);
  std::optional<std::string> days;
  if (folder.Look(days_path) == FolderWriter::Kind::kFile) {
    days = folder.ReadSmall(days_path, kLargestDaysList);
  }
  const auto earlier = days ? EarlierPreview(*days) : std::nullopt;
  for (const std::string& name : names) {
    const auto kind = folder.Look(preview.Inside(name));
    // Without a valid list no entry is ours, so a single stray file is enough for a refusal. A
    // listed file that is no longer there does no harm.
    const bool ours =
        earlier && std::find(earlier->begin(), earlier->end(), name) != earlier->end();
    if (!ours || (kind != FolderWriter::Kind::kFile && kind != FolderWriter::Kind::kLink)) {
      Refuse(path, "it is neither empty nor an earlier preview");
    }
  }
  // The entries found, not those listed, so Write removes nothing that was not looked at here.
  preview.earlier_ = names;
  return preview;
}

std::string PreviewFolder::Inside(std::string_view name) const {
  return (path_ == "/" ? path_ : path_ + "/") + std::string(name);
}

void PreviewFolder::Write(const std::vector<std::pair<std::string, std::string>>& files) {
  if (missing_) folder_.MakeDirectory(path_);
  for (const std::string& name : earlier_) folder_.RemoveEntry(Inside(name));
  // Both are reset once acted on, so a further call neither makes the directory nor removes these
  // entries again.
  earlier_.clear();
  missing_ = false;
  for (const auto& [name, bytes] : files) folder_.WriteNew(Inside(name), bytes);
}

}  // namespace talact
