// The whole game through the home card, with real touches: every tray letter dragged onto
// its silhouette as it glides (its place read from the display tree), a drop elsewhere,
// the cheer and the next round; leaving between rounds; the back button and key.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/gfx/screen.h"
#include "engine/platform/system_facts.h"
#include "game/letter_games/moving_shadows/moving_shadows_scene.h"
#include "game/letter_games/moving_shadows/shadows_game.h"
#include "game/services/theme_config.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using engine::Point;
using game::MovingShadowsRound;
using testsupport::GameApp;

// A dynamic_cast of null, or of a scene of another type, gives null, so openFromHome can test the
// result before it asks for the game.
game::MovingShadowsScene* sceneOf(GameApp& app) {
  return dynamic_cast<game::MovingShadowsScene*>(app.h().scenes().scene(game::kMovingShadowsScene));
}

// From the home scene, as a child gets there: the fourth card.
std::shared_ptr<game::MovingShadowsGame> openFromHome(GameApp& app) {
  // Each step that fails gives null instead of a test failure, since this helper returns a value.
  // Callers therefore assert the result before they use it.
  if (!app.h().tapOn("card " + std::string(game::kMovingShadowsScene))) return nullptr;
  if (!app.reach(game::kMovingShadowsScene)) return nullptr;
  return sceneOf(app) ? sceneOf(app)->game() : nullptr;
}

// Searches by letter, not by lane, because a letter may glide on any of the three. Empty lanes are
// skipped, and null means the letter has no silhouette out at the moment.
std::shared_ptr<game::GlowingSilhouette> glidingOf(const MovingShadowsRound& round, const std::string& id) {
  for (int lane = 1; lane <= 3; ++lane)
    if (auto s = round.lane(lane); s && s->objectname == id) return s;
  return nullptr;
}

// Gives the place in content coordinates, the ones touches are sent in. The letter must still be
// in the tray: a placed one is no longer found there and the pointer would be null.
Point letterAt(const MovingShadowsRound& round, const std::string& id) {
  auto l = round.trayLetter(id);
  return round.row().localToContent(l->x, l->y);
}

// Waits for the letter's silhouette to glide well inside the screen, then drags the letter
// to it in a dozen moves, each aimed at where the silhouette is at that moment.
bool dragOntoItsSilhouette(GameApp& app, const MovingShadowsRound& round, const std::string& id) {
  auto& h = app.h();
  const double width = h.visibleArea().width();
  std::shared_ptr<game::GlowingSilhouette> s;
  // The condition refreshes s on every check, so when the wait succeeds s is the very silhouette
  // that met it. The 120 units kept clear at both sides leave it room to go on gliding during the
  // drag.
  const bool inSight = h.advanceUntil(
      [&] {
        s = glidingOf(round, id);
        return s && s->x > 120 && s->x < width - 120;
      },
      40000);
  if (!inSight) return false;
  const Point from = letterAt(round, id);
  h.touchBegan(from.x, from.y);
  // Read again after the touch has begun, because the grab itself may shift the letter. The grip
  // is finger minus letter: with the finger at 300 and the letter at 310 it is -10, so for a
  // silhouette at 500 the finger goes to 490 and the letter lands on it.
  const Point held = letterAt(round, id);
  const Point grip{from.x - held.x, from.y - held.y};
  Point finger = from;
  // The loop stops as soon as the letter leaves the tray, since a move places it, not the lift.
  // The target is read afresh each time while the start stays fixed, so the last step, t = 1, is
  // right on the silhouette. From 312 towards 600 with no grip, step 3 puts the finger at 312 +
  // 288 * 0.25 = 384.
  for (int i = 1; i <= 12 && round.trayLetter(id); ++i) {
    const Point to = round.silhouetteLayer().localToContent(s->x, s->y);
    const double t = double(i) / 12;
    finger = {from.x + (to.x + grip.x - from.x) * t, from.y + (to.y + grip.y - from.y) * t};
    h.touchMoved(finger.x, finger.y);
  }
  h.touchEnded(finger.x, finger.y);
  return !round.trayLetter(id);
}

