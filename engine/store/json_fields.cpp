/*
 * Looks a key up in a JSON table and checks its type before handing anything out. The text, list
 * and table readers share one exact type check, while numbers take their own path because they may
 * be stored in several forms. Lists and tables come back as pointers into the caller's table, so
 * they are valid only while that table lives unchanged.
 */
#include "engine/store/json_fields.h"

#include "engine/core/log.h"
#include "engine/store/number_text.h"

namespace engine {
namespace {

const JsonValue* field(const JsonValue& table, std::string_view key) {
  if (!table.is_object()) return nullptr;
  auto it = table.find(key);
  return it == table.end() ? nullptr : &*it;
}

void wrongKind(std::string_view origin, std::string_view key, std::string_view wanted, const JsonValue& found) {
  logLine("data: " + std::string(origin) + ": " + quoted(key) + " is " + found.type_name() + ", not " +
          std::string(wanted) + "; using the default");
}

// Null covers both a missing key and a wrong type, but just the second is logged. An explicit JSON
// null counts as a wrong type here.
const JsonValue* ofKind(const JsonValue& table, std::string_view key, JsonValue::value_t kind, std::string_view wanted,
                        std::string_view origin) {
  const JsonValue* f = field(table, key);
  if (!f) return nullptr;
  if (f->type() == kind) return f;
  wrongKind(origin, key, wanted, *f);
  return nullptr;
}

}  // namespace

std::string textField(const JsonValue& table, std::string_view key, std::string_view fallback, std::string_view origin) {
  const JsonValue* f = ofKind(table, key, JsonValue::value_t::string, "a text", origin);
  return f ? f->get<std::string>() : std::string(fallback);
}

double numberField(const JsonValue& table, std::string_view key, double fallback, std::string_view origin) {
  const JsonValue* f = field(table, key);
  if (!f) return fallback;
  // The conversion decides, not the stored type, so the text "137" yields 137.
  if (auto n = numberText(*f)) return n->value;
  wrongKind(origin, key, "a number", *f);
  return fallback;
}

const JsonValue* listField(const JsonValue& table, std::string_view key, std::string_view origin) {
  return ofKind(table, key, JsonValue::value_t::array, "a list", origin);
}

const JsonValue* tableField(const JsonValue& table, std::string_view key, std::string_view origin) {
  return ofKind(table, key, JsonValue::value_t::object, "a table", origin);
}

}  // namespace engine
