/*
 * Looks a name up on disk and sorts the outcome into flags for the caller or a ServiceError,
 * without opening the file.
 */
#include "core/file_probe.h"

#include "core/errors.h"

namespace talact {

ProbedFile FileProbe(FileSystem& files, const FileChannel& channel, std::string_view dos_name) {
  if (channel.IsOpen()) {
    throw ServiceError(kChannelOpen, channel.HostPath(), "a file is already open");
  }
  FileSystem::Found found = files.Find(dos_name);
  ProbedFile probed{std::move(found.path)};
  const FileSystem::Status& status = found.status;
  switch (status.kind) {
    case FileSystem::Kind::kMissing:
      // A missing file in an existing directory is an ordinary answer with both flags false; only
      // a missing directory raises.
      if (!status.parent_exists) {
        throw ServiceError(kPathNotFound, probed.path, "no such directory");
      }
      break;
    case FileSystem::Kind::kDirectory:
      throw ServiceError(kPathFileAccess, probed.path, "is a directory, not a file");
    case FileSystem::Kind::kOther:
      throw ServiceError(kPathFileAccess, probed.path, "is not a regular file");
    case FileSystem::Kind::kFile:
      probed.exists = true;
      // A file of 0 bytes has exists true and present false.
      probed.present = status.size >= 1;
      break;
  }
  return probed;
}

ProbedFile FileProbe(RunServices& run, std::string_view dos_name) {
  return FileProbe(run.files, run.channel, dos_name);
}

}  // namespace talact
