#pragma once
// The typed value of stored settings and data units: text, true/false, numbers and
// tables (objects keep their file order).
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using JsonValue = nlohmann::ordered_json;

// Parses text from a file or a database without throwing: malformed JSON, or nesting
// deeper than `maxDepth`, answers a discarded value (`is_discarded()`).
inline JsonValue parseUntrustedJson(std::string_view text, int maxDepth) {
  bool tooDeep = false;
  auto limitDepth = [&](int depth, JsonValue::parse_event_t, JsonValue&) {
    if (depth > maxDepth) tooDeep = true;
    return !tooDeep;
  };
  JsonValue value = JsonValue::parse(text.begin(), text.end(), limitDepth, false);
  return tooDeep ? JsonValue(JsonValue::value_t::discarded) : value;
}

}  // namespace engine
