/*
 * Turns JSON values and raw text into finite doubles, and doubles into ints that fit a given
 * range. parseNumber does the text work, numberText puts the choice between a JSON number and a
 * JSON text in front of it, and numberOr adds a fallback. On the int side, wholeIntWithin filters
 * out fractions and leaves the range to intWithin.
 */
#include "engine/store/number_text.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<double> parseNumber(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars accepts a leading minus but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  // from_chars never looks at the locale, unlike strtod.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12px" fails the end check; it does
  // accept "inf" and "nan", which the finite check refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<NumberText> numberText(const JsonValue& value) {
  if (value.is_number()) {
    double number = value.get<double>();  // a huge literal (1e400) reads as infinity
    if (!std::isfinite(number)) return std::nullopt;
    return NumberText{value.dump(), number};
  }
  if (!value.is_string()) return std::nullopt;
  const auto& raw = value.get_ref<const std::string&>();
  auto number = parseNumber(raw);
  if (!number) return std::nullopt;
  return NumberText{raw, *number};
}

std::optional<int> intWithin(double value, int min, int max) {
  // The comparisons come before the conversion: an int cannot hold what lies outside.
  if (!(value >= double(min) && value < double(max) + 1)) return std::nullopt;
  // With max 10, 10.9 passes the check above (below 11) and is cut to 10 here.
  return static_cast<int>(std::trunc(value));
}

std::optional<int> wholeIntWithin(double value, int min, int max) {
  // NaN differs from itself and is refused here; an infinity equals its own trunc and falls to the
  // range check.
  if (value != std::trunc(value)) return std::nullopt;
  return intWithin(value, min, max);
}

double numberOr(const JsonValue& value, double fallback) {
  auto number = numberText(value);
  return number ? number->value : fallback;
}

}  // namespace engine
