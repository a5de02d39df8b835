// The difficulty panel scene: the stored value ticks its box, a tap anywhere in a box's
// square moves the tick and saves, and the close image goes back where it came from.
#include <gtest/gtest.h>

#include "engine/store/preferences.h"
#include "game/puzzle/difficulty_panel.h"
#include "game/puzzle/puzzle_screen.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

// Drives the difficulty scene inside a launched app: menu card, picker, then the panel, with reach
// waiting for each scene before the next step. Taps go in as content coordinates, and the outcome
// is read in three places: the panel's boxes, g.dificulty and the preference store. panelScene
// yields null for a scene of another type, so it is used only once reach has succeeded.
game::DifficultyScene* panelScene(GameApp& app) {
  return dynamic_cast<game::DifficultyScene*>(app.h().scenes().scene(game::kDifficultyScene));
}

TEST(PuzzleDifficultyPanel, ATapInABoxSquareMovesTheTickSavesAndCloseGoesBack) {
  GameApp app;
  auto& g = app.launch();
  ASSERT_TRUE(app.h().tapOn("card Scenes.Puzzle.main-menu"));
  ASSERT_TRUE(app.reach(game::kPickerScene));
  g.Director->animateBottomTo(game::kDifficultyScene);
  ASSERT_TRUE(app.reach(game::kDifficultyScene));
  const auto& panel = panelScene(app)->panel();
  EXPECT_TRUE(panel.easy->isOn());
  EXPECT_FALSE(panel.hard->isOn());
  app.h().screenshot("puzzle_difficulty_panel");

  // Far from the small tick image, near the square's opposite corner.
  const struct {
    const std::shared_ptr<game::CheckBox>* box;
    const char* saved;
  } taps[] = {{&panel.hard, "hard"}, {&panel.hard, "hard"}, {&panel.easy, "easy"}};
  // Hard comes twice to show that a second tap does not clear a ticked box. Easy comes last, so it
  // has a tick to take over.
  for (const auto& t : taps) {
    SCOPED_TRACE(t.saved);
    const engine::Point corner = (*t.box)->localToContent(190, 190);
    app.h().tap(corner.x, corner.y);
    EXPECT_EQ((*t.box)->isOn(), true);
    EXPECT_EQ(panel.easy->isOn(), std::string(t.saved) == "easy");
    EXPECT_EQ(panel.hard->isOn(), std::string(t.saved) == "hard");
    EXPECT_EQ(g.dificulty, t.saved);
    EXPECT_EQ(g.preference->getValue("dificulty"), t.saved);
  }

  ASSERT_TRUE(app.h().tapOn("close"));
  EXPECT_TRUE(app.reach(game::kPickerScene));
}

TEST(PuzzleDifficultyPanel, TheCloseImageClicksAndTheBackKeyGoesBackSilently) {
  const struct {
    bool backKey;
    int clicks;
  } ways[] = {{false, 1}, {true, 0}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.backKey ? "back key" : "close image");
    // A fresh app for each way, so neither run starts from the scene or the sound count the other
    // left.
    GameApp app;
    auto& g = app.launch();
    ASSERT_TRUE(app.h().tapOn("card Scenes.Puzzle.main-menu"));
    ASSERT_TRUE(app.reach(game::kPickerScene));
    g.Director->animateBottomTo(game::kDifficultyScene);
    ASSERT_TRUE(app.reach(game::kDifficultyScene));
    // The walk to the panel may have clicked already, so only the difference from here on counts.
    const int before = app.plays("button");
    if (way.backKey)
      app.h().pressKey("back");
    else
      ASSERT_TRUE(app.h().tapOn("close"));
    EXPECT_TRUE(app.reach(game::kPickerScene));
    EXPECT_EQ(app.plays("button"), before + way.clicks);
  }
}

}  // namespace
