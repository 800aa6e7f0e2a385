// The preview's directory on a POSIX host: every name taken as it is, no link followed.
#pragma once

#include "core/runtime.h"

namespace talact {

class PosixFolderWriter final : public FolderWriter {
 public:
  [[nodiscard]] Kind Look(const std::string& path) const override;
  [[nodiscard]] std::vector<std::string> Names(const std::string& directory) const override;
  [[nodiscard]] bool Writable(const std::string& directory) const override;
  [[nodiscard]] std::optional<std::string> ReadSmall(const std::string& path,
                                                     std::size_t limit) const override;
  void MakeDirectory(const std::string& path) override;
  void RemoveEntry(const std::string& path) override;
  void WriteNew(const std::string& path, std::string_view bytes) override;
};

}  // namespace talact
