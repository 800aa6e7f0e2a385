/*
 * Makes each target as bytes with its credit line, draws it and keeps both for the rest of the
 * preview. Add looks in names_ first and reads and draws only for a target and screen not met
 * before, while drawn_ holds one entry for each name. Find searches drawn_ by name, and
 * WarnFindings reports what the drawings found.
 */
#include "preview/drawn_targets.h"

#include <algorithm>
#include <array>

#include "swap/credit_rewrite.h"

namespace talact {
namespace {

std::string ReadAll(FileSystem& files, const std::string& path) {
  const auto input = files.OpenRead(path);
  std::string bytes;
  std::array<char, std::size_t{64} * 1024> buffer;
  // A read of zero bytes ends the loop, so an empty file gives an empty string.
  while (const std::size_t got = input->Read(buffer.data(), buffer.size())) {
    bytes.append(buffer.data(), got);
  }
  return bytes;
}

Drawing DrawTarget(const WouldBeTarget& target) {
  const ScreenKind kind = target.target == Target::kScr ? ScreenKind::kAnsi : ScreenKind::kAtCodes;
  Drawing drawing = DrawScreen(target.bytes, kind);
  // What the credit line gives every target of its kind, found where the line stands.
  for (const DrawingFinding& credit : DrawScreen(Traits(target.target).credit, kind).findings) {
    // One equal finding goes for each of the credit line's; the rest are the screen's own and
    // stay.
    const auto found = std::find(drawing.findings.begin(), drawing.findings.end(), credit);
    if (found != drawing.findings.end()) drawing.findings.erase(found);
  }
  return drawing;
}

}  // namespace

std::string WouldBeTarget::Name() const {
  return screen_path.substr(screen_path.find_last_of('/') + 1);
}

std::string PreviewTargets::Add(Target target, const std::string& screen_path) {
  auto key = std::make_pair(target, screen_path);
  if (const auto known = names_.find(key); known != names_.end()) return known->second;
  WouldBeTarget made{target, screen_path,
                     RewriteWithCredit(ReadAll(files_, screen_path), Traits(target).credit)};
  std::string name = made.bytes.empty() ? std::string(kEmptyTarget) : made.Name();
  // The first of a name stands for all: one screen directory gives each name one screen.
  if (!made.bytes.empty() && Find(name) == nullptr) {
    Drawing drawing = DrawTarget(made);
    // This may move the vector's storage, so a pointer from Find holds only until the next Add.
    drawn_.push_back({std::move(made), std::move(drawing)});
  }
  // Reached only after a read that succeeded, so a screen that failed is tried again at the next
  // call.
  names_.emplace(std::move(key), name);
  return name;
}

const DrawnTarget* PreviewTargets::Find(std::string_view name) const {
  const auto found = std::find_if(drawn_.begin(), drawn_.end(),
                                  [name](const DrawnTarget& d) { return d.target.Name() == name; });
  return found == drawn_.end() ? nullptr : &*found;
}

void WarnFindings(ErrorTrap& trap, const std::vector<DrawnTarget>& targets) {
  for (const DrawnTarget& drawn : targets) {
    for (const DrawingFinding& finding : drawn.drawing.findings) {
      trap.Warn(0, drawn.target.screen_path, DescribeFinding(finding));
    }
  }
}

}  // namespace talact
