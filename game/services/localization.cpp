/*
 * Turns the property lists under the speech folder into lookups for the rest of the game. Loading
 * a language replaces the whole alphabet and fills two maps from the same pairs, one for each
 * direction, which the getters then search. The language list is separate state: it is read on
 * first demand, kept from then on, and untouched when the alphabet is disposed. Texts used as
 * folder or file names go through the plain-name check first.
 */
#include "game/services/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/store/plist.h"
#include "game/services/settings.h"
#include "game/services/theme_paths.h"

namespace game {

Localization::Localization(std::filesystem::path resources) : resources_(std::move(resources)) {}

std::filesystem::path Localization::speech() const {
  return (resources_.empty() ? engine::resourceDir() : resources_) / speechRoot();
}

void Localization::construct(std::string_view language) {
  // Clearing comes first, so each early return below leaves an empty alphabet instead of the
  // previous language's letters.
  dispose();
  if (!isPlainFileName(language)) {
    engine::logLine("localization: " + engine::quoted(language) + " is no language folder; the alphabet is empty");
    return;
  }
  auto list = engine::readPropertyList(speech() / std::string(language) / "data.plist");
  if (!list) return;  // the reader said why
  for (auto& [key, value] : list->pairs()) {
    if (!isPlainFileName(key)) {  // a position is also a speech file's stem
      engine::logLine("localization: position " + engine::quoted(key) + " of " + std::string(language) + " cannot name a file; left out");
      continue;
    }
    letterByOrdinal_[key] = value;
    // Counts accepted pairs, not distinct letters: one letter at positions 1 and 5 adds 2 here but
    // leaves a single entry in ordinalByLetter_.
    ++alphabetCount_;
    ordinalByLetter_[value] = key;  // a letter listed twice keeps its later position
  }
}

std::optional<std::string> Localization::get(std::string_view key) const {
  auto it = letterByOrdinal_.find(key);
  if (it == letterByOrdinal_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Localization::get_rev(std::string_view letter) const {
  auto it = ordinalByLetter_.find(letter);
  if (it == ordinalByLetter_.end()) return std::nullopt;
  return it->second;
}

const std::vector<LanguageEntry>& Localization::the_lang_list() {
  if (!languages_) {
    // The empty list is set before reading, so a missing or broken file is remembered as no
    // languages and not read again.
    languages_.emplace();
    if (auto list = engine::readPropertyList(speech() / "languages.plist"))
      for (auto& [key, value] : list->pairs()) {
        if (isPlainFileName(key))
          languages_->push_back({key, value});
        else
          engine::logLine("localization: language " + engine::quoted(key) + " in languages.plist cannot name a folder; left out");
      }
  }
  return *languages_;
}

std::optional<LanguageEntry> Localization::entryFor(std::string_view name) {
  for (const auto& e : the_lang_list())
    if (e.name == name) return e;
  return std::nullopt;
}

void Localization::dispose() {
  letterByOrdinal_.clear();
  ordinalByLetter_.clear();
  alphabetCount_ = 0;
}

bool isPlainFileName(std::string_view name) { return engine::isPlainFileName(name); }

std::optional<std::vector<std::string>> readCheerNames(const std::filesystem::path& base, std::string_view langPath) {
  // langPath is joined as plain text and must bring its own separator: "French/" gives
  // French/cheer/data.plist, "French" would give Frenchcheer/data.plist.
  auto file = engine::safeJoin(base, std::string(langPath) + "cheer/data.plist");
  if (!file) return std::nullopt;
  if (!engine::fileExists(*file)) {
    engine::logLine("localization: no cheer list " + file->string() + "; cheering plays only the applause");
    return std::nullopt;
  }
  auto list = engine::readPropertyList(*file);
  if (!list) return std::nullopt;
  std::vector<std::string> names;
  // A readable list without a usable key gives an empty vector, which a caller can tell from
  // nothing.
  for (auto& key : list->keys()) {
    if (isPlainFileName(key))
      names.push_back(key);
    else
      engine::logLine("localization: cheer " + engine::quoted(key) + " in " + file->string() + " cannot name a file; left out");
  }
  return names;
}

}  // namespace game
