#pragma once
// The typed value of stored settings and data units: text, true/false, numbers and
// tables (objects keep their file order).
#include <nlohmann/json.hpp>

namespace engine {

using JsonValue = nlohmann::ordered_json;

}  // namespace engine
