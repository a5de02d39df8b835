#pragma once
// The language part of a POSIX locale name.
#include <string>
#include <string_view>

namespace engine {

// "ru_RU.UTF-8" -> "ru", "fil_PH" -> "fil", "pt-BR" -> "pt", "de_DE@euro" -> "de";
// "" for "C", "POSIX", an empty name or one that does not start with 2-3 letters.
std::string languageFromLocale(std::string_view locale);
// The language of the environment's message locale: LC_ALL, then LC_MESSAGES, then LANG
// (the first one set and not empty); "" when none names a language.
std::string environmentLanguage();

}  // namespace engine
