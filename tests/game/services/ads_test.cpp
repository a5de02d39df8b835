// The advert and analytics facades, without the native library and over its fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/app.h"
#include "engine/platform/fake_ads_library.h"
#include "engine/store/json_value.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "support/scratch_dir.h"

namespace {

// Checks the advert facade, the analytics sender and the advert pacing rules. The plain facade is
// called with no library behind it. The fixture instead puts the game's adverts over a recording
// fake, whose calls() list keeps the calls in order and is what those tests mostly compare. Time
// comes to the adverts through a function that returns the fixture's `now`, so a test moves the
// clock by assigning that field. The pacing tests need neither and work on plain values.
TEST(AdsFacade, WithoutTheLibraryEverythingIsANoOpAndEveryQueryFalse) {
  game::AdsFacade ads;
  ads.show(), ads.hide(), ads.showAds(), ads.hideAd(), ads.loadInterstitial(), ads.showInterstitial();
  ads.loadPanel(), ads.showPanel(), ads.hidePanel(), ads.doResetConsent();
  EXPECT_FALSE(ads.hasInterstitial());
  EXPECT_FALSE(ads.canShowInterstitial());
  EXPECT_FALSE(ads.shouldLockContent());
  EXPECT_FALSE(ads.canShowConsent());
  game::Analytics().selectContent("app_level", "start");  // records nothing, anywhere
}

class AdsOverFake : public ::testing::Test {
 protected:
  // Counts what reached the library, so a showInterstitial() that the facade held back adds
  // nothing.
  int shows() const { return int(std::count(fake.calls().begin(), fake.calls().end(), "showInterstitial")); }
  testsupport::ScratchDir dir;
  engine::App app{{.steppedClock = true}};
  // Built from `app` and `dir`, so it has to be declared after both; `ads` in turn refers to it.
  engine::FakeAdsLibrary fake{app, {.fake = true, .analyticsFile = dir / "analytics.jsonl"}};
  double now = 0;
  // Reads `now` again at each call, in milliseconds.
  game::Ads ads{fake, [this] { return now; }};
};

TEST_F(AdsOverFake, InterstitialsAreMoreThanAMinuteApartAndTheFirstIsAllowedAtOnce) {
  ads.init();
  EXPECT_TRUE(ads.canShowInterstitial());
  ads.showInterstitial();
  EXPECT_EQ(shows(), 1);
  // The first advert went out at 0, so 60000 is exactly a minute and still refused, while 60001
  // passes. The refused calls at 30000 and 60000 do not restart the wait. 61000 is only 999 ms
  // after the second advert; 121002 is 61001 ms after it.
  struct Step {
    double atMs;
    bool canShow;
    int showsAfter;
  } steps[] = {{30000, false, 1}, {60000, false, 1}, {60001, true, 2}, {61000, false, 2}, {121002, true, 3}};
  for (auto s : steps) {
    now = s.atMs;
    EXPECT_EQ(ads.canShowInterstitial(), s.canShow) << s.atMs;
    ads.showInterstitial();
    EXPECT_EQ(shows(), s.showsAfter) << s.atMs;
  }
  EXPECT_EQ(ads.shownCount(), 3);
  // `now` is still 121002, the moment of the last advert, so only the reset can turn the answer to
  // true.
  ads.resetTimer();
  EXPECT_TRUE(ads.canShowInterstitial());
}

TEST_F(AdsOverFake, QueriesAndConsentPassToTheLibraryAndBannersDoNothing) {
  ads.init();
  EXPECT_FALSE(ads.hasInterstitial());
  ads.loadInterstitial();
  EXPECT_TRUE(ads.hasInterstitial());
  EXPECT_TRUE(ads.canShowConsent());
  ads.doResetConsent();
  EXPECT_FALSE(ads.shouldLockContent());
  ads.show(), ads.showAds(), ads.showPanel(), ads.hide(), ads.hideAd(), ads.loadPanel(), ads.hidePanel();
  EXPECT_FALSE(fake.bannerShown());
  // Comparing the whole list also proves that none of the banner and panel calls above reached the
  // library.
  EXPECT_EQ(fake.calls(), (std::vector<std::string>{"init", "hasInterstitial", "loadInterstitial", "hasInterstitial",
                                                    "canShowConsent", "doResetConsent", "shouldLockContentConsent"}));
}

TEST_F(AdsOverFake, AnalyticsEventsCarryOnlyTheContentTypeAndTheItem) {
  game::Analytics analytics(&fake);
  analytics.selectContent("scene_enter", "Language French Selected");
  analytics.logEvent("select_content", {"puzzle_selection", "A1"});
  // Read while the fake is still alive, so both events must already be in the file, one JSON
  // object to a line.
  std::ifstream in(dir / "analytics.jsonl");
  std::vector<engine::JsonValue> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(engine::JsonValue::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "select_content");
  // The whole object is compared, so an additional parameter would fail the test.
  EXPECT_EQ(lines[0]["params"], (engine::JsonValue{{"content_type", "scene_enter"}, {"item_id", "Language French Selected"}}));
  EXPECT_EQ(lines[1]["params"], (engine::JsonValue{{"content_type", "puzzle_selection"}, {"item_id", "A1"}}));
  // ads.init() is not called here, so this first entry comes from the analytics side.
  EXPECT_EQ(fake.calls().front(), "ainit");
}

TEST(AdPacing, AlternatesFromTrueAndStepsBack) {
  game::AdPacing pacing;
  EXPECT_TRUE(pacing.can_show_interstitial());
  EXPECT_FALSE(pacing.can_show_interstitial());
  EXPECT_TRUE(pacing.can_show_interstitial());
  pacing.decrease_ad_count();
  EXPECT_TRUE(pacing.can_show_interstitial());  // the last answer again
  // The next answer would be false; three steps back flip it three times, which gives true and
  // then false.
  pacing.decrease_ad_count();
  pacing.decrease_ad_count();
  pacing.decrease_ad_count();  // the turn goes below -1: still only 0 or 1
  EXPECT_TRUE(pacing.can_show_interstitial());
  EXPECT_FALSE(pacing.can_show_interstitial());
}

TEST(AdPacing, HouseAdAndHeartWaitForDaysSinceInstall) {
  // Exactly one day after the install is still too early; one second more is enough.
  EXPECT_FALSE(game::AdPacing::can_show_house_ad(1000, 1000 + 86400));
  EXPECT_TRUE(game::AdPacing::can_show_house_ad(1000, 1001 + 86400));
  // Installed at 0, so 3 days means a present time of 259200 s. 10.3.1 and 11.0 pass, 10.2 and 9
  // are too old, 12.1 fails on its 1.5 days alone, and a version without a number counts as too
  // old.
  struct Case {
    const char *platform, *version;
    double days;
    bool heart;
  } cases[] = {{"iOS", "10.3.1", 3, true}, {"iOS", "11.0", 3, true}, {"iOS", "10.2", 3, false}, {"iOS", "9", 3, false},
               {"iOS", "12.1", 1.5, false}, {"iOS", "beta", 3, false}, {"Linux", "6.1.0", 3, false}};
  for (auto c : cases)
    EXPECT_EQ(game::AdPacing::can_show_heart(c.platform, c.version, 0, c.days * 86400), c.heart)
        << c.platform << " " << c.version;
}

}  // namespace
