// The board's developer scene through its keys: the stored grid at the start, 1 to 4
// rebuilding, S solving, B and E launching the balloons and the stars, back leading home.
#include <gtest/gtest.h>

#include "engine/display/object.h"
#include "game/dev/jigsaw_board.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

size_t placed(const engine::Group& pieces) {
  size_t n = 0;
  for (const auto& c : pieces.children()) n += c->name.rfind("piece ", 0) == 0 && c->xScale == 1;
  return n;
}

TEST(JigsawBoardScene, KeysRebuildSolveAndCelebrate) {
  GameApp app;
  auto& g = app.launch({.fakeAds = true});
  g.Director->animateBottomTo(game::kJigsawBoardScene);
  ASSERT_TRUE(app.reach(game::kJigsawBoardScene));
  EXPECT_EQ(g.lscalex, 0.35);  // nothing stored: 3x3
  auto pieces = app.h().findAs<engine::Group>("pieces");
  ASSERT_TRUE(pieces);
  EXPECT_EQ(placed(*pieces), 0u);
  struct Case {
    const char* key;
    double lscalex;
    size_t count;
  };
  for (const Case c : {Case{"4", 0.5, 20}, {"2", 0.45, 12}, {"3", 0.45, 16}, {"1", 0.35, 9}}) {
    SCOPED_TRACE(c.key);
    app.h().pressKey(c.key);
    EXPECT_EQ(g.lscalex, c.lscalex);
    pieces = app.h().findAs<engine::Group>("pieces");
    app.h().pressKey("s");
    app.h().advance(600);
    EXPECT_EQ(placed(*pieces), c.count);
  }
  app.h().pressKey("e");
  app.h().pressKey("b");
  app.h().advance(500);
  auto layer = app.h().findAs<engine::Group>("celebration");
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->numChildren(), 31u);  // the catcher and thirty balloons
  EXPECT_GT(pieces->numChildren(), 1u + 9 + 9);  // stars among the pieces
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach("Scenes.landing"));
}

}  // namespace
