// The memory game end to end on the headless harness, through real touches at the boxes'
// centres (which letter a box holds is read from the display tree): the fifth home card,
// a miss, every pair, the finish on the stepped clock with a balloon popped while the
// screen is blocked, the next button into level 2 with its withheld pair, level 5's
// swaps, level 7, and leaving right after the last pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/display/text.h"
#include "game/kit/screen_area.h"
#include "game/letter_games/memory/memory_scene.h"
#include "game/services/leave_game.h"
#include "game/services/theme_paths.h"
#include "memory_test_support.h"
#include "support/game_app.h"

namespace {

using memorytest::centreOf;
using testsupport::GameApp;

// A box as the display tree shows it.
struct TreeBox {
  engine::ObjectPtr box;
  std::string letter;
  bool closed() const { return std::static_pointer_cast<engine::Group>(box)->findByName("box lid")->alpha() == 1; }
  bool shown() const { return box->isVisible && box->alpha() > 0; }
};

struct Road {
  GameApp app;

  game::MemoryScene* scene() { return dynamic_cast<game::MemoryScene*>(app.h().scenes().scene(game::kMemoryScene)); }
  std::vector<TreeBox> boxes() {
    std::vector<TreeBox> out;
    auto grid = app.h().findAs<engine::Group>("memory grid");
    if (!grid) return out;
    for (const auto& child : grid->children()) {
      if (child->name != "memory box") continue;
      auto group = std::dynamic_pointer_cast<engine::Group>(child);
      for (const auto& part : group->children())
        if (part->name.rfind("letter ", 0) == 0) out.push_back({child, part->name.substr(7)});
    }
    return out;
  }
  // The closed boxes that can be played, by letter.
  std::map<std::string, std::vector<TreeBox>> closedPairs() {
    std::map<std::string, std::vector<TreeBox>> out;
    for (auto& b : boxes())
      if (b.shown() && b.closed()) out[b.letter].push_back(b);
    return out;
  }
  void tap(const TreeBox& b) {
    const engine::Point c = centreOf(*b.box);
    app.h().tap(c.x, c.y);
  }
  bool blockedAt(engine::Point p) {
    auto names = app.h().namesAt(p.x, p.y);
    return !names.empty() && names.front() == "blocking layer";
  }
  // Plays every pair but `leave`; answers the time the last of them matched.
  double playPairs(size_t leave = 0) {
    const bool shuffle = scene()->level().shuffleMode;
    for (;;) {
      auto pairs = closedPairs();
      if (pairs.size() <= leave) return app.h().now();
      auto& [letter, two] = *pairs.begin();
      tap(two[0]);
      tap(two[1]);
      const double matched = app.h().now();
      if (pairs.size() == leave + 1) return matched;
      app.h().advance(shuffle ? 2600 : 1600);
    }
  }
  std::string speechOf(const std::string& id) {
    auto& g = app.g();
    for (const auto& row : g.letters_to_code)
      if (row.id == id) return game::letterNameSound(g.language, *g.localization->get_rev(row.key));
    return "?";
  }
  bool after(double t) {
    return app.h().advanceUntil([&] { return app.h().now() >= t; }, 20000);
  }
};

TEST(MemoryRoad, HomeCardPairsFinishAndTheNextLevelInALatinAndACyrillicLanguage) {
  const struct {
    const char* locale;
    const char* language;
    bool cyrillic;
  } cases[] = {{"en", "English", false}, {"ru", "Russian", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    Road road;
    auto& app = road.app;
    auto& g = app.launch({.locale = c.locale});
    ASSERT_EQ(g.language, c.language);
    // A scene before left the other table behind: the game picks its own.
    g.letters_to_code = c.cyrillic ? game::latinLetters() : game::cyrillicLetters();
    ASSERT_TRUE(app.h().tapOn("card Scenes.Memory.memory"));
    ASSERT_TRUE(app.reach(game::kMemoryScene));
    EXPECT_EQ(g.letters_to_code.data(), (c.cyrillic ? game::cyrillicLetters() : game::latinLetters()).data());

    // Level 1: three letters twice in a 3 by 2 grid, 0.7 of the screen high and centred.
    auto* scene = road.scene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->level().level, 1);
    auto boxes = road.boxes();
    ASSERT_EQ(boxes.size(), 6u);
    const engine::Rect screen = game::actualContent();
    const auto& grid = *scene->grid();
    EXPECT_NEAR(grid.gridHeight() * grid.yScale, 0.7 * screen.height(), 1e-6);
    EXPECT_NEAR(grid.x + grid.gridWidth() * grid.xScale / 2, screen.width() / 2, 1e-6);
    for (const auto& b : boxes) EXPECT_TRUE(b.closed());
    EXPECT_TRUE(app.h().find("back button"));
    app.h().screenshot(std::string("memory_level1_closed_") + c.locale);

    // A miss closes after a second.
    TreeBox a = boxes[0], b = boxes[0];
    for (const auto& x : boxes)
      if (x.letter != a.letter) b = x;
    road.tap(a);
    road.tap(b);
    app.h().advance(150);
    app.h().screenshot(std::string("memory_lids_folding_") + c.locale);
    app.h().advance(750);
    EXPECT_FALSE(a.closed());
    app.h().advance(1000);
    EXPECT_TRUE(a.closed() && b.closed());

    // The first pair: its letter's name is spoken and both stay open.
    auto pairs = road.closedPairs();
    const auto first = pairs.begin()->second;
    road.tap(first[0]);
    road.tap(first[1]);
    EXPECT_EQ(memorytest::played(*app.audio(), road.speechOf(first[0].letter)), 1);
    app.h().advance(900);
    app.h().screenshot(std::string("memory_pair_open_") + c.locale);
    app.h().advance(700);
    EXPECT_FALSE(first[0].closed());

    // The last pair: the back key is off and the screen blocked at once.
    const double T = road.playPairs();
    EXPECT_EQ(scene->grid()->matchedCount(), 6);
    app.h().advance(200);
    app.h().pressKey("back");
    app.h().advance(600);
    EXPECT_EQ(app.current(), game::kMemoryScene);
    EXPECT_TRUE(road.blockedAt(centreOf(*a.box)));
    EXPECT_TRUE(road.after(T + 1950));
    EXPECT_FALSE(app.h().find("book"));
    EXPECT_TRUE(road.after(T + 2100));
    EXPECT_TRUE(app.h().find("book"));  // 2000 ms after the pair
    EXPECT_TRUE(road.after(T + 3600));
    app.h().screenshot(std::string("memory_cheer_") + c.locale);
    EXPECT_TRUE(road.after(T + 5450));
    auto book = app.h().find("book");  // popped up by T + 3200, it sinks 2300 ms later
    ASSERT_TRUE(book);
    EXPECT_EQ(book->y, screen.height());
    EXPECT_TRUE(road.after(T + 5950));
    EXPECT_GT(book->y, screen.height());
    EXPECT_FALSE(app.h().find("balloons"));
    EXPECT_TRUE(road.after(T + 6400));
    EXPECT_FALSE(app.h().find("book"));  // sunk 2300 ms after it popped up, and gone
    auto balloons = app.h().findAs<engine::Group>("balloons");
    ASSERT_TRUE(balloons);
    EXPECT_EQ(balloons->numChildren(), 20u);
    EXPECT_TRUE(road.after(T + 7200));
    app.h().screenshot(std::string("memory_balloons_") + c.locale);
    // Above the blockers: a balloon on screen pops at a touch.
    bool popped = false;
    for (size_t i = 0; i < balloons->numChildren() && !popped; ++i) {
      const engine::Point at = centreOf(*balloons->child(i));
      const auto names = app.h().namesAt(at.x, at.y);
      if (!screen.contains(at.x, at.y) || names.empty() || names.front() != "balloon" ||
          std::find(names.begin(), names.end(), "blocking layer") == names.end())
        continue;
      const size_t before = balloons->numChildren();
      app.h().tap(at.x, at.y);
      EXPECT_EQ(balloons->numChildren(), before - 1);
      popped = true;
    }
    EXPECT_TRUE(popped);
    EXPECT_TRUE(road.after(T + 11900));
    EXPECT_FALSE(app.h().find("next button"));
    EXPECT_TRUE(g.backbutton->busy());
    EXPECT_TRUE(road.blockedAt(centreOf(*a.box)));
    EXPECT_TRUE(road.after(T + 12100));
    ASSERT_TRUE(app.h().find("next button"));
    EXPECT_FALSE(g.backbutton->busy());
    EXPECT_FALSE(road.blockedAt(centreOf(*a.box)));
    EXPECT_FALSE(app.h().find("balloons"));  // its balloons gone, the group went with them
    app.h().advance(1000);

    // The next button cross-fades through the pass-through scene into level 2.
    ASSERT_TRUE(app.h().tapOn("next button"));
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.current() == game::kTransitionScene; }, 2000));
    EXPECT_TRUE(app.h().scenes().overlayName().empty());  // no advert break on this way
    ASSERT_TRUE(app.reach(game::kMemoryScene));
    ASSERT_TRUE(road.scene());
    EXPECT_EQ(road.scene()->level().level, 2);
    boxes = road.boxes();
    ASSERT_EQ(boxes.size(), 8u);
    std::vector<TreeBox> hidden;
    for (const auto& x : boxes)
      if (!x.box->isVisible) hidden.push_back(x);
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(hidden[0].letter, hidden[1].letter);
    EXPECT_EQ(road.closedPairs().size(), 3u);
    EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
  }
}

