/*
 * Makes a uniquely named directory, offers file access by paths relative to it and deletes the
 * tree at the end of the object's life. Writing and reading throw when they fail, while the
 * cleanup ignores errors.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace talact::testing {

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "talact-test-XXXXXX").string();
  // `mkdtemp` replaces the six X's in place, so `pattern` holds the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Takes the errors of the cleanup, because an exception must not leave a destructor.
  std::error_code ignored;
  // Tests may leave read-only directories behind; open them up before removing.
  for (auto it = fs::recursive_directory_iterator(path_, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    // The iterator enters a directory only when it moves on, so one without read permission is
    // opened up just before it is entered.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string TempDir::Path(std::string_view relative) const {
  return relative.empty() ? path_ : path_ + "/" + std::string(relative);
}

void TempDir::Write(std::string_view relative, std::string_view bytes) const {
  const fs::path file = Path(relative);
  // Lets a test write "HOL/TALACT.BBS" without making HOL first.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string TempDir::Read(std::string_view relative) const {
  std::ifstream in(Path(relative), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + Path(relative));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool TempDir::Exists(std::string_view relative) const { return fs::exists(Path(relative)); }

void TempDir::MakeDir(std::string_view relative) const { fs::create_directories(Path(relative)); }

std::string TempDir::List(std::string_view relative) const {
  // The directory gives its names in no fixed order; the set sorts them, so that tests can compare
  // the joined text. An empty directory gives an empty text.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Path(relative))) {
    names.insert(entry.path().filename().string());
  }
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : " ") + name;
  return out;
}

}  // namespace talact::testing
