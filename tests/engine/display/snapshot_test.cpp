#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/save_image.h"
#include "engine/display/snapshot.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "support/media_scene.h"

using namespace engine;
using namespace testing_support;

namespace {

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

struct SnapshotTest : MediaScene {
  void SetUp() override {
    MediaScene::SetUp();
    setUserDirsRoot(scratchDir("media_user"));
  }
  void TearDown() override { setUserDirsRoot({}); }
};

TEST_F(SnapshotTest, ShowsItsGroupAsRenderedUntilInvalidated) {
  auto snap = Snapshot::construct(&app.stage(), 80, 40);
  snap->x = 100;
  snap->y = 50;  // covers 60..140 x 30..70; its group's origin is its centre
  auto r = rect(&snap->group(), -20, 0, 40, 40, {1, 0, 0, 1});
  auto outside = rect(&snap->group(), 60, 0, 40, 40, {1, 0, 0, 1});  // past its right edge: cut off
  Pixels p = screenshot(screen, "media_snapshot");
  EXPECT_TRUE(near(p.at(70, 50), kRed));
  EXPECT_TRUE(near(p.at(110, 50), kWhite));
  EXPECT_TRUE(near(p.at(150, 50), kWhite));
  EXPECT_FALSE(snap->needsRender());

  r->fill = {0, 0, 1, 1};
  p = screenshot(screen, "media_snapshot");
  EXPECT_TRUE(near(p.at(70, 50), kRed));  // still the old picture
  snap->invalidate();
  p = screenshot(screen, "media_snapshot_redrawn");
  EXPECT_TRUE(near(p.at(70, 50), kBlue));

  // Stretching the snapshot stretches the picture.
  snap->setWidth(160);
  p = screenshot(screen, "media_snapshot_stretched");
  EXPECT_TRUE(near(p.at(40, 50), kBlue));
}

TEST_F(SnapshotTest, DiscardingTheCanvasKeepsThePicture) {
  auto snap = Snapshot::construct(&app.stage(), 80, 40);
  snap->x = 100;
  snap->y = 50;
  snap->discardAfterRender = true;
  auto r = rect(&snap->group(), 0, 0, 80, 40, {1, 0, 0, 1});
  ASSERT_TRUE(snap->render());
  EXPECT_EQ(snap->group().numChildren(), 0u);
  EXPECT_TRUE(r->removed());
  Pixels p = screenshot(screen, "media_snapshot_discarded");
  EXPECT_TRUE(near(p.at(100, 50), kRed));
}

TEST_F(SnapshotTest, SaveImageWritesTheObjectsBoundsToTheTemporaryFolder) {
  auto g = Group::construct(&app.stage());
  g->x = 50;
  g->y = 50;
  g->xScale = 2;  // content bounds 40 x 20 units: 30..70 x 40..60
  rect(g.get(), -5, 0, 10, 20, {1, 0, 0, 1});
  auto blue = rect(g.get(), 5, 0, 10, 10, {0, 0, 1, 0.5f});
  ASSERT_TRUE(saveImage(*g, "outline_A.png"));
  Pixels p = loadPng(pathFor("outline_A.png", BaseDir::Temporary).string());
  ASSERT_EQ(p.width, 40);
  ASSERT_EQ(p.height, 20);
  EXPECT_TRUE(near(p.at(10, 10), kRed));
  EXPECT_TRUE(near(p.at(30, 10), {0, 0, 255, 128}));  // straight alpha, half blue
  EXPECT_TRUE(near(p.at(30, 2), kClear));             // nothing drawn there

  LogCapture log;
  auto empty = Group::construct(&app.stage());
  EXPECT_FALSE(saveImage(*empty, "empty.png"));
  EXPECT_TRUE(log.contains("empty.png"));
  EXPECT_FALSE(fileExists(pathFor("empty.png", BaseDir::Temporary)));
}

// A picture kept lighter than the screen draws it: half the pixels each way, the same
// drawing in them.
TEST_F(SnapshotTest, SaveImageAtHalfThePixelsKeepsTheDrawing) {
  auto g = Group::construct(&app.stage());
  rect(g.get(), 20, 10, 40, 20, {1, 0, 0, 1});
  rect(g.get(), 30, 10, 20, 20, {0, 0, 1, 1});  // the right half blue
  ASSERT_TRUE(saveImage(*g, "half.png", BaseDir::Temporary, 0.5));
  Pixels p = loadPng(pathFor("half.png", BaseDir::Temporary).string());
  ASSERT_EQ(p.width, 20);
  ASSERT_EQ(p.height, 10);
  EXPECT_TRUE(near(p.at(4, 5), kRed));
  EXPECT_TRUE(near(p.at(15, 5), kBlue));
}

// The pixels of a drawing kept in memory, straight alpha; and such pixels premultiplied
// back into a texture as they are, where light at alpha 0 adds to what lies below.
TEST_F(SnapshotTest, PixelsRenderedInMemoryAndPremultipliedOnesDrawnBack) {
  auto g = Group::construct(&app.stage());
  rect(g.get(), 10, 5, 20, 10, {0, 1, 0, 0.5f});
  const auto px = renderPixels(*g, "test group");
  ASSERT_TRUE(px);
  EXPECT_EQ(px->width, 20);
  EXPECT_EQ(px->height, 10);
  EXPECT_NEAR(px->rgba[1], 255, 2);  // straight green at half alpha
  EXPECT_NEAR(px->rgba[3], 128, 2);
  g->removeSelf();

  // One texel of red light (alpha 0) and one of half-covering black, over grey.
  const std::vector<uint8_t> texels{100, 0, 0, 0, 0, 0, 0, 128};
  auto tex = Texture::fromPremultiplied(2, 1, 1, texels, "test texels");
  ASSERT_TRUE(tex);
  rect(&app.stage(), 100, 50, 200, 100, {0.4f, 0.4f, 0.4f, 1});
  auto light = Image::construct(&app.stage(), tex, 20, 10);
  light->x = 50, light->y = 50;
  Pixels p = screenshot(screen, "media_premultiplied");
  EXPECT_TRUE(near(p.at(44, 50), {102 + 100, 102, 102, 255}));  // added
  EXPECT_TRUE(near(p.at(56, 50), {51, 51, 51, 255}));            // half darkened
  EXPECT_FALSE(Texture::fromPremultiplied(4, 4, 1, texels, "short"));
}

// Saving over a picture puts a whole new file in its place: whoever was reading the old one
// (the next visit loading a cached outline) reads it to its end, and no part file remains.
TEST_F(SnapshotTest, SavingOverAPictureReplacesItWhole) {
  auto big = rect(&app.stage(), 50, 50, 80, 60, {1, 0, 0, 1});
  ASSERT_TRUE(saveImage(*big, "cached.png"));
  const std::filesystem::path file = pathFor("cached.png", BaseDir::Temporary);
  const auto oldSize = std::filesystem::file_size(file);
  std::ifstream reader(file, std::ios::binary);
  ASSERT_TRUE(reader);

  auto small = rect(&app.stage(), 20, 20, 10, 10, {0, 0, 1, 1});
  ASSERT_TRUE(saveImage(*small, "cached.png"));
  const std::string old{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
  EXPECT_EQ(old.size(), oldSize);
  Pixels p = loadPng(file.string());
  EXPECT_EQ(p.width, 10);
  EXPECT_TRUE(near(p.at(5, 5), kBlue));
  EXPECT_EQ(listDirectory(file.parent_path()), std::vector<std::string>{"cached.png"});
}

}  // namespace

namespace {

// A snapshot rendered in the middle of a frame leaves the clip, stencil, mask and blend of
// the frame as they were for what is drawn after it.
// A picture built up in steps: each draws over what the one before left, until a render
// clears it again.
TEST_F(SnapshotTest, DrawingOverAPictureKeepsWhatWasThere) {
  auto snap = Snapshot::construct(&app.stage(), 80, 40);
  snap->x = 100;
  snap->y = 50;  // 60..140 x 30..70
  auto left = rect(&snap->group(), -20, 0, 40, 40, {1, 0, 0, 1});
  ASSERT_TRUE(snap->render());
  left->isVisible = false;
  rect(&snap->group(), 20, 0, 40, 40, {0, 0, 1, 1});
  ASSERT_TRUE(snap->renderOver());
  Pixels p = screenshot(screen, "media_snapshot_over");
  EXPECT_TRUE(near(p.at(70, 50), kRed));
  EXPECT_TRUE(near(p.at(130, 50), kBlue));
  ASSERT_TRUE(snap->render());
  p = screenshot(screen, "media_snapshot_over_cleared");
  EXPECT_TRUE(near(p.at(70, 50), kWhite));
  EXPECT_TRUE(near(p.at(130, 50), kBlue));
}

// A picture lets go of its stencil once its children are discarded; drawn into again, a
// turned clip inside it still cuts.
TEST_F(SnapshotTest, ATurnedClipCutsInARenderAfterTheChildrenWereDiscarded) {
  auto snap = Snapshot::construct(&app.stage(), 80, 80);
  snap->x = 100;
  snap->y = 50;  // 60..140 x 10..90
  rect(&snap->group(), 0, 0, 80, 80, {0, 0, 1, 1});
  ASSERT_TRUE(snap->render());
  snap->discardChildren();
  auto box = Container::construct(&snap->group(), 40, 40);
  box->rotation = 45;
  rect(box.get(), 0, 0, 80, 80, {1, 0, 0, 1});
  ASSERT_TRUE(snap->render());
  Pixels p = screenshot(screen, "media_snapshot_clip_again");
  EXPECT_TRUE(near(p.at(100, 50), kRed));     // inside the turned box
  EXPECT_TRUE(near(p.at(82, 32), kWhite));    // inside its upright bounds, outside its shape
}

// A picture of a size that is no whole number of pixels has one pixel more: it is drawn
// pixel for pixel, so a line one pixel wide stays one pixel wide on the screen.
TEST_F(SnapshotTest, APictureOnWholePixelsIsDrawnPixelForPixel) {
  auto snap = Snapshot::construct(&app.stage(), 20.4, 10.4);
  snap->anchorX = snap->anchorY = 0;
  snap->x = 50;
  snap->y = 40;
  rect(&snap->group(), -10.2 + 10.5, 0, 1, 10.4, {0, 0, 0, 1});  // pixel column 10 of the picture
  Pixels p = screenshot(screen, "media_snapshot_pixels");
  EXPECT_TRUE(near(p.at(60, 45), {0, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(59, 45), kWhite));
  EXPECT_TRUE(near(p.at(61, 45), kWhite));
}

TEST_F(SnapshotTest, RenderingMidFrameKeepsTheFramesDrawingState) {
  auto box = Container::construct(&app.stage(), 60, 60);
  box->x = 60;
  box->y = 50;
  box->rotation = 45;  // clipped through the stencil
  auto snap = Snapshot::construct(box.get(), 20, 20);
  rect(&snap->group(), 0, 0, 20, 20, {0, 0, 1, 1});
  auto after = rect(box.get(), 0, 0, 200, 200, {1, 0, 0, 1});  // drawn after the snapshot
  after->blendMode = BlendMode::Multiply;
  auto outside = rect(&app.stage(), 160, 50, 30, 30, {0, 1, 0, 1});
  Pixels p = screenshot(screen, "media_snapshot_mid_frame");
  EXPECT_TRUE(near(p.at(60, 50), {0, 0, 0, 255}));  // red multiplied over the blue snapshot
  EXPECT_TRUE(near(p.at(60, 15), kRed));            // inside the turned box, off the snapshot
  EXPECT_TRUE(near(p.at(35, 25), kWhite));          // inside its upright bounds, outside its shape
  EXPECT_TRUE(near(p.at(160, 50), {0, 255, 0, 255}));
}

}  // namespace
