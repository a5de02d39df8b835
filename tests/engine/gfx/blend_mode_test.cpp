#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/blend_mode.h"
#include "engine/gfx/canvas.h"
#include "support/media_scene.h"

using namespace engine;
using namespace testing_support;

namespace {

using BlendTest = MediaScene;

TEST_F(BlendTest, ModesCombineWithTheColourBeneath) {
  struct Case {
    const char* name;
    Rgba expected;  // (0, 64, 255) over grey 128
  };
  const Case cases[] = {
      {"normal", {0, 64, 255, 255}},    {"add", {128, 192, 255, 255}},    {"multiply", {0, 32, 128, 255}},
      {"screen", {128, 160, 255, 255}}, {"srcIn", {0, 64, 255, 255}},     {"dstAtop", {128, 128, 128, 255}},
  };
  backdrop->fill = {128 / 255.f, 128 / 255.f, 128 / 255.f, 1};
  for (bool viaGroup : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (viaGroup ? " on the group" : ""));
      auto g = Group::construct(&app.stage());
      auto r = rect(g.get(), 100, 50, 60, 40, {0, 64 / 255.f, 1, 1});
      std::optional<BlendMode> mode = blendModeNamed(c.name);
      ASSERT_TRUE(mode);
      (viaGroup ? static_cast<DisplayObject&>(*g) : *r).blendMode = *mode;
      Pixels p = screenshot(screen, "media_blend");
      EXPECT_TRUE(near(p.at(100, 50), c.expected, 3));
      EXPECT_TRUE(near(p.at(20, 50), {128, 128, 128, 255}));
      g->removeSelf();
    }
  }
  EXPECT_FALSE(blendModeNamed("overlay"));
}

// In a snapshot, whose target starts transparent, the two compositing modes cut shapes.
// Like every draw they touch only the pixels the source covers.
// Objects of one mode drawn one after the other are one batch, however often each sets its
// mode and sets the one before back; they still combine as each alone would.
TEST_F(BlendTest, NeighboursOfOneModeDrawAsOneBatch) {
  backdrop->fill = {128 / 255.f, 128 / 255.f, 128 / 255.f, 1};
  for (int i = 0; i < 10; ++i) rect(&app.stage(), 10 + 20 * i, 50, 10, 10, {0, 64 / 255.f, 1, 1})->blendMode = BlendMode::Add;
  rect(&app.stage(), 100, 80, 10, 10, {1, 0, 0, 1});  // then a normal one
  Pixels p = screenshot(screen, "media_blend_batch");
  EXPECT_EQ(screen.canvas().drawCalls(), 3);  // the backdrop, the ten added, the normal one
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(near(p.at(10 + 20 * i, 50), {128, 192, 255, 255}, 3)) << i;
  EXPECT_TRUE(near(p.at(100, 80), {255, 0, 0, 255}));
}

TEST_F(BlendTest, SrcInAndDstAtopCutOneShapeByAnotherInASnapshot) {
  struct Case {
    BlendMode mode;
    Rgba inBoth, onlyFirst, onlySecond;
  };
  const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
  // First a red square on the left, then a green one overlapping its right half.
  const Case cases[] = {
      {BlendMode::Normal, kGreen, kRed, kGreen},
      {BlendMode::SrcIn, kGreen, kRed, kWhite},  // green only where red was
      {BlendMode::DstAtop, kRed, kRed, kGreen},  // under green, red stays only where both are
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    auto snap = Snapshot::construct(&app.stage(), 120, 60);
    snap->x = 100;
    snap->y = 50;
    rect(&snap->group(), -20, 0, 40, 40, {1, 0, 0, 1});
    auto second = rect(&snap->group(), 10, 0, 40, 40, {0, 1, 0, 1});
    second->blendMode = c.mode;
    Pixels p = screenshot(screen, "media_blend_snapshot");
    EXPECT_TRUE(near(p.at(95, 50), c.inBoth));
    EXPECT_TRUE(near(p.at(70, 50), c.onlyFirst));
    EXPECT_TRUE(near(p.at(125, 50), c.onlySecond));
    snap->removeSelf();
  }
}

}  // namespace
