/*
 * Joins lines into one text and cuts texts back into lines or pieces.
 */
#include "support/text.h"

namespace talact::testing {

std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

std::string TranscriptOf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

std::vector<std::string> TranscriptLines(std::string_view transcript) {
  auto lines = Split(transcript, "\n");
  // "a\nb\n" splits into "a", "b" and an empty piece, which is no line. An empty transcript gives
  // one empty piece and so no lines.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// `separator` must not be empty: it would be found at 0 each time and the loop would not end.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const auto at = text.find(separator);
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + separator.size());
  }
}

std::string TrimRight(std::string_view text) {
  // When the text is all blanks, `npos` + 1 wraps to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

// Matches do not overlap: "aa" is counted twice in "aaaa".
int CountOf(std::string_view text, std::string_view needle) {
  int count = 0;
  for (auto at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

}  // namespace talact::testing
