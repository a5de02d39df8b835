// Letter slicing played as a child plays it, through real touch events from the home
// card on, in a latin and a cyrillic language: a letter cut in flight, letters and an
// animal cut until the penalty, letters let fall to the completed dialog, Replay, and
// back twice to home; with pictures of each moment. And a monkey that leaves no body
// behind in the shared physics world.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "engine/display/image.h"
#include "engine/display/mask.h"
#include "game/kit/screen_area.h"
#include "game/letter_games/slicing/throw_rules.h"
#include "game/letters/letter_table.h"
#include "game/services/leave_game.h"
#include "game/services/theme_paths.h"
#include "tests/game/letter_games/slicing/slicing_support.h"

namespace {

using namespace slicing_test;
using testsupport::GameApp;

// The objects of that name wholly inside the visible area, in the game layer.
std::vector<engine::ObjectPtr> onScreen(game::LetterSlicingScene& s, const std::string& name) {
  const engine::Rect area = game::actualContent();
  std::vector<engine::ObjectPtr> out;
  for (auto& o : s.gameLayer()->children()) {
    if (o->name != name || o->removed()) continue;
    const engine::Rect b = o->contentBounds();
    if (b.xMin > 0 && b.xMax < area.width() && b.yMin > 0 && b.yMax < area.height() - 5) out.push_back(o);
  }
  return out;
}

int countNamed(game::LetterSlicingScene& s, const std::string& name) {
  int n = 0;
  for (auto& o : s.gameLayer()->children()) n += o->name == name;
  return n;
}

// A finger across the object through its centre, left to right, a phase a frame.
// Answers the time of the frame in which a penalty began, if one did.
std::optional<double> swipeThrough(GameApp& app, game::LetterSlicingScene& s, const engine::ObjectPtr& o) {
  const engine::Rect b = o->contentBounds();
  const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
  const double w = game::actualContent().width();
  const double left = std::max(1.0, cx - 70), right = std::min(w - 1, cx + 70);
  std::optional<double> penalty;
  auto watch = [&] {
    if (!penalty && s.penaltyRunning()) penalty = app.h().now();
  };
  app.h().touchBegan(left, cy), watch();
  app.h().touchMoved(cx, cy), watch();
  app.h().touchMoved(right, cy), watch();
  app.h().touchEnded(right, cy), watch();
  return penalty;
}

struct Language {
  const char* locale;
  const char* name;
  bool cyrillic;
};

class SlicingPlay : public ::testing::TestWithParam<Language> {};

TEST_P(SlicingPlay, CutLettersPayForAnAnimalLetThreeFallReplayAndGoHome) {
  const Language lang = GetParam();
  GameApp app;
  auto& g = app.launch({.locale = lang.locale});
  ASSERT_EQ(g.language, lang.name);
  ASSERT_TRUE(app.h().tapOn("card Scenes.Games.scene-ninja"));
  ASSERT_TRUE(app.reach(game::kLetterSlicingScene));
  auto* s = sceneOf(app);
  ASSERT_TRUE(s);
  auto& field = *s->field();
  EXPECT_EQ(g.letters_to_code.data(), lang.cyrillic ? game::cyrillicLetters().data() : game::latinLetters().data());
  const std::string shots = std::string("slicing_") + lang.locale;

  // A letter in flight, its place read from the display tree, cut by a swipe.
  ASSERT_TRUE(app.h().advanceUntil([&] {
    auto letters = onScreen(*s, "thrown letter");
    return !letters.empty() && letters[0]->contentBounds().yMax < game::actualContent().height() - 120;
  }, 6000));
  EXPECT_TRUE(app.h().screenshot(shots + "_flight"));
  auto target = onScreen(*s, "thrown letter")[0];
  game::slicing::ThrownPtr thrown;
  for (auto& t : field.flyingObjects)
    if (t->image == target) thrown = t;
  ASSERT_TRUE(thrown);
  ASSERT_FALSE(thrown->index.empty());
  EXPECT_EQ(*g.localization->get(thrown->index), thrown->name);
  swipeThrough(app, *s, target);
  EXPECT_TRUE(target->removed());
  EXPECT_EQ(field.slicedCount, 1);
  ASSERT_EQ(countNamed(*s, "letter half"), 2);
  for (auto& o : s->gameLayer()->children()) {
    if (o->name != "letter half") continue;
    auto half = std::dynamic_pointer_cast<engine::Image>(o);
    EXPECT_EQ(half->path(), thrown->file);
    ASSERT_TRUE(half->mask && half->mask->texture);
    EXPECT_EQ(half->mask->path, "Assets/Images/Masks/cutmask.png");
    EXPECT_EQ(half->mask->scaleX, 0.5);
  }
  EXPECT_EQ(countNamed(*s, "slice mark"), 1);
  EXPECT_EQ(countNamed(*s, "slice stars"), 1);
  EXPECT_EQ(starts(app, game::letterNameSound(g.language, thrown->index)), 1);
  app.h().advance(400);  // the halves on their way apart
  EXPECT_TRUE(app.h().screenshot(shots + "_cut"));

  // Play on, cutting every letter in sight, until an animal is cut.
  const int sliced = field.slicedCount;
  std::optional<double> since;
  ASSERT_TRUE(app.h().advanceUntil([&] {
    auto animals = onScreen(*s, "thrown animal");
    if (!animals.empty()) {
      since = swipeThrough(app, *s, animals[0]);
    } else if (auto letters = onScreen(*s, "thrown letter"); !letters.empty()) {
      since = swipeThrough(app, *s, letters[0]);
    }
    return since.has_value();
  }, 60000));
  EXPECT_GE(field.slicedCount, sliced);
  EXPECT_EQ(s->points()->lit(), 0);
  ASSERT_TRUE(app.h().find("penalty flash"));
  EXPECT_FALSE(s->cutter()->attached());
  // The penalty: the layer swings to and fro fourteen times, and at 3300 ms it is over.
  int turns = 0;
  double lastX = s->gameLayer()->x, lastDx = 0;
  bool pictured = false;
  while (s->penaltyRunning() && app.h().now() - *since < 4000) {
    app.h().frames(1);
    const double dx = s->gameLayer()->x - lastX;
    if (dx != 0) {
      if (lastDx != 0 && (dx > 0) != (lastDx > 0)) ++turns;
      lastDx = dx;
    }
    lastX = s->gameLayer()->x;
    if (!pictured && app.h().now() - *since >= 600) pictured = app.h().screenshot(shots + "_penalty");
  }
  EXPECT_TRUE(pictured);
  EXPECT_EQ(turns, game::slicing::kShakes);
  EXPECT_NEAR(app.h().now() - *since, 3300, 17);
  EXPECT_FALSE(app.h().find("penalty flash"));
  EXPECT_TRUE(s->cutter()->attached());

  // Hands off: three letters fall out and the game is over, with the stars it earned.
  ASSERT_TRUE(app.h().advanceUntil([&] { return bool(s->completedDialog()); }, 60000));
  EXPECT_EQ(s->points()->lit(), 3);
  EXPECT_EQ(s->completedDialog()->stars(), game::slicing::starsFor(field.slicedCount));
  app.h().advance(3000);
  EXPECT_TRUE(app.h().screenshot(shots + "_completed"));

  // Replay: a fresh game through the pass-through scene.
  ASSERT_TRUE(app.h().tapOn("dialog Replay"));
  ASSERT_TRUE(app.h().advanceUntil([&] { return app.current() == game::kTransitionScene; }));
  ASSERT_TRUE(app.reach(game::kLetterSlicingScene));
  s = sceneOf(app);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->field()->slicedCount, 0);
  EXPECT_EQ(s->points()->lit(), 0);
  EXPECT_FALSE(s->completedDialog());

