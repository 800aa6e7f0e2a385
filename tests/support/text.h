// Texts of files and of console transcripts, put together and taken apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talact::testing {

// The lines of a DOS text file: each ended by CR LF.
std::string CrLf(const std::vector<std::string>& lines);

// The lines of a console transcript: each ended by "\n".
std::string TranscriptOf(const std::vector<std::string>& lines);

// The lines a console transcript holds, without their "\n"; the opposite of `TranscriptOf`.
std::vector<std::string> TranscriptLines(std::string_view transcript);

// `text` cut at every `separator`; the piece after the last one is kept (empty or not).
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// `text` without its trailing blanks, as the console shows a row.
std::string TrimRight(std::string_view text);

// How often `needle` occurs in `text`.
int CountOf(std::string_view text, std::string_view needle);

}  // namespace talact::testing
