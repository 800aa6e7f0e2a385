// The screens a plan meets, each checked once, however many days copy it.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "swap/screen_check.h"

namespace talact {

struct CheckedScreen {
  std::string path;       // host path
  bool readable = false;  // present, and read to its end
  std::vector<ScreenFinding> findings;

  [[nodiscard]] bool HasProblem() const;
};

class ScreenRegistry {
 public:
  explicit ScreenRegistry(FileSystem& files) : files_(files) {}

  // The screen at host path `path`, which a probe found `present` or absent: read and checked
  // the first time it is asked for.
  const CheckedScreen& Check(const std::string& path, bool present);

  // Every screen checked, by path.
  [[nodiscard]] std::vector<CheckedScreen> Screens() const;

 private:
  FileSystem& files_;
  std::map<std::string, CheckedScreen, std::less<>> screens_;
};

}  // namespace talact
