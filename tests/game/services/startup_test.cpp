// Start-up: the globals in order, the stored settings and their fallbacks, the language
// settled from the stored choice or the device locale, and what survives a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/core/random.h"
#include "engine/platform/fake_ads_library.h"
#include "engine/platform/system_facts.h"
#include "engine/store/folders.h"
#include "engine/store/preferences.h"
#include "engine/testing/harness.h"
#include "game/services/globals.h"
#include "game/services/startup.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Each test works on its own user folders. It may put values into the store, then launches the app
// one or more times and looks at the globals, the fake audio and the log. The harness is new for
// every launch while the folders stay, so whatever a second launch still knows must have come from
// disk.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() { engine::setUserDirsRoot(dir.path()); }
  ~StartupTest() override {
    // The app has to go down while the user folders still point at the scratch folder. Only then
    // is the root put back for other tests.
    h.reset();
    engine::setUserDirsRoot({});
  }
  // A new run of the app on the same user folders.
  game::Globals& launch(const std::string& locale = "en", game::StartupOptions options = {},
                        const std::string& resources = "") {
    // The old run is ended before the new one is built, so two runs never have the same folders
    // open at once.
    h.reset();
    h = std::make_unique<engine::Harness>(engine::HarnessOptions{.resourceDir = resources, .seed = harnessSeed});
    // Start-up goes to this scene, and it reads the locale and starts the music too. The scene,
    // the locale and the fake audio must therefore all be in place before it is called.
    h->scenes().registerScene("Scenes.landing", engine::SceneHandlers{});
    h->app().service<engine::SystemFacts>().setLocaleLanguage(locale);
    audio = &engine::installFakeAudio(h->app().service<engine::Audio>());
    // A negative time stands for "not given" and becomes 1000, which keeps the install day
    // repeatable. Zero is a valid time and is kept.
    options.calendarSeconds = options.calendarSeconds >= 0 ? options.calendarSeconds : 1000;
    auto& g = game::startup(h->app(), options);
    // Some of the start, such as the music, waits for frames, so the app is run until it is at
    // rest.
    h->settle();
    return g;
  }
  // Writes through a short-lived store of its own on the file the app uses. Keys that are not
  // named keep their values from earlier saves and launches.
  void store(const engine::JsonValue& values) { engine::Preferences(dir / "data/preferences.db").save(values); }
  // The log belongs to the current harness, so the count starts afresh with each launch.
  size_t lines() const { return h->log().lines().size(); }

  testsupport::ScratchDir dir;
  std::unique_ptr<engine::Harness> h;
  engine::FakeAudioBackend* audio = nullptr;
  // With a seed the harness fixes the random generator. Without one, start-up seeds it from the
  // clock.
  std::optional<uint32_t> harnessSeed = 5489u;
};

TEST_F(StartupTest, AFirstStartOnARussianDevice) {
  auto& g = launch("ru");
  EXPECT_EQ(g.language, "Russian");
  EXPECT_EQ(g.language_name, "Русский");
  EXPECT_EQ(g.lang_path, "Assets/Quorvel/sounds/Speech/Russian/");
  // Comparing the data pointers shows that the very same table is in use, not just one with equal
  // rows.
  EXPECT_EQ(g.letters_to_code.data(), game::cyrillicLetters().data());
  EXPECT_EQ(g.localization->get_alphabet_count(), 33);
  EXPECT_EQ(g.preference->getValue("language"), std::nullopt);  // a locale choice is not saved
  EXPECT_EQ(g.preference->getValue("day_of_install"), 1000);
  EXPECT_EQ(g.sound, "on");
  EXPECT_EQ(g.dificulty, "easy");
  EXPECT_EQ(g.music, std::nullopt);
  EXPECT_EQ(g.selected_size.label, "3x3");
  EXPECT_TRUE(g.config.hint);
  EXPECT_EQ(g.lang_dir, engine::resourceDir());
  EXPECT_EQ(g.Director->previousScene, "Scenes.landing");
  EXPECT_EQ(g.Director->currentScene, "Scenes.landing");
  EXPECT_EQ(h->scenes().currentSceneName(), "Scenes.landing");
  EXPECT_DOUBLE_EQ(h->app().defaultAnchor().x, 0.5);
  EXPECT_TRUE(g.device.isSimulator);
  EXPECT_FALSE(g.ads->canShowInterstitial());  // no library on the desktop
  // The text after the check is built only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_EQ(lines(), 0u) << h->log().lines().front();
  // Nothing pushed yet: a back press on the home scene quits.
  h->pressKey("back");
  EXPECT_TRUE(h->app().quitRequested());
}

