// The baked language data: language list, alphabets, spoken names and cheers.
#include "engine/store/plist.h"
#include "game/letters/letter_table.h"
#include "game/services/globals.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/decoded_sound.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSpeech = fs::path(QUORVEL_DEFAULT_RESOURCES) / "Assets/Quorvel/sounds/Speech";

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Key and value texts in file order; every key must have its value element.
Pairs readPairs(const fs::path& path) {
  auto list = engine::readPropertyList(path);
  if (!list) return {};
  EXPECT_EQ(list->texts.size() % 2, 0u) << path << " has a key without a value";
  return list->pairs();
}

Pairs languages() { return readPairs(kSpeech / "languages.plist"); }

using SpeechClips = testsupport::MixerTest;

// Seconds of a clip as the game's mixer decodes it; nothing when it does not load.
std::optional<double> decodedSeconds(const fs::path& path) {
  auto decoded = testsupport::MixerTest::decode(path);
  if (!decoded) return std::nullopt;
  return decoded->seconds();
}

TEST(SpeechData, LanguageListUsesTheLocaleNamesAndHasAFolderPerName) {
  // English name → display name as the device-locale table writes them (Malay in latin script).
  const std::map<std::string, std::string> locale = {
      {"English", "English"},       {"Afrikaans", "Afrikaans"},  {"Danish", "Dansk"},
      {"Dutch", "Nederlands"},      {"Filipino", "Filipino"},    {"Finnish", "Suomi"},
      {"French", "Français"},       {"German", "Deutsch"},       {"Indonesian", "Bahasa Indonesia"},
      {"Italian", "Italiano"},      {"Macedonian", "Македонски"}, {"Malay", "Bahasa Melayu"},
      {"Norwegian", "Norsk"},       {"Polish", "Polski"},        {"Portuguese", "Português"},
      {"Russian", "Русский"},       {"Serbian", "Српски"},       {"Spanish", "Español"},
      {"Turkish", "Türk"},          {"Ukrainian", "Український"}, {"Vietnamese", "Việtnam"}};
  auto list = languages();
  ASSERT_EQ(list.size(), locale.size());
  EXPECT_EQ(list.front().first, "English");
  for (const auto& [name, display] : list) {
    ASSERT_TRUE(locale.count(name)) << name;
    EXPECT_EQ(display, locale.at(name)) << name;
    EXPECT_TRUE(fs::is_directory(kSpeech / name)) << name;
  }
}

TEST(SpeechData, EveryAlphabetLetterIsAKeyOfItsLanguagesTableAndAllIdsAreReached) {
  std::set<std::string> reached;
  for (const auto& [language, display] : languages()) {
    auto alphabet = readPairs(kSpeech / language / "data.plist");
    ASSERT_FALSE(alphabet.empty()) << language;
    auto table = game::selectLetterTable(language);
    for (size_t i = 0; i < alphabet.size(); ++i) {
      const auto& [position, letter] = alphabet[i];
      EXPECT_EQ(position, std::to_string(i + 1)) << language;
      auto id = game::letterIdFor(table, letter);
      ASSERT_FALSE(id.empty()) << language << " letter " << letter;
      reached.insert((table.data() == game::cyrillicLetters().data() ? "cyr:" : "lat:") + std::string(id));
    }
  }
  EXPECT_EQ(reached.size(), game::latinLetters().size() + game::cyrillicLetters().size());
}

TEST_F(SpeechClips, EveryLetterNameDecodesAndLastsAFractionOfASecondToTwoAndAHalf) {
  int checked = 0;
  for (const auto& [language, display] : languages()) {
    auto alphabet = readPairs(kSpeech / language / "data.plist");
    ASSERT_FALSE(alphabet.empty()) << language;
    for (const auto& [position, letter] : alphabet) {
      auto path = kSpeech / language / (position + ".mp3");
      EXPECT_EQ(testsupport::mpegHeaderProblem(path), "") << path;
      auto seconds = decodedSeconds(path);
      ASSERT_TRUE(seconds) << path << ": " << Mix_GetError();
      EXPECT_GE(*seconds, 0.2) << path;
      EXPECT_LE(*seconds, 2.5) << path;
      ++checked;
    }
  }
  EXPECT_GT(checked, 500);
}

