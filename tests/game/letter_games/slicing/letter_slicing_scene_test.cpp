// The letter-slicing scene around its play field: how it is entered, its layout, the
// pause and completed dialogs, the penalty for a cut animal, the back key in every state,
// the ways out, and what is left behind once it has gone.
#include "game/letter_games/slicing/letter_slicing_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/screen_area.h"
#include "game/letter_games/slicing/throw_rules.h"
#include "game/services/leave_game.h"
#include "tests/game/letter_games/slicing/slicing_support.h"

namespace {

using namespace slicing_test;
using game::slicing::ThrownPtr;
using testsupport::GameApp;

// Compared both with the running scene and with the navigator's own record. The two can differ:
// the Home button of the dialogs goes home without touching that record.
constexpr const char* kHome = "Scenes.landing";

// Counts what the game asks of the advert facade.
struct CountingAds : game::AdsFacade {
  // Counted from the moment the facade is installed and not reset, so one visit to the scene
  // should read one load on entry and one show on leaving.
  int loads = 0, shows = 0;
  void loadInterstitial() override { ++loads; }
  void showInterstitial() override { ++shows; }
};

// Opened from the home scene the way the child does, with the navigator.
game::LetterSlicingScene* openFromHome(GameApp& app) {
  // Opening through the navigator also updates its currentScene and previousScene, which the tests
  // of the ways out compare afterwards. A direct jump to the scene would leave those checks
  // without a meaningful start.
  app.g().Director->animateBottomTo(game::kLetterSlicingScene);
  // EXPECT rather than ASSERT, because the fatal gtest macros can be used only in functions that
  // return void. Callers that depend on the scene assert the returned pointer themselves.
  EXPECT_TRUE(app.reach(game::kLetterSlicingScene));
  return sceneOf(app);
}

// Everything of the scene's own show that could still run.
size_t ownedWork(const engine::OwnerToken& t) {
  // Sums three separate registries by owner, so zero means that no timer, tween or frame listener
  // of that owner is left. It needs just the token and can be asked after the scene itself has
  // gone.
  return engine::timers().countOwnedBy(t) + engine::tweens().countOwnedBy(t) + engine::frameListeners().countOwnedBy(t);
}

// An animal is allowed once throwsSinceAnimal has reached 3, and kind 1 then picks it; at a lower
// count the same draws would give a letter. The throws are stopped twice because launch itself
// sets the timer for the next throw, so the first stop covers the pending one and the second the
// new one.
ThrownPtr throwAnimal(game::slicing::SliceField& field) {
  stopThrows(field);
  field.throwsSinceAnimal = 3;
  ThrownPtr t = field.launch({.power = 40, .kind = 1, .b = -24});
  stopThrows(field);
  return t;
}

TEST(LetterSlicingScene, TheSecondHomeCardOpensItAndTheMusicStopsForGood) {
  GameApp app;
  app.launch();
  ASSERT_EQ(app.current(), kHome);
  // Channel 1 must be playing before the scene opens, otherwise the pause found afterwards would
  // prove nothing.
  ASSERT_TRUE(app.audio()->playing(1));
  EXPECT_FALSE(app.audio()->channel(1).paused);
  ASSERT_TRUE(app.h().tapOn("card Scenes.Games.scene-ninja"));
  ASSERT_TRUE(app.reach(game::kLetterSlicingScene));
  EXPECT_TRUE(app.audio()->channel(1).paused);
  app.h().pressKey("back");
  // The pause dialog gets 600 ms to come up before the second press, which then leaves the scene
  // instead of opening a dialog.
  app.h().advance(600);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach(kHome));
  app.h().advance(6000);
  EXPECT_TRUE(app.audio()->channel(1).paused);  // nothing here or at home plays it again
}

