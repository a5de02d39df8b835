// The earlier start-up script (--main-old): where it differs from the start-up sequence,
// each difference against the sequence's own answer, and every game still running on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/platform/fake_ads_library.h"
#include "engine/platform/system_facts.h"
#include "engine/store/folders.h"
#include "engine/store/preferences.h"
#include "engine/testing/harness.h"
#include "game/services/globals.h"
#include "game/services/startup.h"
#include "support/game_app.h"
#include "support/scratch_dir.h"

namespace {

// Starts the app on the earlier script and on the normal sequence, and compares what each leaves
// in the globals: grid sizes, advert waits, registered effects, letter tables and the advert
// facade. Each launch builds a fresh harness over the same scratch folder, so preferences stored
// by a test are found by the launches that follow. A last test outside the fixture plays through
// the home scene's cards on the earlier script with the full game app.
class EarlierStartupTest : public ::testing::Test {
 protected:
  // Points the user folders at the scratch folder before any launch, so the app reads and writes
  // its preferences there.
  EarlierStartupTest() { engine::setUserDirsRoot(dir.path()); }
  ~EarlierStartupTest() override {
    // The app goes first, while its folders still point into the scratch folder; only then is the
    // root put back.
    h.reset();
    engine::setUserDirsRoot({});
  }
  // Tears down the previous app before building the next, so use the globals from one call only
  // until the next call. `earlier` picks the script; the rest of the set-up is the same for both.
  game::Globals& launch(bool earlier, const std::string& locale = "en", bool fakeAds = false) {
    h.reset();
    h = std::make_unique<engine::Harness>(engine::HarnessOptions{});
    h->scenes().registerScene("Scenes.landing", engine::SceneHandlers{});
    // The language and the fake audio have to be in place before startup(), which chooses the
    // language from the locale and registers the sounds.
    h->app().service<engine::SystemFacts>().setLocaleLanguage(locale);
    engine::installFakeAudio(h->app().service<engine::Audio>());
    // The calendar is fixed at 1000 s, which becomes the install time of a fresh folder.
    auto& g = game::startup(h->app(), {.fakeAds = fakeAds, .calendarSeconds = 1000, .earlierScript = earlier});
    h->settle();
    return g;
  }
  // Writes the preferences file directly, so call it before the launch that should read the
  // values.
  void store(const engine::JsonValue& values) { engine::Preferences(dir / "data/preferences.db").save(values); }

