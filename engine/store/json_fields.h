#pragma once
// Fields of a data unit read by their type, never throwing (nlohmann's `value()` throws on
// a field of another type). A field of the wrong type logs one line naming the unit and
// the field, and the reader takes its default; a missing field takes it quietly.
#include <string>
#include <string_view>

#include "engine/store/json_value.h"

namespace engine {

std::string textField(const JsonValue& table, std::string_view key, std::string_view fallback, std::string_view origin);
// A finite number, or a number held as text ("137", as the theme's files write them).
double numberField(const JsonValue& table, std::string_view key, double fallback, std::string_view origin);
// The list or table under `key`; null when it is missing or (with one line) of another kind.
const JsonValue* listField(const JsonValue& table, std::string_view key, std::string_view origin);
const JsonValue* tableField(const JsonValue& table, std::string_view key, std::string_view origin);

}  // namespace engine