TEST(LetterSlicingScene, TheLayerHoldsThePlayUnderTheDialogsWithTheCounterTopRightAndTheBackButtonTopLeft) {
  GameApp app;
  auto& g = app.launch();
  auto* s = openFromHome(app);
  ASSERT_TRUE(s);
  const engine::Rect area = game::actualContent();
  // Child 0 is drawn first, so dialogs and the penalty flash that join the view later lie above
  // the play.
  EXPECT_EQ(s->view().child(0), s->gameLayer());
  auto backdrop = app.h().find("background");
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(backdrop->parent(), s->gameLayer().get());
  EXPECT_DOUBLE_EQ(backdrop->xScale, 1.2);
  EXPECT_DOUBLE_EQ(backdrop->x, -112.4);
  EXPECT_DOUBLE_EQ(backdrop->y, -57.6);
  EXPECT_EQ(s->points()->parent(), s->gameLayer().get());
  // The counter is placed by its right edge, 10 units inside the content area, so its x depends on
  // its own width and the bounds are checked instead.
  EXPECT_NEAR(s->points()->contentBounds().xMax, area.width() - 10, 1e-6);
  EXPECT_DOUBLE_EQ(s->points()->y, 15);
  auto back = app.h().find("back button");
  ASSERT_TRUE(back);
  // Screens longer than 2:1 get a wider inset for the button, 30 units instead of 10.
  EXPECT_EQ(back->x, g.aspectRatio > 2 ? 30 : 10);
  EXPECT_EQ(back->y, 10);
  // The two side walls share a name and have to be counted; the floor has a name of its own and
  // does not enter this number.
  auto walls = 0;
  for (auto& o : s->gameLayer()->children()) walls += o->name == "slicing wall";
  EXPECT_EQ(walls, 2);
  EXPECT_EQ(physics(app).gravity().y, 5);
  EXPECT_TRUE(physics(app).running());
  EXPECT_TRUE(s->cutter()->attached());
  // Exactly one handler may wait on the back key. A second one would let a single press act twice.
  EXPECT_EQ(g.backbutton->size(), 1u);
}

TEST(LetterSlicingScene, TheBackKeyPausesThenGoesUpHomeAndTheBackButtonPausesToo) {
  GameApp app;
  auto& g = app.launch();
  auto* s = openFromHome(app);
  auto& field = *s->field();
  app.h().pressKey("back");
  ASSERT_TRUE(s->pauseDialog());
  EXPECT_FALSE(physics(app).running());
  const double left = pendingMs(field.throwTimer());
  // The first throw comes after three seconds at the latest, so in five a timer that was still
  // running would have fired. An unchanged remainder shows that it was paused and not restarted.
  app.h().advance(5000);
  EXPECT_TRUE(timerPaused(field.throwTimer()));
  EXPECT_DOUBLE_EQ(pendingMs(field.throwTimer()), left);  // the throws wait too
  EXPECT_EQ(g.backbutton->size(), 1u);  // the handler put itself back

  // Resume, then the on-screen button opens it again.
  ASSERT_TRUE(app.h().tapOn("dialog Resume"));
  EXPECT_FALSE(s->pauseDialog());
  EXPECT_FALSE(app.h().find("pause dialog"));
  EXPECT_TRUE(physics(app).running());
  EXPECT_FALSE(timerPaused(field.throwTimer()));
  ASSERT_TRUE(app.h().tapOn("back button"));
  ASSERT_TRUE(s->pauseDialog());

  app.h().advance(600);
  // With the dialog open the same key means leaving. It goes through the navigator, so both of its
  // records move on, unlike after the Home button.
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach(kHome));
  EXPECT_EQ(g.Director->currentScene, kHome);  // the navigator's slide up
  EXPECT_EQ(g.Director->previousScene, game::kLetterSlicingScene);
}