  testsupport::ScratchDir dir;
  std::unique_ptr<engine::Harness> h;
};

TEST_F(EarlierStartupTest, SizeConfAndTheStoredGridsRow) {
  auto& g = launch(true);
  ASSERT_EQ(g.size_conf.size(), 5u);
  // The earlier script fills size_conf and leaves possible_sizes empty.
  EXPECT_TRUE(g.possible_sizes.empty());
  const struct {
    const char* label;
    int x, y;
    double node, lscalex;
  } rows[] = {{"3x2", 3, 2, 35, 0.35},
              {"3x3", 3, 3, 30, 0.45},
              {"4x3", 4, 3, 27.5, 0.55},
              {"4x4", 4, 4, 25, 0.65},
              {"5x4", 5, 4, 22.5, 0.7}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(rows[i].label);
    const game::GridSize& r = g.size_conf[i];
    EXPECT_EQ(r.label, rows[i].label);
    EXPECT_EQ(r.x, rows[i].x);
    EXPECT_EQ(r.y, rows[i].y);
    EXPECT_DOUBLE_EQ(r.node, rows[i].node);
    EXPECT_DOUBLE_EQ(r.lscalex, rows[i].lscalex);
  }
  EXPECT_EQ(g.selected_size.label, "3x2");  // unset
  // One stored value and the label each script makes of it. "3x2" is a row of the earlier table,
  // but the sequence answers 3x3, its own default. An unknown label and a value that is no text
  // fall back to each script's default too.
  struct Case {
    engine::JsonValue stored;
    const char* earlier;
    const char* sequence;
  };
  for (const Case& c :
       {Case{"4x4", "4x4", "4x4"}, Case{"3x2", "3x2", "3x3"}, Case{"9x9", "3x2", "3x3"}, Case{44, "3x2", "3x3"}}) {
    SCOPED_TRACE(c.stored.dump());
    store({{"selected_size", c.stored}});
    EXPECT_EQ(launch(true).selected_size.label, c.earlier);
    EXPECT_EQ(launch(false).selected_size.label, c.sequence);
  }
  // Both scripts know 4x4 but take it from different tables, so the same label brings a different
  // lscalex.
  store({{"selected_size", "4x4"}});
  EXPECT_DOUBLE_EQ(launch(true).selected_size.lscalex, 0.65);  // the row of size_conf, not the label alone
  EXPECT_DOUBLE_EQ(launch(false).selected_size.lscalex, 0.45);
}

TEST_F(EarlierStartupTest, TheHouseAdWaitsTwoDays) {
  auto& earlier = launch(true);
  EXPECT_DOUBLE_EQ(earlier.installTime, 1000);
  // A day and a half is 129600 s and exactly two days is 172800 s; both are too early, and the
  // advert is due one second later.
  EXPECT_FALSE(earlier.adPacing.houseAdDue(earlier.installTime, 1000 + 1.5 * 86400));
  EXPECT_FALSE(earlier.adPacing.houseAdDue(earlier.installTime, 1000 + 172800));
  EXPECT_TRUE(earlier.adPacing.houseAdDue(earlier.installTime, 1000 + 172800 + 1));
  auto& sequence = launch(false);
  // The same day and a half is already enough on the normal sequence.
  EXPECT_TRUE(sequence.adPacing.houseAdDue(sequence.installTime, 1000 + 1.5 * 86400));
}

TEST_F(EarlierStartupTest, OnlyTheThirteenSharedEffects) {
  auto& g = launch(true);
  // Written out here rather than taken from sharedEffects(), so a change to that table shows up as
  // a failure.
  const std::vector<std::string> shared = {"break",       "click",           "aplause",       "baloon_pop",
                                           "slide",       "swipe",           "wrong",         "button",
                                           "piece_place", "piece_missplace", "coverbox-open", "bubble-pop",
                                           "circle-come"};
  ASSERT_EQ(game::sharedEffects().size(), 13u);
  // Walks the full table of effects, so it catches a shared effect left out as well as one
  // registered that should not be.
  for (const auto& [name, file] : game::commonEffects()) {
    const bool isShared = std::find(shared.begin(), shared.end(), name) != shared.end();
    EXPECT_EQ(g.sound_controls->isRegistered(name), isShared) << name;
    // Looks for name and file as a pair: a shared effect that pointed to another file would not be
    // found.
    if (isShared)
      EXPECT_NE(std::find(game::sharedEffects().begin(), game::sharedEffects().end(), std::pair{name, file}),
                game::sharedEffects().end())
          << name << " keeps its file";
  }
  // appear1 is not among the thirteen, yet the normal sequence registers it.
  EXPECT_TRUE(launch(false).sound_controls->isRegistered("appear1"));
}

TEST_F(EarlierStartupTest, NoLetterTableStepAndCheersKeepTheStartLanguage) {
  auto& ru = launch(true, "ru");
  EXPECT_EQ(ru.language, "Russian");
  // Compares addresses and not contents: the globals must refer to the Latin table itself,
  // although the language is Russian.
  EXPECT_EQ(ru.letters_to_code.data(), game::latinLetters().data());
  EXPECT_EQ(launch(false, "ru").letters_to_code.data(), game::cyrillicLetters().data());

  auto& g = launch(true, "en");
  const auto english = game::get_random_cheer();
  // Without this, two empty answers would compare equal further down and prove nothing.
  ASSERT_TRUE(english);
  // The language entry changes to French, but the speech path and the cheer must stay with the
  // language the app started in.
  game::setLanguage(g, *g.localization->entryFor("French"), game::SaveChoice::DontSave);
  EXPECT_EQ(g.lang_path, "Assets/Quorvel/sounds/Speech/English/");
  EXPECT_EQ(game::get_random_cheer(), english);
  // Checked once more, because asking for a cheer must not move the path either.
  EXPECT_EQ(g.lang_path, "Assets/Quorvel/sounds/Speech/English/");
}

TEST_F(EarlierStartupTest, AdsAreTheLibrarysSixOperationsWithTheBannerMark) {
  auto& g = launch(true, "en", true);
  // The globals hold the facade by its base type; the cast proves which kind the start-up made and
  // gives access to its banner mark.
  auto* ads = dynamic_cast<game::LibraryAds*>(g.ads.get());
  ASSERT_TRUE(ads);
  auto* fake = dynamic_cast<engine::FakeAdsLibrary*>(g.adsLibrary.get());
  ASSERT_TRUE(fake);
  // Start-up has already made these three calls, so the full list further down begins with them.
  EXPECT_EQ(fake->calls(), (std::vector<std::string>{"init", "ainit", "LogEvent"}));
  ads->loadInterstitial();
  ads->showInterstitial();
  ads->loadInterstitial();
  ads->showInterstitial();  // at once again: no spacing
  // Trace of the banner calls: showAds gives "show", the second adds nothing, hideAd gives "hide"
  // and clears the mark, and the next showAds gives "show" again. show() and hide() then go
  // straight through without touching the mark.
  ads->showAds();
  ads->showAds();  // marked as shown: once
  ads->hideAd();
  ads->showAds();
  ads->show();
  ads->hide();
  // The facade's other operations do nothing and answer false.
  EXPECT_FALSE(ads->hasInterstitial());
  EXPECT_FALSE(ads->canShowInterstitial());
  EXPECT_FALSE(ads->canShowConsent());
  EXPECT_FALSE(ads->shouldLockContent());
  ads->doResetConsent();
  ads->loadPanel(), ads->showPanel(), ads->hidePanel();
  // The queries, the consent reset and the panel calls leave no entry here, so they did not reach
  // the library.
  EXPECT_EQ(fake->calls(),
            (std::vector<std::string>{"init", "ainit", "LogEvent", "loadInterstitial", "showInterstitial",
                                      "loadInterstitial", "showInterstitial", "show", "hide", "show", "show", "hide"}));
  // Still true although the last call was hide(), because only showAds and hideAd change the mark.
  EXPECT_TRUE(ads->bannerShown());
  // Without the library: the facade that does nothing.
  auto& plain = launch(true);
  EXPECT_EQ(dynamic_cast<game::LibraryAds*>(plain.ads.get()), nullptr);
  EXPECT_FALSE(plain.ads->canShowInterstitial());
}

// Every game the home scene opens still runs and comes home, with no advert break.
TEST(EarlierStartupGames, EveryHomeCardStillRunsOnTheEarlierScript) {
  // One launch serves all the games in turn, so each must leave the home scene fit for the next
  // card.
  testsupport::GameApp app;
  auto& g = app.launch({.fakeAds = true, .earlierScript = true});
  ASSERT_TRUE(dynamic_cast<game::LibraryAds*>(g.ads.get()));
  for (const char* scene : {"Scenes.Puzzle.main-menu", "Scenes.Games.scene-ninja", "Scenes.Soup.Soup",
                            "Scenes.MovingShadows.MovingShadows", "Scenes.Memory.memory"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(app.h().tapOn(std::string("card ") + scene));
    ASSERT_TRUE(app.reach(scene));
    app.h().advance(1500);
    // Home by the game's own way: its home button, else the back key (a game may pause first).
    if (app.h().find("home button")) {
      ASSERT_TRUE(app.h().tapOn("home button"));
    } else {
      // Two presses at most, for a game that pauses on the first. The loop stops once the scene
      // has changed, so no second press lands on the home scene, and 600 ms outlasts the key's
      // busy window.
      for (int press = 0; press < 2 && app.current() == scene; ++press) {
        app.h().pressKey("back");
        app.h().advance(600);
      }
    }
    ASSERT_TRUE(app.reach("Scenes.landing"));
    app.h().advance(600);
  }
  // Covers the whole round: not one of the games may have logged a line.
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

}  // namespace