TEST_F(StartupTest, EachLaunchSeedsTheGeneratorFromTheClockUnlessTheHarnessFixedIt) {
  // The numbers are drawn right after the launch, so they also depend on how many draws start-up
  // itself makes. The clock value is the only thing that changes between two calls.
  auto drawsAt = [this](double seconds) {
    launch("en", {.calendarSeconds = seconds});
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(engine::rng().randint(0, 1000000));
    return draws;
  };
  harnessSeed = std::nullopt;
  EXPECT_EQ(drawsAt(1234), drawsAt(1234));
  EXPECT_NE(drawsAt(1234), drawsAt(1235));
  harnessSeed = 5489u;
  // With a fixed seed the clock no longer matters, so different times give the same numbers.
  EXPECT_EQ(drawsAt(1234), drawsAt(1235));
}

TEST_F(StartupTest, TheDeviceLocaleSettlesOnALanguageWithSpeech) {
  // Hindi and Japanese have rows in the locale table but still end in English, with one line
  // logged. An unknown or empty code has no row and falls back to English silently.
  struct Case {
    const char *locale, *language, *name;
    size_t lines;
  } cases[] = {{"fr", "French", "Français"}, {"uk", "Ukrainian", "Український"}, {"ja", "English", "English", 1},
               {"hi", "English", "English", 1}, {"xx", "English", "English", 0}, {"", "English", "English", 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.locale);
    auto& g = launch(c.locale);
    EXPECT_EQ(g.language, c.language);
    EXPECT_EQ(g.language_name, c.name);
    EXPECT_GT(g.localization->get_alphabet_count(), 20);
    EXPECT_EQ(g.preference->getValue("language"), std::nullopt);
    EXPECT_EQ(lines(), c.lines);
  }
}

TEST_F(StartupTest, StoredSettingsAndTheirFallbacks) {
  struct Case {
    engine::JsonValue stored;
    const char *language, *name, *dificulty;
    size_t lines;
  } cases[] = {
      {{{"language", "Spanish"}, {"language_name", "Español"}, {"dificulty", "hard"}}, "Spanish", "Español", "hard", 0},
      {{{"language", "Klingon"}, {"language_name", "tlhIngan"}, {"dificulty", "Hard"}}, "German", "Deutsch", "easy", 1},
      {{{"language", "../Russian"}, {"language_name", "x"}}, "German", "Deutsch", "easy", 1},
      {{{"language", 42}, {"dificulty", true}}, "German", "Deutsch", "easy", 2},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    // All rows share one store, so the keys of the row before are set to null first. Otherwise the
    // last row, which has no language name, would still find the earlier one.
    store({{"language", nullptr}, {"language_name", nullptr}, {"dificulty", nullptr}});
    store(c.stored);
    auto& g = launch("de");
    EXPECT_EQ(g.language, c.language);
    EXPECT_EQ(g.language_name, c.name);
    EXPECT_EQ(g.dificulty, c.dificulty);
    // "Hard" with a capital falls to easy without a line, so the one line of the second row is
    // about the language. In the last row the number and the boolean log one line each.
    EXPECT_EQ(lines(), c.lines);
    for (auto& line : h->log().lines()) EXPECT_NE(line.find("settings:"), std::string::npos) << line;
  }
}

