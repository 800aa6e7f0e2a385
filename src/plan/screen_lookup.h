// The screens of the screen directory by name, for a run that asks for many: each name is probed
// once, and one that no entry of the directory matches in any letter case is known absent from a
// single reading of the directory, without a look of its own.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/file_probe.h"
#include "run/run_context.h"

namespace talact {

class ScreenLookup {
 public:
  explicit ScreenLookup(RunContext& run) : run_(run) {}

  // What `FileProbe` gives for the screen directory followed by `screen`; its errors pass through.
  ProbedFile Probe(std::string_view screen);
  // Whether the screen at host path `path` was found present.
  [[nodiscard]] bool Present(const std::string& path) const;

 private:
  // The screen directory's host path and its entries upper-cased, read at the first probe;
  // nothing when it cannot be listed, and every name is then probed.
  struct Listing {
    std::string directory;
    std::set<std::string, std::less<>> names;
  };
  const std::optional<Listing>& Listed();

  RunContext& run_;
  std::optional<std::optional<Listing>> listing_;
  std::map<std::string, ProbedFile, std::less<>> probed_;
  std::map<std::string, bool, std::less<>> present_;  // by host path
};

}  // namespace talact