// The game registers "star" with the file the letter-slicing game uses too.
int starPlays(GameApp& app) {
  int n = 0;
  // Matches the file path in the recorded calls rather than the effect's name, as that name is
  // shared. Each comparison adds 0 or 1.
  for (const auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find("effects/star.mp3 loops") != std::string::npos;
  return n;
}

// A failed ASSERT returns from this function only, which is why it is void. Both counts are taken
// anew before each drag, so every letter must add exactly one of each sound.
void placeAll(GameApp& app, const MovingShadowsRound& round) {
  for (const std::string& id : round.trayLetterIds()) {
    SCOPED_TRACE(id);
    const int put = app.plays("piece-put-right"), star = starPlays(app);
    ASSERT_TRUE(dragOntoItsSilhouette(app, round, id));
    EXPECT_EQ(app.plays("piece-put-right"), put + 1);
    EXPECT_EQ(starPlays(app), star + 1);
  }
}

TEST(MovingShadowsScene, PlaysRoundAfterRoundWithRealTouches) {
  struct Case {
    const char* locale;
    const char* firstId;  // an id of the table the language picks
  };
  for (const Case c : {Case{"en", "A"}, Case{"ru", "1"}}) {
    SCOPED_TRACE(c.locale);
    GameApp app;
    app.launch({.locale = c.locale});
    auto game = openFromHome(app);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->letters().front().id, c.firstId);
    auto round = game->round();
    ASSERT_EQ(round->trayLetterIds().size(), 5u);
    const auto& sets = game::themeConfig(app.h().app()).LetterColors;
    // A fresh app starts at the first colour set, and the letters take the sets in tray order.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(round->trayLetter(round->letterIds()[i])->colours.base, sets[i].base);
    int nextLevels = 0;
    game->onNextLevel.connect(engine::OwnerToken{}, [&] { ++nextLevels; });

    // A drop in the empty sky: "wrong", and home again.
    app.h().advance(1200);
    const std::string first = round->letterIds().front();
    const Point home = letterAt(*round, first);
    const int wrong = app.plays("wrong");
    app.h().drag(home, {home.x + 60, 400}, 6);
    EXPECT_EQ(app.plays("wrong"), wrong + 1);
    // The way home takes half the distance in milliseconds but at least 200, so 400 is enough for
    // any drop up to 800 units away.
    app.h().advance(400);
    EXPECT_EQ(letterAt(*round, first).x, home.x);
    EXPECT_EQ(letterAt(*round, first).y, home.y);

    placeAll(app, *round);
    EXPECT_TRUE(round->trayLetterIds().empty());
    // The book at 1.5 s, onNextLevel at 3.5 s, the next round at 7 s.
    app.h().advance(1400);
    EXPECT_FALSE(app.h().find("book"));
    app.h().advance(200);
    EXPECT_TRUE(app.h().find("book"));
    app.h().advance(1000);
    testing_support::screenshot(app.h().app().service<engine::Screen>(), std::string("moving_shadows_cheer_") + c.locale);
    app.h().advance(3500 - 2600 + 50);
    EXPECT_EQ(nextLevels, 1);
    app.h().advance(6900 - 3550);
    EXPECT_EQ(game->round(), round);
    app.h().advance(150);
    // Holding the old round keeps its address from being reused, so unequal pointers do mean a new
    // round, and it can still be asked whether it was removed.
    ASSERT_NE(game->round(), round);
    EXPECT_EQ(game->roundsStarted(), 2);
    EXPECT_TRUE(round->removed());
    // The colour sets run on: the second round's five follow the first's.
    const auto& next = *game->round();
    // With seven sets the second round takes 5, 6, 0, 1 and 2.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(next.trayLetter(next.letterIds()[i])->colours.base, sets[(5 + i) % 7].base);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
  }
}

TEST(MovingShadowsScene, BetweenRoundsTouchesAreSwallowedButTheBackKeyLeavesAndNothingFollows) {
  GameApp app;
  auto& g = app.launch();
  auto game = openFromHome(app);
  ASSERT_TRUE(game);
  placeAll(app, *game->round());
  app.h().advance(500);
  ASSERT_TRUE(app.h().tapOn("back button"));  // under the waits' blockers
  app.h().advance(600);
  EXPECT_EQ(app.current(), game::kMovingShadowsScene);
  EXPECT_FALSE(app.h().scenes().busy());

  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  // Long enough to pass the marks for the book, onNextLevel and the next round, had any of them
  // survived the leaving.
  app.h().advance(10000);
  EXPECT_FALSE(app.h().find("book"));
  EXPECT_EQ(game->roundsStarted(), 1);
  EXPECT_TRUE(g.Overlay->global_overlays().empty());
  EXPECT_EQ(engine::tweens().countTagged(MovingShadowsRound::kTag), 0u);
  // Nothing blocks the home screen.
  ASSERT_TRUE(app.h().tapOn("card " + std::string(game::kMovingShadowsScene)));
  EXPECT_TRUE(app.reach(game::kMovingShadowsScene));
}

TEST(MovingShadowsScene, TheBackButtonStopsTheGameAndLeavesOnceThroughTheBreak) {
  GameApp app;
  app.launch({.fakeAds = true});
  auto game = openFromHome(app);
  ASSERT_TRUE(game);
  app.h().advance(4500);  // silhouettes gliding
  // Without this the zero expected after the touch would prove nothing.
  ASSERT_GT(engine::tweens().countTagged(MovingShadowsRound::kTag), 0u);
  auto back = app.h().find("back button");
  ASSERT_TRUE(back);
  const engine::Rect b = back->contentBounds();
  EXPECT_EQ(b.xMin, 10);
  EXPECT_EQ(b.yMin, 10);
  const Point at{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  app.h().touchBegan(at.x, at.y);
  EXPECT_GT(engine::tweens().countTagged(MovingShadowsRound::kTag), 0u);  // only the end of a touch acts
  app.h().touchEnded(at.x, at.y);
  EXPECT_EQ(engine::tweens().countTagged(MovingShadowsRound::kTag), 0u);  // stopped before leaving
  // A second tap and the back key arrive while the scene is already being left; neither may start
  // another departure, hence the single interstitial counted below.
  app.h().tap(at.x, at.y);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  const auto& calls = app.fakeAds()->calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "showInterstitial"), 1);
}