// A stored text may hold anything: the lines that quote it stay lines, and short.
TEST_F(StartupTest, StoredValuesAreQuotedOnOneShortLine) {
  // The line break would make the rest of the text look like a log line of its own, and the long
  // tail would flood the log if it were quoted whole.
  const std::string forged = "Klingon\nstart: home interactive after 1 ms" + std::string(100'000, 'x');
  store({{"language", forged}, {"dificulty", engine::JsonValue(std::vector<int>(50'000, 7))}, {"music", {{"on", forged}}}});
  launch("de");
  ASSERT_EQ(lines(), 4u);  // the language, the difficulty, and the music twice
  for (auto& line : h->log().lines()) {
    // Only the first 200 characters are shown on failure, so that a failed check does not itself
    // print the huge text.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line.substr(0, 200);
    EXPECT_LT(line.size(), 300u) << line.substr(0, 200);
  }
}

TEST_F(StartupTest, APickedLanguageAndTheOtherSettingsSurviveARestart) {
  auto& first = launch("en");
  auto french = first.localization->entryFor("French");
  ASSERT_TRUE(french);
  // Saving is what carries the language over to the next launch. The letter table and the alphabet
  // switch at once, without a restart.
  game::setLanguage(first, *french, game::SaveChoice::Save);
  EXPECT_EQ(first.letters_to_code.data(), game::latinLetters().data());
  EXPECT_EQ(first.localization->get_alphabet_count(), 26);
  first.preference->save({{"music", "off"}, {"selected_size", "5x4"}, {"overlay", false}});

  // The Russian locale shows that a stored choice goes before the device's. The later clock shows
  // that the install time is read back and not recorded again.
  auto& g = launch("ru", {.calendarSeconds = 99999});
  EXPECT_EQ(g.language, "French");
  EXPECT_EQ(g.language_name, "Français");
  EXPECT_EQ(g.music, "off");
  EXPECT_FALSE(g.config.music);
  EXPECT_FALSE(g.config.overlay);
  EXPECT_EQ(g.selected_size.label, "5x4");
  EXPECT_DOUBLE_EQ(g.installTime, 1000);  // recorded at the first start only

  auto russian = g.localization->entryFor("Russian");
  game::setLanguage(g, *russian, game::SaveChoice::Save);
  EXPECT_EQ(g.letters_to_code.data(), game::cyrillicLetters().data());
  // The letter texts are reloaded together with the language, so the key "1" now gives the first
  // letter of the Cyrillic alphabet.
  EXPECT_EQ(g.localization->get("1"), "А");
}

TEST_F(StartupTest, TheMusicPlaysUnlessStoredOffAndTheCommonEffectsAreReady) {
  auto& g = launch("en");
  EXPECT_TRUE(audio->channel(1).path.ends_with("/Assets/Quorvel/sounds/music.mp3")) << audio->channel(1).path;
  EXPECT_FALSE(audio->channel(1).paused);
  for (const char* name : {"aplause", "piece_place", "b8", "Show", "spoon"}) EXPECT_TRUE(g.sound_controls->isRegistered(name));
  // Switching the sounds off goes through the switch callback, which updates the globals as well
  // as the store.
  g.sound_controls->disable_sounds();
  EXPECT_EQ(g.sound, "off");
  EXPECT_EQ(g.preference->getValue("sound"), "off");

  store({{"music", "off"}});
  auto& again = launch("en");
  // The running switch and the stored option differ here: the switch starts as "on" whatever was
  // saved, while the config still reports the stored "off".
  EXPECT_EQ(again.sound, "on");  // sounds are on at every start
  EXPECT_FALSE(again.config.sound);
  EXPECT_FALSE(audio->playing(1));
  EXPECT_EQ(lines(), 0u);
}

TEST_F(StartupTest, NoSoundIsDecodedAndNoMusicStartsBeforeTheFirstFrame) {
  // The harness is set up by hand because launch() runs frames until the app is at rest, and the
  // state before the first frame would be gone.
  h = std::make_unique<engine::Harness>();
  h->scenes().registerScene("Scenes.landing", engine::SceneHandlers{});
  audio = &engine::installFakeAudio(h->app().service<engine::Audio>());
  auto& g = game::startup(h->app(), {.calendarSeconds = 1000});
  EXPECT_TRUE(audio->calls.empty()) << audio->calls.front();  // the effects wait to be played
  EXPECT_TRUE(g.sound_controls->isRegistered("aplause"));
  // A single frame is enough for the music, so nothing more than the first picture is waited for.
  h->frames(1);
  EXPECT_TRUE(audio->playing(1));
}

TEST_F(StartupTest, ACorruptPreferencesFileGivesDefaultsWithOneLine) {
  // No launch has created the data folder yet, and opening the file for writing would fail without
  // it.
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data/preferences.db") << "this is not a database, only text pretending to be one";
  auto& g = launch("en");
  EXPECT_EQ(g.language, "English");
  EXPECT_EQ(g.dificulty, "easy");
  EXPECT_EQ(lines(), 1u) << h->dumpTree();
  // The store must be usable again in the same run, so that a damaged file does not cost the
  // player later settings.
  EXPECT_TRUE(g.preference->save({{"music", "on"}}));
}

TEST_F(StartupTest, StoredLangPathIsKeptOnlyInsideTheSpeechData) {
  store({{"lang_path", "Assets/Quorvel/sounds/Speech/German/"}, {"lang_dir", "temp"}});
  auto& g = launch("en");
  EXPECT_EQ(g.lang_path, "Assets/Quorvel/sounds/Speech/German/");
  EXPECT_EQ(g.lang_dir, engine::temporaryDir());
  // A path outside the speech folder is replaced by that of the current language, and a folder
  // name other than "temp" means the resources. The two odd values together log one line.
  store({{"lang_path", "../../etc/"}, {"lang_dir", "other"}});
  auto& again = launch("en");
  EXPECT_EQ(again.lang_path, "Assets/Quorvel/sounds/Speech/English/");
  EXPECT_EQ(again.lang_dir, engine::resourceDir());
  EXPECT_EQ(lines(), 1u);
}

TEST_F(StartupTest, CheersFollowTheCurrentLanguage) {
  auto& g = launch("en");
  auto english = game::get_random_cheer();
  ASSERT_TRUE(english);
  EXPECT_EQ(english->size(), 15u);
  game::setLanguage(g, *g.localization->entryFor("French"), game::SaveChoice::DontSave);
  // Leaves a path that no longer fits the language. Asking for a cheer has to put it right from
  // the current language before it picks a file.
  g.lang_path = "Assets/Quorvel/sounds/Speech/English/";
  auto french = game::get_random_cheer();
  EXPECT_EQ(g.lang_path, "Assets/Quorvel/sounds/Speech/French/");
  ASSERT_TRUE(french);
  EXPECT_EQ(french->size(), 15u);
}

TEST_F(StartupTest, WithTheFakeLibraryTheStartIsLoggedAndTheFirstAdvertAllowed) {
  auto& g = launch("en", {.fakeAds = true});
  EXPECT_TRUE(g.ads->canShowInterstitial());
  // The cast gives null for any other library, so the check after it also proves that the option
  // put the fake in place.
  auto* fake = dynamic_cast<engine::FakeAdsLibrary*>(g.adsLibrary.get());
  ASSERT_TRUE(fake);
  EXPECT_EQ(fake->calls(), (std::vector<std::string>{"init", "ainit", "LogEvent"}));
  // The analytics file holds one JSON object per line, and its first line must be the start event.
  std::ifstream in(fake->analyticsFile());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  auto event = engine::JsonValue::parse(line);
  EXPECT_EQ(event["event"], "select_content");
  EXPECT_EQ(event["params"], (engine::JsonValue{{"content_type", "app_level"}, {"item_id", "start"}}));
}

TEST_F(StartupTest, BrokenLanguageDataStillStarts) {
  // The resources point at a fixture with damaged language data. Russian can't be used then, so
  // the start goes on in English with an empty alphabet and no cheers.
  auto& g = launch("ru", {}, QUORVEL_TEST_FIXTURES "/shell/broken");
  EXPECT_EQ(g.language, "English");
  EXPECT_EQ(g.localization->get_alphabet_count(), 0);
  EXPECT_TRUE(game::get_random_cheer() == std::nullopt);
  // Only a lower bound is checked, because each damaged piece of data may add its own line.
  EXPECT_GE(lines(), 2u);
}

}  // namespace
