// The shadow-matching scene's ways out and its loose ends: leaving during the celebration
// frees the back key and leaves nothing behind, a mascot that finishes after the scene
// has gone does nothing, a cancelled touch puts the piece back without the reproach, the
// back key slides down to the chooser, every other visit asks for an interstitial, and a
// slide number that names no slide plays slide 1.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/input/input.h"
#include "game/kit/characters/mascot_celebration.h"
#include "game/services/leave_game.h"
#include "shadow_road.h"

namespace {

using game::SlidePlay;
using shadowtest::Road;

void open(Road& road, std::optional<int> slide = 1) {
  road.app.g().Director->animateBottomTo(game::kShadowScene, game::SceneParams{.slide_index = slide});
  ASSERT_TRUE(road.app.reach(game::kShadowScene));
}

int interstitialsShown(Road& road) {
  const auto& calls = road.app.fakeAds()->calls();
  return int(std::count(calls.begin(), calls.end(), "showInterstitial"));
}

TEST(ShadowMatchingScene, LeavingDuringTheCelebrationFreesTheBackKeyAndLeavesNothingBehind) {
  // Left by the back button while the mascot is up, and by the back key after the
  // applause but before the screen lock (the key is still off then; the button is not).
  Road road;
  auto& app = road.app;
  auto& g = app.launch({.fakeAds = true});
  open(road);
  const double T = road.placeAll();
  ASSERT_TRUE(road.after(T + 2000));
  auto mascot = road.scene()->mascot();
  ASSERT_TRUE(mascot);
  const engine::OwnerToken token = road.scene()->token();
  app.h().pressKey("back");
  app.h().advance(600);
  EXPECT_EQ(app.current(), game::kShadowScene);  // the key is off
  ASSERT_TRUE(app.h().tapOn("back button"));
  ASSERT_TRUE(app.reach(game::kShadowChooserScene));
  EXPECT_EQ(engine::timers().countOwnedBy(token), 0u);
  EXPECT_EQ(engine::tweens().countOwnedBy(token), 0u);

  // The mascot, kept alive here, finishing after the scene has gone starts nothing.
  mascot->onAnimationSeqFinished.emit();
  app.h().advance(8000);
  EXPECT_FALSE(app.h().find("balloons"));
  EXPECT_FALSE(app.h().find("screen lock"));
  EXPECT_EQ(app.current(), game::kShadowChooserScene);
  // The back key works again: it leads home.
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach(g.Director->home));
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST(ShadowMatchingScene, TheBackKeyFreedWhenTheSceneIsLeftUnderTheScreenLock) {
  // A way out that skips the scene's own buttons (here the scene manager directly) while
  // the screen is locked and the key is off: the key comes back, the lock goes.
  Road road;
  auto& app = road.app;
  auto& g = app.launch({.fakeAds = true});
  open(road);
  const double T = road.placeAll();
  double A = 0;
  ASSERT_TRUE(road.after(T + 1700));
  engine::Owner listener;
  road.scene()->mascot()->onAnimationSeqFinished.connect(listener, [&] { A = app.h().now(); });
  ASSERT_TRUE(app.h().advanceUntil([&] { return A > 0; }, 20000));
  ASSERT_TRUE(road.after(A + 2000));
  ASSERT_TRUE(road.scene()->screenLocked());
  g.Director->animateBottomTo(game::kShadowChooserScene, game::SceneParams{.slide_index = 1});
  ASSERT_TRUE(app.reach(game::kShadowChooserScene));
  app.h().advance(6000);
  EXPECT_FALSE(app.h().find("next button"));
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach(g.Director->home));
}