TEST(MovingShadowsScene, OnAWideIPhoneTheBackButtonStands20UnitsFurtherIn) {
  for (const char* platform : {"iOS", "Linux"}) {
    SCOPED_TRACE(platform);
    GameApp app;
    app.launch({.windowWidth = 1600, .windowHeight = 768});
    // Set before the game is opened, so that the scene is laid out for this platform. The window
    // is the same in both passes, which leaves the platform as the only difference.
    app.h().app().service<engine::SystemFacts>().setPlatform(platform, "1");
    ASSERT_TRUE(openFromHome(app));
    EXPECT_EQ(app.h().find("back button")->contentBounds().xMin, std::string(platform) == "iOS" ? 30 : 10);
  }
}

TEST(MovingShadowsScene, TheGamePicksItsLetterTableItself) {
  GameApp app;
  auto& g = app.launch();
  g.letters_to_code = game::cyrillicLetters();  // as the face slides may leave it
  auto game = game::MovingShadowsGame::construct();
  app.stage().insert(game);
  ASSERT_EQ(int(game->alphabet().size()), g.localization->get_alphabet_count());
  // Compares addresses, not contents: the game must use the shared Latin table itself, whatever
  // table was left in letters_to_code.
  EXPECT_EQ(game->letters().data(), game::latinLetters().data());
  for (const auto& id : game->alphabet()) {
    const auto& latin = game::latinLetters();
    EXPECT_TRUE(std::any_of(latin.begin(), latin.end(), [&](const game::LetterRow& r) { return r.id == id; })) << id;
  }
}

TEST(MovingShadowsScene, ColoursRunOnFromOneVisitToTheNext) {
  GameApp app;
  auto& g = app.launch();
  const auto& sets = game::themeConfig(app.h().app()).LetterColors;
  std::vector<std::string> seen;
  for (int visit = 0; visit < 2; ++visit) {
    auto game = openFromHome(app);
    ASSERT_TRUE(game);
    for (const auto& id : game->round()->letterIds()) seen.push_back(game->round()->trayLetter(id)->colours.base);
    g.Director->animateTopTo(g.Director->home);
    ASSERT_TRUE(app.reach("Scenes.landing"));
  }
  ASSERT_EQ(seen.size(), 10u);
  // The second visit goes on at set 5, and its third letter, seen[7], wraps round to set 0.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], sets[i % 7].base) << i;
}

TEST(MovingShadowsScene, LooksLikeGlowingShadowsOverATray) {
  GameApp app;
  app.launch();
  auto game = openFromHome(app);
  ASSERT_TRUE(game);
  auto& screen = app.h().app().service<engine::Screen>();
  const double ppu = screen.displayScale();
  app.h().advance(4300);  // risen, three silhouettes gliding
  auto round = game->round();
  ASSERT_EQ(round->gliding(), 3);
  const auto gliding = testing_support::screenshot(screen, "moving_shadows_gliding");
  const double h = app.h().visibleArea().height();
  // Screenshots are indexed in pixels, so units are multiplied by ppu. Sixty units from the bottom
  // is the middle of the 120-unit strip, and x = 5 keeps clear of the letters.
  const auto wood = gliding.at(int(5 * ppu), int((h - 60) * ppu));
  EXPECT_GT(wood.r, wood.b + 30);  // the tray's wood, not the sky
  const auto sky = gliding.at(int(5 * ppu), int(380 * ppu));
  EXPECT_GT(sky.b, sky.r);

  // A placed letter wears its face: the whites of its eyes.
  std::string id;
  for (int lane = 1; lane <= 3 && id.empty(); ++lane)
    if (auto s = round->lane(lane); s->x > 150 && s->x < app.h().visibleArea().width() - 150) id = s->objectname;
  // If none is far enough in, any lane will do, because the drag waits for its silhouette anyway.
  if (id.empty()) id = round->lane(1)->objectname;
  // Taken before the drag, as the tray no longer gives out a placed letter.
  auto letter = round->trayLetter(id);
  ASSERT_TRUE(dragOntoItsSilhouette(app, *round, id));
  // The face shows at once and the letter begins to fade only after 1.7 s, so at 300 ms it is
  // still fully opaque.
  app.h().advance(300);
  const auto placed = testing_support::screenshot(screen, "moving_shadows_placed");
  const engine::Rect b = letter->contentBounds();
  int whites = 0;
  for (int y = int(b.yMin * ppu); y < int(b.yMax * ppu); ++y)
    for (int x = int(b.xMin * ppu); x < int(b.xMax * ppu); ++x) {
      const auto c = placed.at(x, y);
      whites += c.r > 245 && c.g > 245 && c.b > 245;
    }
  EXPECT_GT(whites, 20);
}

}  // namespace
