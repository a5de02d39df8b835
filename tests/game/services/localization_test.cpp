// Language data: the alphabets and the language list, generated and malformed, and the
// cheer lists and language packs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "game/letters/letter_table.h"
#include "game/services/download_manager.h"
#include "game/services/globals.h"
#include "game/services/localization.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
// Checks Localization and the functions beside it against two sorts of data: the generated
// resource tree and small hand-made fixture folders, some sound and some broken. A Localization is
// given a root folder; construct loads one language's alphabet, after which get turns a position
// written as text into its letter and get_rev turns the letter back. The language list and the
// cheer lists are read separately from the alphabet. Expected failures are counted in log lines
// through a LogCapture, which has to exist before the call it watches. The download test changes
// the user folders' root for the whole process and puts it back at its end.
const fs::path kFixtures = fs::path(QUORVEL_TEST_FIXTURES) / "shell";
const fs::path kSpeech = "Assets/Quorvel/sounds/Speech";

// Each row probes both ends of an alphabet and one place in the middle where it leaves the plain
// Latin or Russian order. In Spanish, Ñ follows the fourteen letters A to N and so stands at 15;
// in Danish, Æ comes right after the 26 Latin letters, at 27.
TEST(Localization, GeneratedAlphabetsHaveTheirLettersAndAllMapToPuzzles) {
  game::Localization loc(QUORVEL_RESOURCES_DIR);
  struct Case {
    const char* language;
    int count;
    const char *first, *last, *position, *letter;
  } cases[] = {
      {"English", 26, "A", "Z", "14", "N"},  {"Spanish", 27, "A", "Z", "15", "Ñ"},
      {"Russian", 33, "А", "Я", "7", "Ё"},   {"Ukrainian", 33, "А", "Я", "5", "Ґ"},
      {"German", 29, "A", "Ü", "27", "Ä"},   {"Polish", 32, "A", "Ż", "2", "Ą"},
      {"Serbian", 30, "А", "Ш", "6", "Ђ"},   {"Macedonian", 31, "А", "Ш", "6", "Ѓ"},
      {"Filipino", 28, "A", "Z", "16", "Ng"}, {"Danish", 29, "A", "Å", "27", "Æ"},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.language);
    loc.construct(c.language);
    EXPECT_EQ(loc.get_alphabet_count(), c.count);
    EXPECT_EQ(loc.get("1"), c.first);
    EXPECT_EQ(loc.get(std::to_string(c.count)), c.last);
    EXPECT_EQ(loc.get(c.position), c.letter);
    EXPECT_EQ(loc.get_rev(c.letter), c.position);
    EXPECT_EQ(loc.get_rev(c.first), "1");
    // One past the last letter must be empty and not wrap round: English has 26, so "27" gives
    // nothing.
    EXPECT_EQ(loc.get(std::to_string(c.count + 1)), std::nullopt);
  }
  // Every letter of every listed language has a puzzle in the table its language selects.
  ASSERT_GE(loc.the_lang_list().size(), 20u);
  // The loop walks the list by reference while construct loads one language after another, so
  // loading an alphabet must leave the list in place.
  for (const auto& entry : loc.the_lang_list()) {
    loc.construct(entry.name);
    EXPECT_GT(loc.get_alphabet_count(), 20) << entry.name;
    auto table = game::selectLetterTable(entry.name);
    for (int i = 1; i <= loc.get_alphabet_count(); ++i) {
      auto letter = loc.get(std::to_string(i));
      // Stops the test here, since the next two checks dereference the letter.
      ASSERT_TRUE(letter) << entry.name << " " << i;
      EXPECT_FALSE(game::letterIdFor(table, *letter).empty()) << entry.name << " has no puzzle for " << *letter;
      // Recordings are named by position and not by letter, so a change in an alphabet's order
      // also changes which sound belongs to a letter.
      EXPECT_TRUE(fs::exists(fs::path(QUORVEL_RESOURCES_DIR) / kSpeech / entry.name / (std::to_string(i) + ".mp3")));
    }
  }
}

TEST(Localization, ASwitchLeavesNothingOfThePreviousLanguage) {
  game::Localization loc(kFixtures / "speech");
  loc.construct("English");
  EXPECT_EQ(loc.get_alphabet_count(), 4);
  EXPECT_EQ(loc.get_rev("B"), "4");  // a letter listed twice keeps its later position
  EXPECT_EQ(loc.get("3"), "Ng");
  loc.construct("Russian");
  EXPECT_EQ(loc.get_alphabet_count(), 2);
  EXPECT_EQ(loc.get("1"), "А");
  EXPECT_EQ(loc.get("3"), std::nullopt);
  // This is the Latin A of the English list. The Russian list begins with the Cyrillic letter that
  // looks the same, so finding this one would mean the old reverse table was kept.
  EXPECT_EQ(loc.get_rev("A"), std::nullopt);
}

