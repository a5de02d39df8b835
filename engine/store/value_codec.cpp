#include "engine/store/value_codec.h"

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr int kMaxDepth = 64;
}

std::string encodeValue(const JsonValue& value) {
  // Invalid UTF-8 in a text is replaced rather than refused: a save never fails on it.
  return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::optional<JsonValue> decodeValue(std::string_view text, std::string_view key) {
  JsonValue value = parseUntrustedJson(text, kMaxDepth);
  if (value.is_discarded() || value.is_null()) {
    logLine("preferences: the stored value of " + quoted(key) + " is unreadable; reading it as unset");
    return std::nullopt;
  }
  return value;
}

}  // namespace engine
