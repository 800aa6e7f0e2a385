/*
 * Turns the days and their targets into named files and hands them to the folder as one list, so
 * the page and day list are complete before the folder is touched.
 */
#include "preview/preview_writer.h"

#include "plan/plan_words.h"

namespace talact {

std::string DaysList(const std::vector<PreviewDay>& days) {
  std::string list;
  for (const PreviewDay& day : days) {
    for (const DayChoice& choice : day.choices) {
      // EarlierPreview reads this form back to recognise a preview, so both must change together.
      // A day with two choices gives two lines of the same date.
      list += DateText(day.date) + " " + choice.files[Target::kBbs] + " " +
              choice.files[Target::kScr] + "\n";
    }
  }
  return list;
}

void WritePreview(PreviewFolder& folder, const PreviewContents& preview) {
  std::vector<std::pair<std::string, std::string>> files;
  files.reserve(preview.targets.drawn().size() + 2);
  for (const DrawnTarget& drawn : preview.targets.drawn()) {
    files.emplace_back(drawn.target.Name(), drawn.target.bytes);
  }
  // The page last: once it is there, so is all it shows.
  files.emplace_back(kPreviewDays, DaysList(preview.days));
  files.emplace_back(kPreviewPage, PreviewPage(preview));
  folder.Write(files);
}

}  // namespace talact
