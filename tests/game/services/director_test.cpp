// The navigator: its records, the move each operation asks for, and params reaching the target.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/platform/native_dialogs.h"
#include "engine/testing/harness.h"
#include "game/services/director.h"

namespace {

using game::Navigator;
using game::SceneParams;

// Checks the navigator against real scene changes in a harness. Every scene registered here notes,
// once it is fully shown, the params it received and the time, so a test can compare what was
// asked for with what arrived. The navigator's own records, currentScene and previousScene, change
// as soon as a move is asked for, while the scene manager needs settle() to finish it. Tests
// therefore read the records straight after a call but settle before looking at the scenes.
class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest() {
    for (const char* name : {"Scenes.landing", "Scenes.menu", "Scenes.game", "Scenes.transition-helper",
                             "Scenes.transition-helper-ADS"}) {
      h.scenes().registerScene(name, engine::SceneHandlers{.show = [this](engine::Scene& s, engine::SceneEvent& e) {
                                 // The handler is called for more than one stage; taking only Did
                                 // makes shownAt the end of the transition.
                                 if (e.stage != engine::SceneStage::Did) return;
                                 auto* p = e.paramsAs<SceneParams>();
                                 // A visit without params stores an empty set, so values from an
                                 // earlier visit cannot linger.
                                 received[s.name()] = p ? *p : SceneParams{};
                                 shownAt[s.name()] = h.now();
                               }});
    }
    h.start("Scenes.landing");
  }
  engine::Harness h;
  // Takes the harness's scenes and dialogs, so it must be declared after `h`.
  Navigator director{h.scenes(), h.app().service<engine::NativeDialogs>()};
  std::map<std::string, SceneParams> received;
  std::map<std::string, double> shownAt;
};

TEST_F(DirectorTest, RecordsStartAtHome) {
  EXPECT_EQ(director.home, "Scenes.landing");
  EXPECT_EQ(director.previousScene, "Scenes.landing");
  EXPECT_EQ(director.currentScene, "Scenes.landing");
}

TEST_F(DirectorTest, EveryMoveButTheJumpRecordsTheSceneItLeft) {
  director.animateBottomTo("Scenes.menu");
  EXPECT_EQ(director.currentScene, "Scenes.menu");
  EXPECT_EQ(director.previousScene, "Scenes.landing");
  h.settle();
  director.animateFadeTo("Scenes.transition-helper");
  h.settle();
  // Before the jump the records are previous = menu and current = transition-helper. The jump
  // replaces only the current one, so transition-helper never becomes the previous scene.
  director.jumpToScene("Scenes.game");
  h.settle();
  EXPECT_EQ(director.currentScene, "Scenes.game");
  EXPECT_EQ(director.previousScene, "Scenes.menu");  // the jump kept it
  EXPECT_EQ(h.scenes().currentSceneName(), "Scenes.game");
}

TEST_F(DirectorTest, AnUnknownNameLogsOneLineAndChangesNothing) {
  director.animateBottomTo("Scenes.menu");
  h.settle();
  // Gives the failing moves something to damage: an overlay that is recorded as current, with the
  // menu still beneath it.
  director.showOverlay("Scenes.transition-helper-ADS");
  h.settle();
  // One move of each kind, since an animated move, an overlay and a jump each have to refuse the
  // unknown name before touching the records.
  const std::function<void(Navigator&)> moves[] = {
      [](Navigator& d) { d.animateBottomTo("scene-main-menu"); },
      [](Navigator& d) { d.showOverlay("scene-main-menu"); },
      [](Navigator& d) { d.jumpToScene("scene-main-menu"); },
  };
  for (const auto& move : moves) {
    const size_t lines = h.log().lines().size();
    move(director);
    h.settle();
    EXPECT_EQ(h.log().lines().size(), lines + 1);
    EXPECT_EQ(director.currentScene, "Scenes.transition-helper-ADS");
    EXPECT_EQ(director.previousScene, "Scenes.menu");
    EXPECT_EQ(h.scenes().currentSceneName(), "Scenes.menu");
    EXPECT_EQ(h.scenes().overlayName(), "Scenes.transition-helper-ADS");
  }
}

