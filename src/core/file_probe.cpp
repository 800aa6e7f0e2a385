#include "core/file_probe.h"

#include <string>

#include "core/errors.h"

namespace talact {

int FileProbe(FileSystem& files, const FileChannel& channel, std::string_view dos_name) {
  if (channel.IsOpen()) {
    throw ServiceError(kChannelOpen, channel.HostPath(), "a file is already open");
  }
  const std::string path = files.Resolve(dos_name);
  const FileSystem::Status status = files.Stat(path);
  switch (status.kind) {
    case FileSystem::Kind::kMissing:
      if (!status.parent_exists) throw ServiceError(kPathNotFound, path, "no such directory");
      return 0;
    case FileSystem::Kind::kDirectory:
      throw ServiceError(kPathFileAccess, path, "is a directory, not a file");
    case FileSystem::Kind::kOther:
      throw ServiceError(kPathFileAccess, path, "is not a regular file");
    case FileSystem::Kind::kFile:
      break;
  }
  if (status.size < 1) {
    files.Remove(path);
    return 0;
  }
  return 1;
}

int FileProbe(RunServices& run, std::string_view dos_name) {
  return FileProbe(run.files, run.channel, dos_name);
}

}  // namespace talact
