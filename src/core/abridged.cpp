/*
 * Shortens long texts to 243 bytes; anything up to that length is returned unchanged.
 */
#include "core/abridged.h"

namespace talact {

std::string Abridged(std::string_view text) {
  constexpr std::size_t kKept = 120;
  if (text.size() <= 2 * kKept + 3) return std::string(text);
  return std::string(text.substr(0, kKept)) + "..." + std::string(text.substr(text.size() - kKept));
}

}  // namespace talact
