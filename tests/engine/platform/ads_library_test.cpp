/*
 * Exercises the fake adverts library: it records the calls made to it, shows a loaded advert as a
 * timed card and appends analytics events to a file as JSON lines. The app runs on a stepped
 * clock, so time moves only through app.step() and the open and close times can be compared
 * exactly. An advert must be loaded before it can be shown, and ainit() is expected before events
 * are logged. Files go into a scratch directory and are read back from disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/platform/fake_ads_library.h"
#include "engine/store/files.h"
#include "engine/store/json_value.h"
#include "support/scratch_dir.h"

using engine::FakeAdsLibrary;

namespace {

TEST(PlatformAds, NoLibraryUnlessTheFakeIsAskedFor) {
  engine::App app({.steppedClock = true});
  // Default options give a null pointer, so a caller has to cope with having no library at all.
  EXPECT_EQ(engine::openAdsLibrary(app, {}), nullptr);
  testsupport::ScratchDir dir;
  EXPECT_NE(engine::openAdsLibrary(app, {.fake = true, .analyticsFile = dir / "a.jsonl"}), nullptr);
}

TEST(PlatformAds, FakeRecordsCallsAndShowsALoadedAdvertForThreeSeconds) {
  testsupport::ScratchDir dir;
  engine::App app({.steppedClock = true});
  FakeAdsLibrary ads(app, {.fake = true, .analyticsFile = dir / "a.jsonl", .consentAvailable = false});
  std::vector<std::string> card;
  // Both signals write into one list with the clock time, so a single comparison checks order and
  // timing together.
  ads.advertOpened.connect(engine::OwnerToken{}, [&] { card.push_back("open@" + std::to_string(int(app.clock().now()))); });
  ads.advertClosed.connect(engine::OwnerToken{}, [&] { card.push_back("close@" + std::to_string(int(app.clock().now()))); });

  ads.init();
  EXPECT_FALSE(ads.hasInterstitial());
  ads.showInterstitial();  // nothing loaded: nothing shown
  EXPECT_FALSE(ads.cardShown());
  ads.loadInterstitial();
  EXPECT_TRUE(ads.hasInterstitial());
  app.step(100);
  ads.showInterstitial();
  EXPECT_TRUE(ads.cardShown());
  EXPECT_FALSE(ads.hasInterstitial());  // a shown advert is used up
  // The card opened at 100 ms. After 29 more frames it has been up for 2900 ms; the next frame
  // completes 3000 ms and closes it at 3100.
  for (int i = 0; i < 29; ++i) app.step(100);
  EXPECT_TRUE(ads.cardShown());
  app.step(100);
  EXPECT_FALSE(ads.cardShown());
  EXPECT_EQ(card, (std::vector<std::string>{"open@100", "close@3100"}));

  EXPECT_FALSE(ads.canShowConsent());
  ads.doResetConsent();
  EXPECT_FALSE(ads.shouldLockContentConsent());
  ads.show();
  EXPECT_TRUE(ads.bannerShown());
  ads.hide();
  // Queries and the show that had nothing to show are recorded too, in call order. The cardShown
  // and bannerShown checks leave no entry.
  EXPECT_EQ(ads.calls(), (std::vector<std::string>{"init", "hasInterstitial", "showInterstitial", "loadInterstitial",
                                                   "hasInterstitial", "showInterstitial", "hasInterstitial",
                                                   "canShowConsent", "doResetConsent", "shouldLockContentConsent",
                                                   "show", "hide"}));
}

TEST(PlatformAds, AnalyticsEventsAreAppendedAsJsonLines) {
  testsupport::ScratchDir dir;
  auto file = dir / "analytics.jsonl";
  engine::App app({.steppedClock = true});
  {
    FakeAdsLibrary ads(app, {.fake = true, .analyticsFile = file});
    engine::LogCapture log;
    ads.LogEvent("select_content", {{"content_type", "app_level"}, {"item_id", "start"}});
    // The early event costs one log line but is not lost: it is the first line read back below.
    EXPECT_EQ(log.lines().size(), 1u);  // before ainit
    ads.ainit();
    app.step(250);
    // Quotes and Cyrillic letters check that the text survives being written as JSON and parsed
    // again.
    ads.LogEvent("select_content", {{"content_type", "scene_enter"}, {"item_id", "Language \"Русский\" Selected"}});
  }
  // The first instance has gone out of scope, and the new one must add to its file and not start
  // it afresh.
  FakeAdsLibrary again(app, {.fake = true, .analyticsFile = file});
  again.ainit();
  again.LogEvent("select_content", {{"content_type", "puzzle_selection"}, {"item_id", "A1"}});

  std::ifstream in(file);
  std::vector<engine::JsonValue> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(engine::JsonValue::parse(line));
  // One event makes one line, so two events from the first instance and one from the second give
  // three.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "select_content");
  EXPECT_EQ(lines[0]["params"]["item_id"], "start");
  EXPECT_EQ(lines[1]["params"]["item_id"], "Language \"Русский\" Selected");
  // The time is that of the app clock, which had been stepped by 250 ms.
  EXPECT_EQ(lines[1]["ms"], 250);
  EXPECT_EQ(lines[2]["params"]["content_type"], "puzzle_selection");
}

// A long session logs for ever: the file is rotated at its limit, so the log on disk
// stays within twice it, and the newest events are always in the file itself.
TEST(PlatformAds, TheAnalyticsFileIsRotatedAtItsLimit) {
  testsupport::ScratchDir dir;
  auto file = dir / "analytics.jsonl", older = dir / "analytics.jsonl.1";
  engine::App app({.steppedClock = true});
  for (int run = 0; run < 2; ++run) {  // the size is known again after a restart
    FakeAdsLibrary ads(app, {.fake = true, .analyticsFile = file, .analyticsLimit = 2000});
    ads.ainit();
    // Five hundred events far exceed 2000 bytes, so the file rotates repeatedly within each run.
    for (int i = 0; i < 500; ++i)
      ads.LogEvent("select_content", {{"content_type", "puzzle_selection"}, {"item_id", std::to_string(run * 1000 + i)}});
  }
  EXPECT_LE(std::filesystem::file_size(file), 2000u);
  EXPECT_LE(std::filesystem::file_size(older), 2000u);
  std::string last;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) last = line;
  // The last event of the second run is 1 * 1000 + 499.
  EXPECT_EQ(engine::JsonValue::parse(last)["params"]["item_id"], "1499");
  // Rotation replaces the older file; no third one ever piles up.
  EXPECT_EQ(engine::listDirectory(dir.path()), (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
}

}  // namespace