TEST(MemoryRoad, LevelFourWithholdsAPairAndLevelFivesPairsVanishWhileTwoPairsOfBoxesTradePlaces) {
  Road road;
  auto& app = road.app;
  auto& g = app.launch();
  g.Director->animateBottomTo(game::kMemoryScene, game::SceneParams{.level = 4});
  ASSERT_TRUE(app.reach(game::kMemoryScene));
  EXPECT_EQ(road.boxes().size(), 12u);
  EXPECT_EQ(road.closedPairs().size(), 5u);
  auto pairs = road.closedPairs();
  road.tap(pairs.begin()->second[0]);
  road.tap(std::next(pairs.begin())->second[0]);
  app.h().advance(800);
  app.h().screenshot("memory_level4");

  // A scene is entered anew through the pass-through scene.
  g.Director->animateFadeTo(game::kTransitionScene, game::SceneParams{.next_scene = game::kMemoryScene, .level = 5});
  EXPECT_TRUE(app.h().advanceUntil([&] { return app.current() == game::kTransitionScene; }, 2000));
  ASSERT_TRUE(app.reach(game::kMemoryScene));
  EXPECT_EQ(road.scene()->level().level, 5);
  pairs = road.closedPairs();
  ASSERT_EQ(pairs.size(), 6u);
  std::map<const engine::DisplayObject*, engine::Point> before;
  for (const auto& b : road.boxes()) before[b.box.get()] = {b.box->x, b.box->y};
  const auto two = pairs.begin()->second;
  road.tap(two[0]);
  road.tap(two[1]);
  app.h().advance(1600 + 100 + 120);
  app.h().screenshot("memory_level5_trading_places");
  app.h().advance(730);
  EXPECT_FALSE(two[0].shown());
  EXPECT_FALSE(two[1].shown());
  int moved = 0;
  for (const auto& b : road.boxes())
    if (b.shown()) moved += b.box->x != before[b.box.get()].x || b.box->y != before[b.box.get()].y;
  EXPECT_EQ(moved, 4);
  // Taps reach the boxes where they stand now.
  pairs = road.closedPairs();
  ASSERT_EQ(pairs.size(), 5u);
  road.tap(pairs.begin()->second[0]);
  road.tap(pairs.begin()->second[1]);
  EXPECT_EQ(road.scene()->grid()->matchedCount(), 4);
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST(MemoryRoad, LevelSevenPlaysFiveAndItsNextButtonPassesSix) {
  Road road;
  auto& app = road.app;
  auto& g = app.launch({.fakeAds = true});
  std::optional<game::SceneParams> handedOn;
  g.Director->animateBottomTo(game::kMemoryScene, game::SceneParams{.level = 7});
  ASSERT_TRUE(app.reach(game::kMemoryScene));
  EXPECT_EQ(road.scene()->level().level, 5);
  // The pass-through scene stands in for a spy that keeps what it is handed.
  app.h().scenes().registerScene(game::kTransitionScene, engine::SceneHandlers{
      .create = [&](engine::Scene&, engine::SceneEvent& e) {
        if (auto* p = e.paramsAs<game::SceneParams>()) handedOn = *p;
      }});
  const double T = road.playPairs();
  EXPECT_TRUE(road.after(T + 12100));
  ASSERT_TRUE(g.ads->hasInterstitial() && g.ads->canShowInterstitial());
  ASSERT_TRUE(app.h().tapOn("next button"));
  app.h().frames(2);
  EXPECT_TRUE(app.h().scenes().overlayName().empty());  // an advert is ready, yet this way goes without the break
  EXPECT_TRUE(app.h().advanceUntil([&] { return handedOn.has_value(); }, 2000));
  ASSERT_TRUE(handedOn);
  EXPECT_EQ(handedOn->level, 6);
  EXPECT_EQ(handedOn->next_scene, game::kMemoryScene);
}

TEST(MemoryRoad, LeavingRightAfterTheLastPairLeavesNothingRunningAndTheBackKeyWorkingAtHome) {
  Road road;
  auto& app = road.app;
  auto& g = app.launch();
  g.Director->animateBottomTo(game::kMemoryScene);
  ASSERT_TRUE(app.reach(game::kMemoryScene));
  const engine::OwnerToken show = road.scene()->token();
  road.playPairs();
  EXPECT_TRUE(g.backbutton->busy());
  // A forced move, as after a suspend.
  app.h().suspend();
  g.Director->animateTopTo(g.Director->home);
  app.h().resume();
  ASSERT_TRUE(app.reach("Scenes.landing"));
  app.h().advance(14000);
  EXPECT_FALSE(app.h().find("book"));
  EXPECT_FALSE(app.h().find("balloons"));
  EXPECT_FALSE(app.h().find("next button"));
  EXPECT_FALSE(app.h().find("blocking layer"));
  EXPECT_TRUE(g.Overlay->global_overlays().empty());
  EXPECT_EQ(engine::timers().countOwnedBy(show), 0u);
  EXPECT_EQ(engine::tweens().countOwnedBy(show), 0u);
  EXPECT_EQ(engine::frameListeners().countOwnedBy(show), 0u);
  EXPECT_FALSE(g.backbutton->busy());
  // The key is heard again: the game's own handler, left on top, goes without acting.
  const size_t handlers = g.backbutton->size();
  ASSERT_GT(handlers, 0u);
  app.h().pressKey("back");
  EXPECT_EQ(g.backbutton->size(), handlers - 1);
  app.h().advance(600);
  EXPECT_EQ(app.current(), "Scenes.landing");
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST(MemoryRoad, LeavingWhileTheBalloonsFallLetsThemFallOnAndTheirGroupGoesWithTheLast) {
  Road road;
  auto& app = road.app;
  auto& g = app.launch();
  g.Director->animateBottomTo(game::kMemoryScene);
  ASSERT_TRUE(app.reach(game::kMemoryScene));
  const double T = road.playPairs();
  EXPECT_TRUE(road.after(T + 6100));
  auto balloons = app.h().findAs<engine::Group>("balloons");
  ASSERT_TRUE(balloons);
  g.Director->jumpToScene(g.Director->home);
  ASSERT_TRUE(app.reach("Scenes.landing"));
  const size_t early = balloons->numChildren();
  EXPECT_LT(early, 20u);
  app.h().advance(500);
  EXPECT_EQ(balloons->numChildren(), early);  // no more come, none is cut off
  EXPECT_FALSE(g.backbutton->busy());
  app.h().advance(5000);
  EXPECT_FALSE(app.h().find("balloons"));
  EXPECT_TRUE(balloons->removed());
}

}  // namespace

namespace {

int textsIn(const engine::Group& group) {
  int n = 0;
  for (const auto& child : group.children()) {
    n += dynamic_cast<const engine::Text*>(child.get()) != nullptr;
    if (auto* g = dynamic_cast<const engine::Group*>(child.get())) n += textsIn(*g);
  }
  return n;
}

TEST(MemoryScene, TheBackButtonSitsTopLeftAndSlidesUpHomeAndTheScreenHoldsNoText) {
  GameApp app;
  auto& g = app.launch();
  g.Director->animateBottomTo(game::kMemoryScene);
  ASSERT_TRUE(app.reach(game::kMemoryScene));
  auto back = app.h().find("back button");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->contentBounds().xMin, 10);
  EXPECT_EQ(back->contentBounds().yMin, 10);
  EXPECT_EQ(textsIn(app.h().scenes().scene(game::kMemoryScene)->view()), 0);
  ASSERT_TRUE(app.h().tapOn("back button"));
  app.h().frames(2);
  EXPECT_TRUE(app.h().scenes().overlayName().empty());  // no interstitial is ready
  app.h().advance(150);
  EXPECT_GT(app.h().scenes().scene("Scenes.landing")->view().y, 0);  // home comes up from below
  ASSERT_TRUE(app.reach("Scenes.landing"));
}

}  // namespace
