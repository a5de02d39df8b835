/*
 * Fills rectangles, circles and meshes with small generated pictures, renders the stage and reads
 * single pixels back to see where each colour landed. Most tests use a picture that is red on the
 * left and blue on the right, written before each test, so the place where red meets blue tells
 * how the fill was scaled, moved, turned or stretched. The last test shows an all-red picture as
 * an image object and drags its corners instead. An edit is judged by a new screenshot taken after
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/image_fill.h"
#include "engine/display/mesh.h"
#include "support/media_images.h"
#include "support/media_scene.h"

using namespace engine;
using namespace testing_support;

namespace {

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

struct FillTest : MediaScene {
  void SetUp() override {
    MediaScene::SetUp();
    // Left half red, right half blue.
    writeBlocksPng(resource("two-tone.png"), 20, 20, kBlue, {{0, 0, 10, 20, kRed}});
  }
};

TEST_F(FillTest, ImageFillsScaleMoveTurnAndWrap) {
  struct Case {
    const char* what;
    double scale, offsetX, rotation;
    TextureWrap wrap;
    std::vector<std::pair<int, Rgba>> along;  // x on the middle row of a rectangle over 50..150
  };
  const TextureWrap clamp = TextureWrap::ClampToEdge, repeat = TextureWrap::Repeat;
  // Across the box, a pixel x reads the picture at u = (x - 100) / (100 * scale) + 0.5 + offset,
  // red below 0.5. Moved a quarter, x 140 reads 1.15: clamped that is the blue edge, repeated it
  // is 0.15 and red. At half scale x 55 reads -0.4, which repeats as 0.6, blue.
  const Case cases[] = {
      {"stretched over the box", 1, 0, 0, clamp, {{60, kRed}, {95, kRed}, {105, kBlue}, {140, kBlue}}},
      {"moved a quarter", 1, 0.25, 0, clamp, {{60, kRed}, {90, kBlue}, {140, kBlue}}},
      {"moved a quarter, repeating", 1, 0.25, 0, repeat, {{60, kRed}, {90, kBlue}, {140, kRed}}},
      {"turned half round", 1, 0, 180, clamp, {{60, kBlue}, {140, kRed}}},
      {"twice the box", 2, 0, 0, clamp, {{60, kRed}, {90, kRed}, {110, kBlue}}},
      {"half the box, edges stretched", 0.5, 0, 0, clamp, {{55, kRed}, {80, kRed}, {120, kBlue}, {145, kBlue}}},
      {"half the box, tiled", 0.5, 0, 0, repeat, {{55, kBlue}, {80, kRed}, {120, kBlue}, {130, kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = rect(&app.stage(), 100, 50, 100, 60, {1, 1, 1, 1});
    r->fillImage = imageFill("two-tone.png", c.scale, c.wrap);
    ASSERT_TRUE(r->fillImage);
    r->fillImage->offsetX = c.offsetX;
    r->fillImage->rotation = c.rotation;
    Pixels p = screenshot(screen, "media_fill");
    // At scale 1 each of the picture's 20 columns is 5 units wide, so samples at 95 and 105 stay a
    // whole column away from the seam at 100.
    for (auto [x, colour] : c.along) EXPECT_TRUE(near(p.at(x, 50), colour, 6)) << "x " << x;
    // The cases share one place on the stage, so each rectangle has to go before the next is
    // drawn.
    r->removeSelf();
  }
}

TEST_F(FillTest, CircleFilledWithAnImageShowsItOnlyInsideTheCircle) {
  auto c = Circle::construct(&app.stage(), 100, 50, 30);
  c->fillImage = imageFill("two-tone.png");
  Pixels p = screenshot(screen, "media_fill_circle");
  EXPECT_TRUE(near(p.at(85, 50), kRed, 6));
  EXPECT_TRUE(near(p.at(115, 50), kBlue, 6));
  // The point is 25 across and 25 up from the centre, about 35 away, past the radius of 30.
  EXPECT_TRUE(near(p.at(75, 25), kWhite));  // inside the box, outside the circle
  LogCapture log;
  EXPECT_FALSE(imageFill("absent.png"));
  EXPECT_TRUE(log.contains("absent.png"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FillTest, MeshVerticesDragTheirImagePointsAndUvsCanBeSet) {
  auto m = Mesh::construct(&app.stage(), {.x = 30, .y = 20, .vertices = {{0, 0}, {0, 60}, {100, 0}, {100, 60}},
                                         .mode = MeshMode::Strip});
  // With the anchor at the top left, vertex (0, 0) lies at content (30, 20) and the mesh spans x
  // 30..130.
  m->anchorX = m->anchorY = 0;
  m->setFillImage(imageFill("two-tone.png"));
  Pixels p = screenshot(screen, "media_fill_mesh");
  EXPECT_TRUE(near(p.at(70, 50), kRed, 6));  // the halves meet at 30 + 50
  EXPECT_TRUE(near(p.at(90, 50), kBlue, 6));
  // Pulling the right edge out stretches the picture: the halves now meet at 30 + 70.
  m->setVertex(2, 140, 0);
  // Vertices 2 and 3 are the right-hand pair and are moved together; they keep the picture's right
  // edge, so the seam stays halfway between the sides.
  m->setVertex(3, 140, 60);
  p = screenshot(screen, "media_fill_mesh_stretched");
  EXPECT_TRUE(near(p.at(90, 50), kRed, 6));
  EXPECT_TRUE(near(p.at(110, 50), kBlue, 6));
  // Right-hand vertices looking up the image's middle: the red half fills most of it.
  m->setUv(2, 0.4, 0);
  // Across 140 units u now runs from 0 to 0.4, so x 150 reads about 0.34, which is red; before
  // this edit it read about 0.86, blue.
  m->setUv(3, 0.4, 1);
  // Coordinates are kept as floats, and 0.4f widened to double isn't equal to 0.4, so the expected
  // value has to be a float too.
  EXPECT_DOUBLE_EQ(m->uv(3).x, 0.4f);
  p = screenshot(screen, "media_fill_mesh_uv");
  EXPECT_TRUE(near(p.at(150, 50), kRed, 6));
}

TEST_F(FillTest, CornerOffsetsPullTheImagesCorners) {
  writeBlocksPng(resource("red.png"), 8, 8, kRed, {});
  // `nowRed` must be covered after the pull and `nowWhite` bare. For the top left corner, pulled
  // from (80, 30) to (60, 20), the left edge runs down to (80, 70) and passes x 76 at y 60, so
  // (70, 60) stays white.
  struct Case {
    Prop x, y;
    double dx, dy;
    Point nowRed, nowWhite;
  };
  // A 40x40 image over 80..120 x 30..70.
  const Case cases[] = {
      {Prop::Corner1X, Prop::Corner1Y, -20, -10, {72, 28}, {70, 60}},  // top left out and up
      {Prop::Corner2X, Prop::Corner2Y, 15, 0, {110, 68}, {84, 68}},    // bottom left pulled in: that corner cut
      {Prop::Corner3X, Prop::Corner3Y, 0, 20, {118, 85}, {78, 50}},    // bottom right down
      {Prop::Corner4X, Prop::Corner4Y, 20, 0, {135, 32}, {124, 68}},   // top right out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.x));
    auto img = Image::construct(&app.stage(), "red.png", 40, 40);
    img->x = 100;
    img->y = 50;
    ASSERT_TRUE(img->hasProp(c.x));
    img->set(c.x, c.dx);
    img->set(c.y, c.dy);
    EXPECT_DOUBLE_EQ(img->get(c.x), c.dx);
    Pixels p = screenshot(screen, "media_corners");
    EXPECT_TRUE(near(p.at(int(c.nowRed.x), int(c.nowRed.y)), kRed)) << c.nowRed.x << "," << c.nowRed.y;
    EXPECT_TRUE(near(p.at(int(c.nowWhite.x), int(c.nowWhite.y)), kWhite)) << c.nowWhite.x << "," << c.nowWhite.y;
    EXPECT_DOUBLE_EQ(img->width(), 40);  // layout keeps the rectangle
    img->removeSelf();
  }
}

}  // namespace