// The three rows are a language without a list, a list that can't be parsed and a name that steps
// out of its folder. Each ends as an empty alphabet, and the caller sees no exception.
TEST(Localization, MissingOrMalformedListsGiveEmptyDataWithOneLineEach) {
  struct Case {
    fs::path root;
    const char* language;
  } cases[] = {{kFixtures / "speech", "French"}, {kFixtures / "broken", "English"}, {kFixtures / "speech", "../speech"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.language);
    game::Localization loc(c.root);
    // Made anew for each row, so the count of one line belongs to that row's construct call alone.
    engine::LogCapture log;
    loc.construct(c.language);
    EXPECT_EQ(loc.get_alphabet_count(), 0);
    EXPECT_EQ(loc.get("1"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 1u);
  }
  game::Localization broken(kFixtures / "broken");
  engine::LogCapture log;
  EXPECT_TRUE(broken.the_lang_list().empty());
  EXPECT_TRUE(game::Localization(kFixtures / "none").the_lang_list().empty());
  // One line for the malformed list and one for the missing one.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(Localization, TheLanguageListIsReadOnceInFileOrderAndKeepsOnlyFolderNames) {
  testsupport::ScratchDir dir;
  fs::create_directories(dir / kSpeech.string());
  // Works on a copy because the test deletes the list further down.
  fs::copy_file(kFixtures / "speech" / kSpeech / "languages.plist", dir / (kSpeech / "languages.plist").string());
  game::Localization loc(dir.path());
  engine::LogCapture log;
  const auto& list = loc.the_lang_list();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "English");
  EXPECT_EQ(list[1].name, "Russian");
  EXPECT_EQ(list[1].value, "Русский");
  EXPECT_EQ(list[2].value, "Français");
  EXPECT_EQ(log.lines().size(), 1u);  // "../English" is left out
  fs::remove(dir / (kSpeech / "languages.plist").string());
  // With the file gone, a second read could only come back empty. The same address and the same
  // three entries show that the first result is kept, and that references to it stay good.
  EXPECT_EQ(&loc.the_lang_list(), &list);
  EXPECT_EQ(loc.the_lang_list().size(), 3u);
  EXPECT_EQ(loc.entryFor("Russian")->value, "Русский");
  // An entry left out of the list can't be reached by asking for its name either.
  EXPECT_FALSE(loc.entryFor("../English"));
}

TEST(Localization, CheerListsInFileOrderOrNothing) {
  const fs::path base = kFixtures / "speech";
  engine::LogCapture log;
  auto english = game::readCheerNames(base, "Assets/Quorvel/sounds/Speech/English/");
  ASSERT_TRUE(english);
  EXPECT_EQ(*english, (std::vector<std::string>{"cheer2", "cheer1"}));  // the unsafe name left out
  EXPECT_EQ(log.lines().size(), 1u);
  log.clear();
  EXPECT_FALSE(game::readCheerNames(base, "Assets/Quorvel/sounds/Speech/Russian/"));  // malformed
  EXPECT_FALSE(game::readCheerNames(base, "Assets/Quorvel/sounds/Speech/French/"));   // missing
  // A folder that climbs out of the base gives nothing and one line, just like the malformed and
  // the missing list.
  EXPECT_FALSE(game::readCheerNames(base, "../"));
  EXPECT_EQ(log.lines().size(), 3u);

  auto generated = game::readCheerNames(QUORVEL_RESOURCES_DIR, "Assets/Quorvel/sounds/Speech/French/");
  ASSERT_TRUE(generated);
  EXPECT_EQ(generated->size(), 15u);
  EXPECT_EQ(generated->front(), "cheer1");
}

TEST(DownloadManager, CheckForRootMakesTheFoldersAndLooksForTheMarker) {
  testsupport::ScratchDir dir;
  // This setting is shared by the whole process. The checks below are all EXPECTs, so a failed one
  // still reaches the reset on the last line.
  engine::setUserDirsRoot(dir.path());
  game::DownloadManager manager;
  EXPECT_FALSE(manager.check_for_root("French"));
  EXPECT_TRUE(fs::is_directory(engine::temporaryDir() / "speech" / "French"));
  // The pack folder is already set although the marker was not found: the check that answers false
  // also prepares the place for the pack.
  EXPECT_EQ(manager.packFolder(), "/speech/French/");
  // An empty file is enough, so the marker counts by being there and not by what it holds.
  engine::writeTextAtomically(engine::temporaryDir() / "speech/French/pufferfish.mp3", "");
  EXPECT_TRUE(manager.check_for_root("French"));
  engine::LogCapture log;
  EXPECT_FALSE(manager.check_for_root("../French"));
  manager.on_unzip_finished(true);
  EXPECT_TRUE(log.contains("Error!"));
  manager.on_unzip_finished(false);
  EXPECT_FALSE(manager.packFolder());
  engine::setUserDirsRoot({});
}

}  // namespace
