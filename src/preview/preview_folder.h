// The directory a preview is written to: made when missing, taken when empty or when it holds an
// earlier preview, refused otherwise before anything is written.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/runtime.h"

namespace talact {

inline constexpr std::string_view kPreviewDays = "days.txt";
inline constexpr std::string_view kPreviewPage = "index.html";

class PreviewFolder {
 public:
  // Throws `HostFailure` with the line for standard error, naming `path`, for a directory that
  // cannot take a preview: a symbolic link, anything but a directory, a directory that cannot be
  // written or holds anything but an earlier preview, a missing one whose parent is not there.
  static PreviewFolder Check(FolderWriter& folder, std::string path);

  // Makes the directory, or removes the earlier preview from it (a link itself, never what it
  // points at), and writes each file (its name and bytes) in order.
  void Write(const std::vector<std::pair<std::string, std::string>>& files);

  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  PreviewFolder(FolderWriter& folder, std::string path) : folder_(folder), path_(std::move(path)) {}
  [[nodiscard]] std::string Inside(std::string_view name) const;

  FolderWriter& folder_;
  std::string path_;
  bool missing_ = false;
  std::vector<std::string> earlier_;  // the entries of the earlier preview
};

}  // namespace talact
