// What a run keeps for itself ends with its app: a second app in the same process starts
// with the engine's default anchor and the letter picker on its first page.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "game/letters/letter_table.h"
#include "game/puzzle/letter_picker.h"
#include "game/puzzle/puzzle_screen.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

game::LetterPicker* picker(GameApp& app) {
  return dynamic_cast<game::LetterPicker*>(app.h().scenes().scene(game::kPickerScene));
}

TEST(Globals, ASecondAppStartsWithTheDefaultAnchorAndNoRememberedPage) {
  {
    GameApp first;
    auto& g = first.launch();
    ASSERT_TRUE(first.h().tapOn("card Scenes.Puzzle.main-menu"));
    ASSERT_TRUE(first.reach(game::kPickerScene));
    ASSERT_TRUE(first.h().tapOn("slider right arrow"));
    first.h().advance(700);
    ASSERT_EQ(picker(first)->page(), 2);
    const std::string sixth(game::letterIdFor(g.letters_to_code, *g.localization->get("6")));
    ASSERT_TRUE(first.h().tapOn("letter " + sixth));
    ASSERT_TRUE(first.reach(game::kPuzzleScene));
    first.h().app().setDefaultAnchor(0, 0);
  }
  GameApp second;
  second.launch();
  auto box = engine::RectShape::construct(&second.stage(), 0, 0, 10, 10);
  EXPECT_EQ(box->anchorX, 0.5);
  EXPECT_EQ(box->anchorY, 0.5);
  ASSERT_TRUE(second.h().tapOn("card Scenes.Puzzle.main-menu"));
  ASSERT_TRUE(second.reach(game::kPickerScene));
  EXPECT_EQ(picker(second)->page(), 1);
}

}  // namespace
