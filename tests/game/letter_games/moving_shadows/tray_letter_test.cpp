// The tray letters and the measures of the moving-shadows images: the colour sets taken
// in turn for the whole run, and the fit of a plain image into a box.
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "game/letter_games/moving_shadows/tray_letter.h"
#include "game/services/theme_config.h"
#include "support/game_app.h"

namespace {

using engine::Point;
using testsupport::GameApp;

TEST(TrayLetter, FitsAPlainImageByItsLongerSide) {
  struct Case {
    Point natural, box, fitted;
  };
  const Case cases[] = {
      {{300, 200}, {100, 100}, {100, 200.0 / 3}},  // wider than tall: the given width
      {{200, 300}, {100, 100}, {200.0 / 3, 100}},  // taller: the given height
      {{250, 250}, {100, 80}, {80, 80}},           // square: the given height on both sides
  };
  for (const Case& c : cases) {
    const Point f = game::fittedSize(c.natural, c.box.x, c.box.y);
    EXPECT_NEAR(f.x, c.fitted.x, 1e-9) << c.natural.x << "x" << c.natural.y;
    EXPECT_NEAR(f.y, c.fitted.y, 1e-9) << c.natural.x << "x" << c.natural.y;
  }
  GameApp app({.bare = true});
  const Point a = *game::letterNaturalSize("A");
  auto image = game::fittedPlainImage("Assets/Quorvel/Puzzles/A/shadow.png", 250, 250);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->parent(), nullptr);  // the caller places it
  EXPECT_NEAR(image->height(), 250, 1e-9);
  EXPECT_NEAR(image->width(), 250 * a.x / a.y, 1e-9);
}

TEST(TrayLetter, TakesTheColourSetsInTurnFromTheFirstForTheWholeRun) {
  GameApp app({.bare = true});
  const auto& sets = game::themeConfig(app.h().app()).LetterColors;
  ASSERT_EQ(sets.size(), 7u);
  std::vector<std::string> bases;
  for (int i = 0; i < 8; ++i) {
    auto letter = game::TrayLetter::construct(i % 2 ? "B" : "O3");
    ASSERT_TRUE(letter);
    bases.push_back(letter->colours.base);
    const engine::Color tint = letter->face->graphics->fill, base = *engine::colorFromHex(letter->colours.base);
    EXPECT_TRUE(tint.r == base.r && tint.g == base.g && tint.b == base.b) << letter->colours.base;
  }
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bases[size_t(i)], sets[size_t(i)].base) << i;
  EXPECT_EQ(bases[7], sets[0].base);  // the eighth wraps to the first set
  EXPECT_EQ(app.h().app().service<game::LetterColourTurn>().last(), 1);
}

TEST(TrayLetter, WearsItsFaceHiddenAtAQuarterOfItsBody) {
  GameApp app({.bare = true});
  auto letter = game::TrayLetter::construct("K");
  ASSERT_TRUE(letter);
  EXPECT_DOUBLE_EQ(letter->face->xScale, 0.225);
  EXPECT_EQ(letter->graphics, letter->face->graphics);
  EXPECT_FALSE(letter->face->eyes->isVisible);
  EXPECT_FALSE(letter->face->mouth->isVisible);
  EXPECT_TRUE(letter->graphics->isVisible);

  engine::LogCapture log;
  EXPECT_FALSE(game::TrayLetter::construct("NoSuchLetter"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("Puzzles/NoSuchLetter/shadow.png"));
}

}  // namespace
