#include "plan/screen_lookup.h"

#include <climits>

#include "core/text_case.h"

namespace talact {
namespace {

// A single name of the directory itself, which the host path of the directory and the name
// make whole: no separator, no drive, nothing a name on disk cannot be.
bool PlainName(std::string_view name) {
  constexpr std::size_t kLongestName = 255;
  return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
         name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

}  // namespace

const std::optional<ScreenLookup::Listing>& ScreenLookup::Listed() {
  if (!listing_) {
    listing_.emplace();
    std::string directory = run_.files.Resolve(run_.state.Settings.ScreenDir);
    if (!directory.empty() && directory.back() == '/') {
      if (const auto names = run_.files.Names(directory)) {
        Listing listing{std::move(directory), {}};
        for (const std::string& name : *names) listing.names.insert(UpperCase(name));
        *listing_ = std::move(listing);
      }
    }
  }
  return *listing_;
}

ProbedFile ScreenLookup::Probe(std::string_view screen) {
  if (const auto found = probed_.find(screen); found != probed_.end()) return found->second;
  ProbedFile probed;
  const std::optional<Listing>& listing = Listed();
  if (listing && PlainName(screen) && !listing->names.contains(UpperCase(screen))) {
    // As the probe would find it: the name as given in the directory, not there.
    probed.path = listing->directory + std::string(screen);
  } else {
    probed = FileProbe(run_, run_.state.Settings.ScreenDir + std::string(screen));
  }
  present_[probed.path] = probed.present;
  return probed_.emplace(std::string(screen), std::move(probed)).first->second;
}

bool ScreenLookup::Present(const std::string& path) const {
  const auto found = present_.find(path);
  return found != present_.end() && found->second;
}

}  // namespace talact