TEST_F(SpeechClips, EveryCheerIsListedDecodesAndFitsItsMouthSequence) {
  const std::map<std::string, int> sequenceMs = {
      {"cheer1", 1100}, {"cheer2", 1200},  {"cheer3", 988},   {"cheer4", 1337},  {"cheer5", 1572},
      {"cheer6", 1500}, {"cheer7", 1100},  {"cheer8", 1100},  {"cheer9", 1100},  {"cheer10", 1200},
      {"cheer11", 1200}, {"cheer12", 900}, {"cheer13", 1100}, {"cheer14", 2000}, {"cheer15", 1400}};
  for (const auto& [language, display] : languages()) {
    auto cheers = readPairs(kSpeech / language / "cheer" / "data.plist");
    ASSERT_FALSE(cheers.empty()) << language;
    for (const auto& [name, phrase] : cheers) {
      ASSERT_TRUE(sequenceMs.count(name)) << language << " cheer " << name;
      EXPECT_FALSE(phrase.empty()) << language << " " << name;
      auto path = kSpeech / language / "cheer" / (name + ".mp3");
      auto seconds = decodedSeconds(path);
      ASSERT_TRUE(seconds) << path << ": " << Mix_GetError();
      EXPECT_NEAR(*seconds, sequenceMs.at(name) / 1000.0, 0.15 * sequenceMs.at(name) / 1000.0) << path;
    }
  }
}

// What espeak-ng made of each letter, as the speech bake recorded it: language, letter
// → phonemes.
std::map<std::pair<std::string, std::string>, std::string> spokenLetters() {
  std::map<std::pair<std::string, std::string>, std::string> spoken;
  std::ifstream table(fs::path(QUORVEL_DEFAULT_RESOURCES) / ".." / "review" / "speech-phonemes.tsv");
  EXPECT_TRUE(table) << "the speech bake writes review/speech-phonemes.tsv";
  for (std::string line; std::getline(table, line);) {
    std::istringstream row(line);
    std::string language, letter, phonemes;
    std::getline(row, language, '\t');
    std::getline(row, letter, '\t');
    std::getline(row, phonemes);
    spoken[{language, letter}] = phonemes;
  }
  return spoken;
}

// The overridden rows must read as letter names, not as words or as "N tilde".
TEST(SpeechData, OverriddenLettersAreReadAsTheirNames) {
  auto spoken = spokenLetters();
  const struct {
    const char* language;
    const char* letter;
    const char* phonemes;
  } cases[] = {
      {"Spanish", "Y", "J^'e"},              // "ye", not the word "i"
      {"Dutch", "Y", "_|,Ipsil'On"},         // "ypsilon", not "ei"
      {"Filipino", "Ñ", "'Enj'Eh"},          // "enye", not "N tilde"
      {"Filipino", "Ng", "'En dZ'i:"},       // one name for the two-letter key
      {"Ukrainian", "ь-", "m;'jak;Ijzn'Ak"},  // the hyphen is not read
      {"Ukrainian", "Г", "h'e"},             // not the "ge" of Ґ
      {"Polish", "W", "v'u"},                // "wu", like the other traditional names
      {"Turkish", "I", "'@"},                // dotless ı: never case-folded
      {"Turkish", "İ", "'i"},
      {"English", "A", "'eI"},
  };
  for (const auto& c : cases) {
    auto it = spoken.find({c.language, c.letter});
    ASSERT_NE(it, spoken.end()) << c.language << " " << c.letter;
    EXPECT_EQ(it->second, c.phonemes) << c.language << " " << c.letter;
  }
}

// A child tells letters apart by their names: no two letters of a language may sound
// alike. espeak-ng's Ukrainian voice has one vowel for И and І, the only pair let through.
TEST(SpeechData, NoTwoLettersOfALanguageAreReadAlike) {
  std::map<std::pair<std::string, std::string>, std::string> letterBySound;
  for (const auto& [key, phonemes] : spokenLetters()) {
    const auto& [language, letter] = key;
    auto [it, fresh] = letterBySound.emplace(std::pair{language, phonemes}, letter);
    bool allowed = language == "Ukrainian" && std::set<std::string>{it->second, letter} ==
                                                   std::set<std::string>{"И", "І"};
    EXPECT_TRUE(fresh || allowed) << language << ": " << it->second << " and " << letter << " both read "
                                  << phonemes;
  }
  EXPECT_GT(letterBySound.size(), 500u);
}

}  // namespace