TEST(LetterSlicingScene, HomeAndReplayGoToTheSceneManagerDirectlyAndReplayStartsAfresh) {
  GameApp app;
  auto& g = app.launch();
  auto* s = openFromHome(app);
  auto& field = *s->field();
  // The count, factor, animal counter and a lit point are all moved off their starting values, so
  // that anything carried over into the replayed game would show.
  field.slicedCount = 7;
  field.throwFactor = 1.5;
  field.throwsSinceAnimal = 5;
  s->points()->addPoint();
  app.h().pressKey("back");
  app.h().advance(1000);
  ASSERT_TRUE(app.h().tapOn("dialog Replay"));
  // Replay leads from the scene to itself, so the transition scene has to be seen in between.
  // Without this wait, reach could be satisfied by the old show that is still current.
  ASSERT_TRUE(app.h().advanceUntil([&] { return app.current() == game::kTransitionScene; }));
  ASSERT_TRUE(app.reach(game::kLetterSlicingScene));
  // The scene is looked up again because s and field belong to the show that has just been left
  // and must not be used from here on.
  auto* fresh = sceneOf(app);
  ASSERT_TRUE(fresh && fresh->field());
  EXPECT_EQ(fresh->field()->slicedCount, 0);
  EXPECT_EQ(fresh->field()->throwFactor, 1);
  EXPECT_EQ(fresh->field()->throwsSinceAnimal, 0);
  EXPECT_EQ(fresh->points()->lit(), 0);
  EXPECT_TRUE(physics(app).running());

  app.h().pressKey("back");
  app.h().advance(1000);
  // Copies, not references, so that they still hold the records from before the tap when home has
  // been reached.
  const std::string current = g.Director->currentScene, previous = g.Director->previousScene;
  ASSERT_TRUE(app.h().tapOn("dialog Home"));
  app.h().advance(200);  // halfway: home comes down from above
  ASSERT_TRUE(app.h().scenes().scene(kHome));
  // A negative y puts the home view above its resting place. The back key brings it from the other
  // side, with a positive y.
  EXPECT_LT(app.h().scenes().scene(kHome)->view().y, 0);
  ASSERT_TRUE(app.reach(kHome));
  // The navigator's records stay as they were.
  EXPECT_EQ(g.Director->currentScene, current);
  EXPECT_EQ(g.Director->previousScene, previous);
}

// A letter that drops straight out through the floor within a second; the chain of
// throws goes on from it alone.
ThrownPtr dropLetter(GameApp& app, game::slicing::SliceField& field) {
  // Stops what was pending, then launches, which sets a new timer that is left in place on
  // purpose: later checks ask whether it is paused. The launch velocity is overwritten with 900
  // units a second downwards. From the bottom edge to the floor 100 units below that takes about
  // 0.11 s, and downwards matters because the floor lets rising objects through.
  stopThrows(field);
  ThrownPtr t = field.launch(straightUp());
  auto body = physics(app).bodyOf(t->image.get());
  body->setLinearVelocity(0, 900);
  return t;
}

// Plays three misses for several scores and checks what stops at the third one, then leaves by the
// key or the button. The two exits differ in direction and in whether the navigator's currentScene
// follows.
TEST(LetterSlicingScene, TheThirdMissEndsTheGameWithStarsAndTheBackKeySlidesUpWhileItsHomeSlidesDown) {
  struct Case {
    int sliced, stars;
    bool backKey;
  };
  // The scores sit on both sides of the limits: 9 sliced letters give one star and 10 give two, 19
  // give two and 20 give three. Zero shows that a finished game still earns one star.
  for (const Case& c : {Case{0, 1, true}, Case{9, 1, false}, Case{10, 2, true}, Case{19, 2, false}, Case{20, 3, false}}) {
    SCOPED_TRACE(c.sliced);
    GameApp app;
    auto& g = app.launch();
    auto* s = openFromHome(app);
    auto& field = *s->field();
    field.slicedCount = c.sliced;
    const std::string miss = "Assets/sounds/effects/miss1.mp3", end = "Assets/sounds/effects/end1.mp3";
    for (int m = 1; m <= 3; ++m) {
      ThrownPtr t = dropLetter(app, field);
      ASSERT_TRUE(app.h().advanceUntil([&] { return t->image->removed(); }, 2000));
      app.h().frames(1);
      EXPECT_EQ(s->points()->lit(), m);
      // The third miss plays the end sound in place of the miss sound. After misses 1, 2 and 3 the
      // miss sound has started 1, 2 and 2 times, the end sound 0, 0 and 1 times.
      EXPECT_EQ(starts(app, miss), std::min(m, 2));
      EXPECT_EQ(starts(app, end), m == 3 ? 1 : 0);
      EXPECT_EQ(bool(s->completedDialog()), m == 3);
    }
    ASSERT_TRUE(s->completedDialog());
    EXPECT_EQ(s->completedDialog()->stars(), c.stars);
    EXPECT_FALSE(physics(app).running());
    EXPECT_FALSE(s->cutter()->attached());
    EXPECT_FALSE(s->cutter()->checking());
    // The throw timer is paused, not cancelled, so it still has a remainder, and that must stand
    // still under the dialog.
    EXPECT_TRUE(timerPaused(field.throwTimer()));
    const double left = pendingMs(field.throwTimer());
    // These three seconds also let the stars appear one after another, with one start of the star
    // sound for each, which is counted below.
    app.h().advance(3000);
    EXPECT_DOUBLE_EQ(pendingMs(field.throwTimer()), left);
    const std::string star = "Assets/sounds/effects/star.mp3";
    EXPECT_EQ(starts(app, star), c.stars);

    if (c.backKey) {
      app.h().pressKey("back");
      app.h().advance(200);
      ASSERT_TRUE(app.h().scenes().scene(kHome));
      EXPECT_GT(app.h().scenes().scene(kHome)->view().y, 0);  // home comes up from below
      ASSERT_TRUE(app.reach(kHome));
      EXPECT_EQ(g.Director->currentScene, kHome);
    } else {
      ASSERT_TRUE(app.h().tapOn("dialog Home"));
      app.h().advance(200);
      ASSERT_TRUE(app.h().scenes().scene(kHome));
      EXPECT_LT(app.h().scenes().scene(kHome)->view().y, 0);
      ASSERT_TRUE(app.reach(kHome));
      // The button went straight to the scene manager, so the navigator still names the slicing
      // scene although home is showing.
      EXPECT_EQ(g.Director->currentScene, game::kLetterSlicingScene);
    }
  }
}

