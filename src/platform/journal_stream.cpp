/*
 * Decides whether descriptor 2 is the journal by comparing its device and inode with the pair the
 * environment names, and gives the syslog prefix for a severity.
 */
#include "platform/journal_stream.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace talact {
namespace {

// The whole of `text` as a decimal number.
bool ReadNumber(std::string_view text, std::uint64_t& value) {
  // Empty text, a sign or a value past 64 bits is an error; "12x" parses but stops short of the
  // end, so it is refused below.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool NamesStream(std::string_view journal_stream, std::uint64_t device, std::uint64_t inode) {
  const auto colon = journal_stream.find(':');
  if (colon == std::string_view::npos) return false;
  std::uint64_t named_device = 0;
  std::uint64_t named_inode = 0;
  return ReadNumber(journal_stream.substr(0, colon), named_device) &&
         ReadNumber(journal_stream.substr(colon + 1), named_inode) && named_device == device &&
         named_inode == inode;
}

bool StandardErrorIsJournal() {
  const char* named = std::getenv("JOURNAL_STREAM");
  if (named == nullptr) return false;
  struct stat st {};
  // Child processes inherit the variable even when their standard error is redirected, so the
  // descriptor itself has to match.
  if (::fstat(2, &st) != 0) return false;
  return NamesStream(named, st.st_dev, st.st_ino);
}

std::string_view JournalPriority(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "<3>";  // LOG_ERR
    case Severity::kWarning:
      return "<4>";  // LOG_WARNING
    case Severity::kNotice:
      break;
  }
  return "<5>";  // LOG_NOTICE
}

}  // namespace talact