TEST_F(DirectorTest, GoingBackToThePreviousSceneByItsRecordReachesIt) {
  director.animateBottomTo("Scenes.menu");
  h.settle();
  // The target is passed by reference and is the very record the move overwrites. It has to be
  // used or copied before previousScene becomes Scenes.menu, or the move would lead back to the
  // scene it starts from.
  director.animateTopTo(director.previousScene);
  h.settle();
  EXPECT_EQ(h.scenes().currentSceneName(), "Scenes.landing");
  EXPECT_EQ(director.currentScene, "Scenes.landing");
  EXPECT_EQ(director.previousScene, "Scenes.menu");
}

TEST_F(DirectorTest, MovesTakeFourHundredMillisecondsAndTheJumpNone) {
  struct Case {
    // The operations share one signature, so a table of member pointers can run them all. The
    // targets alternate between menu and game, so no move asks for the scene already shown.
    void (Navigator::*op)(const std::string&, std::optional<SceneParams>);
    const char* target;
    double minMs, maxMs;
  } cases[] = {
      {&Navigator::animateBottomTo, "Scenes.menu", 390, 440}, {&Navigator::animateTopTo, "Scenes.game", 390, 440},
      {&Navigator::animateFadeTo, "Scenes.menu", 390, 440},   {&Navigator::animateLeftTo, "Scenes.game", 390, 440},
      {&Navigator::animateRightTo, "Scenes.menu", 390, 440},  {&Navigator::jumpToScene, "Scenes.game", 0, 40},
  };
  for (auto& c : cases) {
    // Taken before the call, so the measured time covers the whole move; the range of 390 to 440
    // leaves room around 400 ms for frame steps.
    SCOPED_TRACE(c.target);
    double asked = h.now();
    (director.*c.op)(c.target, std::nullopt);
    h.settle();
    ASSERT_TRUE(shownAt.count(c.target));
    EXPECT_GE(shownAt[c.target] - asked, c.minMs);
    EXPECT_LE(shownAt[c.target] - asked, c.maxMs);
    // Targets repeat, so without this an old time could stand in for a scene that was not shown
    // again.
    shownAt.clear();
  }
}

TEST_F(DirectorTest, ParamsReachTheTarget) {
  director.animateBottomTo("Scenes.game", SceneParams{.selected_object = "A1", .selected_object_index = 2,
                                                       .color = game::LetterColorSet{"fbae24", "f3781e", "ca6419"}});
  h.settle();
  auto& p = received["Scenes.game"];
  EXPECT_EQ(p.selected_object, "A1");
  EXPECT_EQ(p.selected_object_index, 2);
  ASSERT_TRUE(p.color);
  EXPECT_EQ(p.color->dark2, "ca6419");
  // A field the caller left out arrives unset.
  EXPECT_FALSE(p.next_scene);
}

TEST_F(DirectorTest, AnOverlayRecordsTheSceneUnderIt) {
  director.animateBottomTo("Scenes.game");
  h.settle();
  director.showOverlay("Scenes.transition-helper-ADS", SceneParams{.next_scene = "Scenes.landing"});
  h.settle();
  EXPECT_EQ(director.previousScene, "Scenes.game");
  EXPECT_EQ(h.scenes().overlayName(), "Scenes.transition-helper-ADS");
  EXPECT_EQ(received["Scenes.transition-helper-ADS"].next_scene, "Scenes.landing");
  // Moving on while the overlay is shown records the game beneath it, and takes the overlay away.
  director.jumpToScene("Scenes.transition-helper");
  h.settle();
  director.animateFadeTo("Scenes.landing");
  // The jump has made transition-helper the current scene, so that is what the fade records as
  // left.
  EXPECT_EQ(director.previousScene, "Scenes.transition-helper");
  h.settle();
  EXPECT_EQ(h.scenes().overlayName(), "");
}

TEST_F(DirectorTest, AMoveFromAnOverlayRecordsTheSceneBeneath) {
  director.animateBottomTo("Scenes.game");
  h.settle();
  director.showOverlay("Scenes.transition-helper-ADS");
  h.settle();
  director.animateTopTo("Scenes.menu");
  // showOverlay already recorded Scenes.game here. The move must not replace it with the overlay's
  // name, which is what currentScene holds at that point.
  EXPECT_EQ(director.previousScene, "Scenes.game");
}

}  // namespace