TEST(LetterSlicingScene, ACutAnimalFlashesShakesFourteenTimesAndLocksCuttingForThreeAndAThirdSeconds) {
  GameApp app;
  app.launch();
  auto* s = openFromHome(app);
  auto& field = *s->field();
  stopThrows(field);
  ThrownPtr animal = throwAnimal(field);
  // Gets the animal into the air before the cut, so that the stopped physics holds it in
  // mid-flight and it still has a fall ahead when the penalty ends.
  app.h().frames(20);
  const engine::Rect area = game::actualContent();
  // Either of two shake sounds may be chosen, so the checks use their sum, taken before the cut as
  // a base.
  const int shakes = starts(app, "Assets/sounds/effects/shake1.mp3") + starts(app, "Assets/sounds/effects/shake2.mp3");
  field.cut(animal, {100, 100}, {200, 100});
  EXPECT_TRUE(s->penaltyRunning());
  EXPECT_FALSE(physics(app).running());
  EXPECT_FALSE(s->cutter()->attached());
  EXPECT_EQ(starts(app, "Assets/sounds/effects/shake1.mp3") + starts(app, "Assets/sounds/effects/shake2.mp3"),
            shakes + 1);
  auto flash = app.h().find("penalty flash");
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->parent(), &s->view());  // above the layer: it does not shake
  // A higher index is drawn later, so the flash covers the play field and also catches the touches
  // meant for what lies beneath it.
  EXPECT_GT(s->view().indexOf(flash.get()), s->view().indexOf(s->gameLayer().get()));
  EXPECT_EQ(flash->blendMode, engine::BlendMode::Add);
  EXPECT_NEAR(flash->fill.g, 0.6, 1e-6);
  EXPECT_EQ(flash->alpha(), 0);
  // Taps on the back button go to the flash.
  EXPECT_EQ(app.h().namesAt(20, 20).front(), "penalty flash");

  const auto& layer = *s->gameLayer();
  // One shake takes 200 ms and ends exactly at its offset, so the layer can be compared at the end
  // of each step. Fourteen of them take 2800 ms.
  for (int k = 1; k <= game::slicing::kShakes; ++k) {
    SCOPED_TRACE(k);
    app.h().advance(200);
    const engine::Point to = game::slicing::shakeOffset(k, area.width(), area.height());
    EXPECT_NEAR(layer.x, to.x, 1e-6);
    EXPECT_NEAR(layer.y, to.y, 1e-6);
    // The third step ends 600 ms after the cut, where the flash has risen from 0 to its peak of
    // 0.3.
    if (k == 3) {
      EXPECT_NEAR(flash->alpha(), 0.3, 1e-6);
    }
  }
  // The swing shrinks by a tenth from shake to shake. The fourteenth has been reduced 13 times, so
  // a layer 1000 units wide stands about 25 units to the left.
  EXPECT_NEAR(layer.x, -0.1 * area.width() * std::pow(0.9, 13), 1e-6);
  // Brings the layer back to its origin at 3000 ms. The flash and the lock on cutting outlast the
  // movement by another 300 ms.
  app.h().advance(200);
  EXPECT_EQ(layer.x, 0);
  EXPECT_EQ(layer.y, 0);
  EXPECT_LT(flash->alpha(), 0.3);
  EXPECT_FALSE(flash->removed());
  EXPECT_FALSE(s->cutter()->attached());
  // At 3290 ms, just before the end, the flash must still be there; the next 20 ms carry the clock
  // past 3300.
  app.h().advance(290);
  EXPECT_FALSE(flash->removed());
  app.h().advance(20);  // 3300 ms
  EXPECT_TRUE(flash->removed());
  EXPECT_FALSE(s->penaltyRunning());
  EXPECT_TRUE(s->cutter()->attached());
  EXPECT_TRUE(physics(app).running());
  EXPECT_FALSE(animal->image->removed());  // it falls on and out
  app.h().advance(5000);
  EXPECT_TRUE(animal->image->removed());
  // The animal has fallen out by now and must not have lit a point, since misses are counted for
  // whole letters.
  EXPECT_EQ(s->points()->lit(), 0);
}

