// A fresh directory per test, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>

namespace talact::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  // `relative` below the directory; "/" separates.
  [[nodiscard]] std::string Path(std::string_view relative) const;
  void Write(std::string_view relative, std::string_view bytes) const;
  [[nodiscard]] std::string Read(std::string_view relative) const;
  [[nodiscard]] bool Exists(std::string_view relative) const;
  void MakeDir(std::string_view relative) const;
  // The names in a subdirectory, sorted.
  [[nodiscard]] std::string List(std::string_view relative = "") const;

 private:
  std::string path_;
};

}  // namespace talact::testing
