#pragma once
// Numbers that data files hold as text ("381.5", "-0.5"), read the same whatever the
// process locale, with the raw text kept beside the value.
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/json_value.h"

namespace engine {

struct NumberText {
  std::string raw;  // as written in the file ("167.50003051758")
  double value = 0;
};

// The whole text as a decimal number (surrounding spaces and a leading '+' allowed).
std::optional<double> parseNumber(std::string_view text);
// A finite JSON number, or a JSON text holding one; nothing for anything else.
std::optional<NumberText> numberText(const JsonValue& value);
// `value` cut towards zero, when that lies within [min, max]; nothing otherwise (NaN and
// infinities included). The range is checked before converting, so no number read from a
// file reaches an int that cannot hold it.
std::optional<int> intWithin(double value, int min, int max);
// The same for a whole number only (no fraction).
std::optional<int> wholeIntWithin(double value, int min, int max);
// The number in `value`, or `fallback` when it holds none.
double numberOr(const JsonValue& value, double fallback);

}  // namespace engine
