// A lidded box: the inside at the back, the content centred in front of it, the lid on
// top; the lid folds away to the left and comes back, and a box without its pictures
// still opens and closes.
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "game/letter_games/memory/memory_box.h"
#include "support/game_app.h"

namespace {

using engine::Prop;
using game::MemoryBox;
using testsupport::GameApp;

std::shared_ptr<MemoryBox> boxIn(engine::Group& parent, const game::BoxArt& art) {
  auto content = engine::Group::construct();
  auto letter = engine::RectShape::construct(content.get(), 0, 0, 50, 80);
  letter->anchorX = letter->anchorY = 0;
  auto box = MemoryBox::constructBox(content, art);
  parent.insert(box);
  return box;
}

TEST(MemoryBox, TheInsideTheContentCentredInItAndTheLidOnTop) {
  GameApp app({.bare = true});
  auto box = boxIn(app.stage(), game::BoxArt::load());
  ASSERT_EQ(box->numChildren(), 3u);
  EXPECT_EQ(box->child(0), box->bottom);
  EXPECT_EQ(box->child(1), box->image);
  EXPECT_EQ(box->child(2), box->lid);
  auto lid = std::dynamic_pointer_cast<engine::Image>(box->lid);
  ASSERT_TRUE(lid && lid->loaded());
  EXPECT_EQ(lid->contentBounds().xMin, 0);
  EXPECT_EQ(lid->contentBounds().yMin, 0);
  EXPECT_NEAR(lid->width(), 120.6, 1e-9);
  EXPECT_NEAR(lid->height(), 150.4, 1e-9);
  EXPECT_NEAR(box->bottom->height(), 148.4, 1e-9);
  EXPECT_NEAR(box->image->x, (120.6 - 50) / 2, 1e-9);
  EXPECT_NEAR(box->image->y, (148.4 - 80) / 2, 1e-9);
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST(MemoryBox, TheLidFoldsAwayToTheLeftAndComesBack) {
  GameApp app({.bare = true});
  auto other = boxIn(app.stage(), game::BoxArt::load());
  auto box = boxIn(app.stage(), game::BoxArt::load());
  app.stage().toBack(box.get());
  auto lid = std::dynamic_pointer_cast<engine::Image>(box->lid);
  ASSERT_TRUE(lid);

  box->open();
  EXPECT_EQ(app.stage().children().back(), box);  // the opening box comes to the front
  app.h().advance(375);
  // The fold runs out fast (outExpo) while the fade waits (inExpo).
  EXPECT_LT(lid->xScale, 0.2);
  EXPECT_GT(lid->alpha(), 0.9);
  app.h().advance(400);
  EXPECT_EQ(lid->x, 0);
  EXPECT_NEAR(lid->xScale, 0.1, 1e-9);
  EXPECT_EQ(lid->yScale, 1);
  EXPECT_EQ(lid->alpha(), 0);
  EXPECT_EQ(lid->corner(1).x, 0);
  EXPECT_EQ(lid->corner(2).y, 0);
  for (int c : {3, 4}) {
    EXPECT_EQ(lid->corner(c).x, -30) << c;
    EXPECT_EQ(lid->corner(c).y, -30) << c;
  }

  box->close();
  app.h().advance(260);
  EXPECT_EQ(lid->alpha(), 1);  // the fade in is done at 250 ms, the fold is not
  EXPECT_LT(lid->xScale, 0.99);
  app.h().advance(500);
  EXPECT_EQ(lid->xScale, 1);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(lid->corner(c).x + lid->corner(c).y, 0) << c;

  // Opened again halfway through closing, it folds away from where it stands.
  box->close();
  app.h().advance(300);
  box->open();
  app.h().advance(800);
  EXPECT_NEAR(lid->xScale, 0.1, 1e-9);
  EXPECT_EQ(lid->alpha(), 0);
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST(MemoryBox, WithoutItsPicturesABoxDrawsPlainPanelsAndStillOpensAndCloses) {
  GameApp app({.bare = true});
  auto box = boxIn(app.stage(), game::BoxArt{});
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::RoundedRect>(box->bottom));
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::RoundedRect>(box->lid));
  box->open();
  app.h().advance(800);
  EXPECT_NEAR(box->lid->xScale, 0.1, 1e-9);
  EXPECT_EQ(box->lid->alpha(), 0);
  box->close();
  app.h().advance(800);
  EXPECT_EQ(box->lid->xScale, 1);
  EXPECT_EQ(box->lid->alpha(), 1);
  EXPECT_TRUE(app.h().log().lines().empty());
}

}  // namespace
