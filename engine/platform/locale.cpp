/*
 * Extracts a lower-case language code from a locale name, given directly or taken from the
 * environment.
 */
#include "engine/platform/locale.h"

#include <cstdlib>

namespace engine {

std::string languageFromLocale(std::string_view locale) {
  size_t end = locale.find_first_of("_-.@");
  std::string_view head = locale.substr(0, end);
  if (head.size() < 2 || head.size() > 3) return "";
  std::string code;
  for (char c : head) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return "";
    code += c;
  }
  return code;
}

std::string environmentLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides, even if it names no language: LC_ALL=C gives ""
    // whatever LANG says.
    if (value && *value) return languageFromLocale(value);
  }
  return "";
}

}  // namespace engine
