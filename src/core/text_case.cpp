/*
 * Folds a copy byte by byte, so the length never changes.
 */
#include "core/text_case.h"

#include <algorithm>

namespace talact {

std::string UpperCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperCaseOf);
  return out;
}

}  // namespace talact