TEST(LetterSlicingScene, TheBackKeyDuringThePenaltyPausesAndItsEndLeavesTheGamePaused) {
  GameApp app;
  app.launch();
  auto* s = openFromHome(app);
  auto& field = *s->field();
  ThrownPtr animal = throwAnimal(field);
  field.cut(animal, {0, 0}, {1, 0});
  app.h().advance(1000);
  ASSERT_TRUE(app.h().tapOn("back button"));  // the flash takes the tap
  EXPECT_FALSE(s->pauseDialog());
  app.h().pressKey("back");  // but not the key
  ASSERT_TRUE(s->pauseDialog());
  // 1000 and 2500 ms make 3500, more than the penalty's 3300. The penalty therefore runs on behind
  // the pause dialog, while the physics has to wait for Resume.
  app.h().advance(2500);  // past the penalty's end
  EXPECT_FALSE(s->penaltyRunning());
  EXPECT_FALSE(physics(app).running());
  // The end of the penalty gives the cutter back even under the dialog, but it must not restart
  // the physics, because that would set objects moving behind a paused game.
  EXPECT_TRUE(s->cutter()->attached());
  ASSERT_TRUE(app.h().tapOn("dialog Resume"));
  EXPECT_TRUE(physics(app).running());
}

TEST(LetterSlicingScene, ResumeDuringThePenaltyLetsObjectsFlyAtOnceWhileCuttingWaitsForItsEnd) {
  GameApp app;
  app.launch();
  auto* s = openFromHome(app);
  auto& field = *s->field();
  ThrownPtr animal = throwAnimal(field);
  field.cut(animal, {0, 0}, {1, 0});
  app.h().advance(300);
  app.h().pressKey("back");
  // By now 1500 of the 3300 ms are over, so Resume falls well inside the penalty.
  app.h().advance(1200);  // the buttons are up
  ASSERT_TRUE(app.h().tapOn("dialog Resume"));
  EXPECT_TRUE(s->penaltyRunning());
  EXPECT_TRUE(physics(app).running());
  EXPECT_FALSE(s->cutter()->attached());
  const double y = animal->image->y;
  app.h().advance(300);
  EXPECT_NE(animal->image->y, y);
  // A letter thrown now cannot be cut yet.
  ThrownPtr letter = field.launch(straightUp());
  stopThrows(field);
  app.h().frames(10);
  const engine::Rect r = letter->image->contentBounds();
  // Touches the middle of the letter, measured after ten frames of flight. With the cutter
  // detached, the touch must leave the letter whole.
  app.h().touchBegan((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
  app.h().frames(2);
  EXPECT_FALSE(letter->image->removed());
  app.h().touchEnded((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
  ASSERT_TRUE(app.h().advanceUntil([&] { return !s->penaltyRunning(); }, 3000));
  EXPECT_TRUE(s->cutter()->attached());
  EXPECT_TRUE(physics(app).running());
}

TEST(LetterSlicingScene, AGameThatEndsDuringAResumedPenaltyStaysStoppedUnderTheCompletedDialog) {
  GameApp app;
  app.launch();
  auto* s = openFromHome(app);
  auto& field = *s->field();
  ThrownPtr animal = throwAnimal(field);
  field.cut(animal, {0, 0}, {1, 0});
  app.h().pressKey("back");
  app.h().advance(1200);
  ASSERT_TRUE(app.h().tapOn("dialog Resume"));
  // Two points are lit by hand, so the dropped letter is the third miss and ends the game.
  s->points()->addPoint();
  s->points()->addPoint();
  ThrownPtr t = dropLetter(app, field);
  ASSERT_TRUE(app.h().advanceUntil([&] { return bool(s->completedDialog()); }, 2000));
  // The drop takes a fraction of a second and about 2100 ms of the penalty were left after Resume,
  // so both states overlap here. That is the case under test.
  EXPECT_TRUE(s->penaltyRunning());
  ASSERT_TRUE(app.h().advanceUntil([&] { return !s->penaltyRunning(); }, 4000));
  // The end of the penalty normally starts the physics again. Once the game is over it must not,
  // or objects would fly on under the completed dialog.
  EXPECT_FALSE(physics(app).running());
  EXPECT_TRUE(timerPaused(field.throwTimer()));
  const double left = pendingMs(field.throwTimer());
  app.h().advance(2000);
  EXPECT_DOUBLE_EQ(pendingMs(field.throwTimer()), left);
}

TEST(LetterSlicingScene, EveryWayOutAsksForAnInterstitialAndLeavesNothingRunningNorABodyInTheWorld) {
  enum Way { BackKeyTwice, PauseHome, PauseReplay, CompletedHome, CompletedBackKey };
  for (Way way : {BackKeyTwice, PauseHome, PauseReplay, CompletedHome, CompletedBackKey}) {
    SCOPED_TRACE(int(way));
    GameApp app;
    auto& g = app.launch();
    // Installed before the scene opens, because the interstitial is loaded on entry. The raw
    // pointer stays usable after the move, as g.ads keeps the object alive.
    auto counting = std::make_unique<CountingAds>();
    CountingAds* ads = counting.get();
    g.ads = std::move(counting);
    auto& world = physics(app);
    // Body count and gravity are noted before the scene changes them, to be compared once it has
    // gone.
    const size_t bodies = world.bodyCount();
    const engine::Point gravity = world.gravity();
    auto* s = openFromHome(app);
    EXPECT_EQ(ads->loads, 1);
    // The token is copied while the scene still exists; after the exit neither s nor field may be
    // touched.
    const engine::OwnerToken token = s->token();
    auto& field = *s->field();
    // One whole letter and, after the cut, two halves are in the world, so leaving from the pause
    // dialog has both sorts of body to take out.
    field.launch(straightUp());
    ThrownPtr cut = field.launch(straightUp());
    field.cut(cut, {0, 0}, {1, 0});
    if (way == CompletedHome || way == CompletedBackKey) {
      s->points()->addPoint();
      s->points()->addPoint();
      // Letters thrown earlier may fall out and count as well, so the number of drops needed is
      // not fixed. The loop stops as soon as the dialog is there, and the assertion below catches
      // the case where it does not come.
      for (int i = 0; i < 3 && !s->completedDialog(); ++i) {
        ThrownPtr t = dropLetter(app, field);
        app.h().advanceUntil([&] { return t->image->removed(); }, 2000);
        app.h().frames(1);
      }
      ASSERT_TRUE(s->completedDialog());
      app.h().advance(3000);
    } else {
      app.h().pressKey("back");
      app.h().advance(1000);
    }
    EXPECT_EQ(ads->shows, 0);
    switch (way) {
      case BackKeyTwice:
      case CompletedBackKey: app.h().pressKey("back"); break;
      case PauseHome:
      case CompletedHome: ASSERT_TRUE(app.h().tapOn("dialog Home")); break;
      case PauseReplay: ASSERT_TRUE(app.h().tapOn("dialog Replay")); break;
    }
    // Two frames are far less than the slide takes, so bodies and gravity must be given back at
    // the start of leaving. After Replay this is also the moment to compare, before the new show
    // adds bodies of its own.
    app.h().frames(2);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(world.bodyCount(), bodies);
    EXPECT_EQ(world.gravity().y, gravity.y);
    app.h().settle();
    // Counting by the old token keeps the work of a replayed show out of the result.
    EXPECT_EQ(ownedWork(token), 0u);
    EXPECT_FALSE(app.h().find("pause dialog"));
    EXPECT_FALSE(app.h().find("completed dialog"));
    EXPECT_EQ(app.logged("slicing"), 0);
  }
}

}  // namespace
