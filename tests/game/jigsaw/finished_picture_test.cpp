// The finished picture: the object where the picture puts it, scaled with the picture; a
// touch ending on it pops it (a tenth larger, then back) and is told once; clean ends that.
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "game/jigsaw/finished_picture.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

TEST(FinishedPicture, TheObjectStandsWhereThePictureSaysAndPopsAtEachTap) {
  GameApp app({.bare = true});
  auto done = game::FinishedPicture::construct({.name = "01", .x = "137", .y = "194"}, 512, 384);
  app.stage().insert(done->group());
  ASSERT_EQ(done->group()->numChildren(), 2u);  // the framed background and the object: no top layer
  const auto& bus = done->object();
  ASSERT_TRUE(bus);
  const engine::Rect box = bus->contentBounds();
  EXPECT_NEAR(box.xMin, 68.5, 1e-9);
  EXPECT_NEAR(box.yMin, 97, 1e-9);
  EXPECT_NEAR(box.width(), 320, 1e-9);
  int told = 0;
  done->onItemTouched.connect(done->group()->token(), [&] { ++told; });
  app.h().tap(box.xMin + 160, box.yMin + 100);
  EXPECT_EQ(told, 1);
  double widest = 1;
  for (int i = 0; i < 30; ++i) {
    app.h().advance(20);
    widest = std::max(widest, bus->xScale.get());
  }
  EXPECT_NEAR(widest, 1.1, 0.02);
  EXPECT_NEAR(bus->xScale, 1, 1e-9);
  app.h().tap(300, 370);  // off the bus
  EXPECT_EQ(told, 1);
  done->clean();
  app.h().tap(box.xMin + 160, box.yMin + 100);
  EXPECT_EQ(told, 1);
}

}  // namespace
