#include "swap/file_jobs.h"

#include "driver/errors.h"

namespace talact {

void CopyScreenFile(RunContext& run, const std::string& from, const std::string& to) {
  try {
    run.files.Copy(from, to);
  } catch (const ServiceError& error) {
    run.diagnostics.Line("cannot copy " + from + " to " + to + ": " + error.path() + ": " +
                         error.reason());
  }
}

void RemoveTargetFile(RunContext& run, const std::string& path) {
  try {
    run.files.Remove(path);
  } catch (const ServiceError& error) {
    run.diagnostics.Line("cannot remove " + path + ": " + error.reason());
  }
}

}  // namespace talact
