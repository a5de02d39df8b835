#pragma once
// How a preference value is kept in the database: its JSON text. The decoder meets
// whatever the file holds, so it refuses anything but a well-formed, not too deep value.
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/json_value.h"

namespace engine {

std::string encodeValue(const JsonValue& value);
// The value, or nothing (with one console line naming `key`) for malformed text, a null,
// or nesting deeper than 64 levels.
std::optional<JsonValue> decodeValue(std::string_view text, std::string_view key = "");

}  // namespace engine