  // Back twice: paused, then home.
  app.h().advance(1500);
  app.h().pressKey("back");
  EXPECT_TRUE(s->pauseDialog());
  EXPECT_EQ(app.current(), game::kLetterSlicingScene);
  app.h().advance(600);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_EQ(app.logged("slicing"), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, SlicingPlay,
                         ::testing::Values(Language{"en", "English", false}, Language{"ru", "Russian", true}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(SlicingMonkey, RandomTapsAndSwipesLeaveTheSharedWorldAsTheyFoundIt) {
  for (uint32_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    GameApp app;
    auto& g = app.launch();
    auto& world = physics(app);
    const size_t before = world.bodyCount();
    std::mt19937 gen(seed);
    int visits = 0;
    for (int round = 0; round < 600 && visits < 3; ++round) {
      if (app.current() != game::kLetterSlicingScene) {
        g.Director->jumpToScene(game::kLetterSlicingScene);
        app.h().settle();
      }
      app.h().monkey({.actions = 4, .seed = uint32_t(gen()), .backKey = false});
      if (gen() % 5 == 0 && g.backbutton->size() > 0) app.h().pressKey("back");
      if (app.current() != game::kLetterSlicingScene) {
        app.h().settle();
        EXPECT_EQ(world.bodyCount(), before) << "after leaving for " << app.current();
        ++visits;
      }
    }
    EXPECT_GT(visits, 0);
    EXPECT_EQ(app.logged("slicing"), 0);
  }
}

}  // namespace
