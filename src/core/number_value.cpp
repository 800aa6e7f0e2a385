#include "core/number_value.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/errors.h"

namespace talact {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are saturated here: far beyond the double range, yet safe to add text lengths to.
constexpr long long kExponentCap = 1'000'000'000;

}  // namespace

double NumberValue(std::string_view text) {
  std::size_t at = 0;
  auto more = [&] { return at < text.size(); };
  while (more() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) ++at;

  bool negative = false;
  if (more() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

  std::string digits;  // integer and fraction digits, the point removed
  long long fraction_digits = 0;
  bool any_digit = false;
  while (more() && IsDigit(text[at])) {
    digits += text[at++];
    any_digit = true;
  }
  if (more() && text[at] == '.') {
    ++at;
    while (more() && IsDigit(text[at])) {
      digits += text[at++];
      ++fraction_digits;
      any_digit = true;
    }
  }
  if (!any_digit) return 0.0;

  long long exponent = 0;
  if (more() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    std::size_t after = at + 1;
    bool exponent_negative = false;
    if (after < text.size() && (text[after] == '+' || text[after] == '-')) {
      exponent_negative = text[after++] == '-';
    }
    // A letter without exponent digits ends the number before the letter.
    while (after < text.size() && IsDigit(text[after])) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (text[after] - '0');
      ++after;
    }
    if (exponent_negative) exponent = -exponent;
  }

  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return negative ? -0.0 : 0.0;
  digits.erase(0, first);
  const long long scale = exponent - fraction_digits;
  // Decimal exponent of the leading digit; beyond +-400 the double range is left for sure.
  const long long magnitude = static_cast<long long>(digits.size()) - 1 + scale;
  double value = 0.0;
  constexpr std::size_t kExactDigits = 15;  // any whole number of these is a double exactly
  if (scale == 0 && digits.size() <= kExactDigits) {
    // A whole number, as the setup files hold them: no conversion needed.
    std::int64_t whole = 0;
    for (const char digit : digits) whole = whole * 10 + (digit - '0');
    value = static_cast<double>(whole);
  } else if (magnitude > 400) {
    value = std::numeric_limits<double>::infinity();
  } else if (magnitude >= -400) {
    digits += 'e';
    digits += std::to_string(scale);
    // The program never changes its locale, so strtod reads the point as "." like from_chars
    // would; it spares the program the maths library at start-up.
    errno = 0;
    value = std::strtod(digits.c_str(), nullptr);
    if (errno == ERANGE) value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

std::int16_t RoundToInt16(double value) {
  // Far outside the range (and NaN) is refused before the rounding, which needs |value| < 2^52.
  if (!(std::fabs(value) < 1.0e6)) {
    throw ServiceError(kOverflow, "", "number too large for its field");
  }
  double rounded = std::floor(value);
  const double fraction = value - rounded;  // exact below 2^52
  if (fraction > 0.5 || (fraction == 0.5 && static_cast<std::int64_t>(rounded) % 2 != 0))
    rounded += 1.0;
  if (rounded < -32768.0 || rounded > 32767.0) {
    throw ServiceError(kOverflow, "", "number too large for its field");
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace talact