TEST(ShadowMatchingScene, ACancelledTouchPutsThePieceBackWithoutTheReproach) {
  Road road;
  auto& app = road.app;
  app.launch({.fakeAds = true});
  open(road);
  road.waitForPiece();
  auto* play = road.scene()->play();
  auto piece = play->piece();
  const double restX = piece->x, restY = piece->y, restScale = piece->xScale;
  const engine::Point start = road.pieceOnScreen();
  app.h().touchBegan(start.x, start.y);
  app.h().touchMoved(start.x + 40, start.y - 40);
  EXPECT_EQ(play->state(), SlidePlay::State::Dragging);
  app.h().touchCancelled(start.x + 40, start.y - 40);
  EXPECT_EQ(play->state(), SlidePlay::State::Waiting);
  EXPECT_EQ(app.plays("wrong"), 0);
  EXPECT_EQ(app.h().input().focus(0), nullptr);
  app.h().advance(800);
  EXPECT_NEAR(piece->x, restX, 0.5);
  EXPECT_NEAR(piece->y, restY, 0.5);
  EXPECT_NEAR(piece->xScale, restScale, 1e-3);
  // A move that did not begin on the piece moves nothing.
  app.h().touchMoved(start.x + 100, start.y);
  EXPECT_NEAR(piece->x, restX, 0.5);
  // And it can still be placed.
  road.placeCurrent();
  EXPECT_EQ(play->currentItem(), 2);
}

TEST(ShadowMatchingScene, TheBackKeySlidesDownToTheChooserOnThatSlidesPage) {
  Road road;
  auto& app = road.app;
  app.launch({.fakeAds = true});
  open(road);
  app.h().advance(500);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach(game::kShadowChooserScene));
  EXPECT_EQ(road.chooser()->slider()->currentPage(), 1);
}

TEST(ShadowMatchingScene, TheBackButtonGoesThroughTheAdvertBreakWhenOneIsReadyElseSlidesUp) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "ready" : "none");
    Road road;
    auto& app = road.app;
    app.launch({.fakeAds = ready});
    open(road);
    app.h().advance(61000);  // past the adverts' own spacing
    ASSERT_TRUE(app.h().tapOn("back button"));
    app.h().frames(2);
    if (ready) {
      EXPECT_EQ(app.h().scenes().overlayName(), game::kAdvertBreakScene);
    } else {
      EXPECT_TRUE(app.h().scenes().overlayName().empty());
      app.h().advance(150);
      EXPECT_GT(app.h().scenes().scene(game::kShadowChooserScene)->view().y, 0);  // it comes up from below
    }
    ASSERT_TRUE(app.reach(game::kShadowChooserScene));
    EXPECT_EQ(road.chooser()->slider()->currentPage(), 1);
  }
}

TEST(ShadowMatchingScene, TheFirstThirdAndFifthVisitsOfARunAskForAnInterstitialAsTheyAreLeft) {
  Road road;
  auto& app = road.app;
  app.launch({.fakeAds = true});
  std::vector<int> asked;
  for (int visit = 1; visit <= 5; ++visit) {
    open(road);
    const int before = interstitialsShown(road);
    app.h().pressKey("back");
    ASSERT_TRUE(app.reach(game::kShadowChooserScene));
    asked.push_back(interstitialsShown(road) - before);
    app.h().advance(61000);  // past the adverts' own spacing
  }
  EXPECT_EQ(asked, (std::vector<int>{1, 0, 1, 0, 1}));
}

TEST(ShadowMatchingScene, ASlideNumberThatNamesNoSlidePlaysSlideOneWithOneLine) {
  for (int asked : {0, 2, -3}) {
    SCOPED_TRACE(asked);
    Road road;
    auto& app = road.app;
    app.launch({.fakeAds = true});
    open(road, asked);
    EXPECT_EQ(road.scene()->slideNumber(), 1);
    EXPECT_EQ(road.scene()->play()->order().size(), 3u);
    EXPECT_EQ(app.h().log().lines().size(), 1u);
    EXPECT_EQ(app.logged("no slide " + std::to_string(asked)), 1);
  }
  Road road;
  road.app.launch({.fakeAds = true});
  open(road, std::nullopt);
  EXPECT_EQ(road.scene()->slideNumber(), 1);
  EXPECT_TRUE(road.app.h().log().lines().empty());
}

}  // namespace
