#include "preview/preview_writer.h"

#include "preview/preview_page.h"

namespace talact {
namespace {

std::string FileOf(const DayChoice& choice, Target target) {
  const WouldBeTarget* written = choice.Written(target);
  return written == nullptr ? "-" : written->Name();
}

}  // namespace

std::string DaysList(const std::vector<PreviewDay>& days) {
  std::string list;
  for (const PreviewDay& day : days) {
    for (const DayChoice& choice : day.choices) {
      list += IsoDate(day.date) + " " + FileOf(choice, Target::kBbs) + " " +
              FileOf(choice, Target::kScr) + "\n";
    }
  }
  return list;
}

void WritePreview(PreviewFolder& folder, const std::vector<PreviewDay>& days,
                  const std::vector<DrawnTarget>& targets) {
  std::vector<std::pair<std::string, std::string>> files;
  files.reserve(targets.size() + 2);
  for (const DrawnTarget& drawn : targets) {
    files.emplace_back(drawn.target.Name(), drawn.target.bytes);
  }
  // The page last: once it is there, so is all it shows.
  files.emplace_back(kPreviewDays, DaysList(days));
  files.emplace_back(kPreviewPage, PreviewPage(days, targets));
  folder.Write(files);
}

}  // namespace talact
