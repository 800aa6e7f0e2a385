/*
 * Opens the output, has the caller's function fill it and finishes it, leaving the commit to the
 * caller.
 */
#include "swap/staged_write.h"

namespace talact {

std::unique_ptr<OutputFile> StageWrite(FileSystem& files, const std::string& path,
                                       const std::function<void(OutputFile&)>& fill) {
  auto output = files.OpenWrite(path);
  fill(*output);
  output->Finish();
  return output;
}

}  // namespace talact
