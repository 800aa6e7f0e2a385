/*
 * Answers keyboard, printer, random and environment calls from values a test sets beforehand,
 * counting as it goes.
 */
#include "support/fakes.h"

#include <cmath>

#include "core/errors.h"

namespace talact::testing {

bool FakeKeyboard::WaitKey() {
  ++waits;
  if (keys_ == 0) return false;
  --keys_;
  return true;
}

std::optional<std::string> FakeKeyboard::ReadLine() {
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

void FakePrinter::Open() {
  if (fail_open) throw ServiceError(*fail_open, "LPT1", "printer not ready");
  open = true;
}

void FakePrinter::Write(std::string_view bytes) {
  // Counted before the lookup, so a failed write uses up its number but leaves nothing on `paper`.
  ++writes;
  if (const auto it = fail_writes.find(writes); it != fail_writes.end()) {
    throw ServiceError(it->second, "LPT1", "printer fault");
  }
  paper.append(bytes);
}

std::uint64_t FakeRandom::Draw() {
  ++draws;
  // Puts the fraction in the top 53 bits: 0.5 becomes 2^52, then 2^63. A fraction of 1 would
  // overflow to 0.
  return static_cast<std::uint64_t>(std::ldexp(fraction, 53)) << 11;
}

std::optional<std::string> FakeEnvironment::Get(std::string_view name) const {
  const auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

}  // namespace talact::testing
