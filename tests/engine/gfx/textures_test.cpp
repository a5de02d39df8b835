#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/image_header.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/textures.h"
#include "support/pixels.h"

using namespace engine;
using namespace testing_support;

namespace {

// Base 10x6 red, "-hd" 20x12 green, no "-ipadhd": each file shows which variant was taken.
std::string variantFixture() {
  std::string dir = scratchDir("textures");
  writeSolidPng(dir + "/pic.png", 10, 6, {255, 0, 0, 255});
  writeSolidPng(dir + "/pic-hd.png", 20, 12, {0, 255, 0, 255});
  return dir;
}

TEST(Textures, LoadsTheVariantOfTheScreenAndKeepsBaseSizes) {
  struct Case {
    int windowW, windowH;
    int pixelWidth;  // of the file loaded
  };
  const std::string dir = variantFixture();
  const Case cases[] = {{100, 100, 10}, {150, 150, 20}, {400, 400, 20}};  // scales 1, 1.5, 4
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowW);
    App app({.windowWidth = c.windowW, .windowHeight = c.windowH, .headless = true, .steppedClock = true,
             .contentWidth = 100, .contentHeight = 100, .resourceDir = dir});
    auto img = Image::construct(&app.stage(), "pic.png");
    ASSERT_TRUE(img->loaded());
    EXPECT_EQ(img->texture()->pixelWidth(), c.pixelWidth);
    EXPECT_DOUBLE_EQ(img->width(), 10);
    EXPECT_DOUBLE_EQ(img->height(), 6);
  }
}

TEST(Textures, AnImageDrawnSmallTakesTheLighterVariantThatIsStillSharp) {
  struct Case {
    double drawnScale;
    int pixelWidth;  // of the file loaded on a screen of scale 2
  };
  const std::string dir = variantFixture();
  const Case cases[] = {{0.3, 10}, {0.6, 10}, {0.7, 20}, {1, 20}, {3, 20}};  // "-hd" from 1.3 screen pixels a unit
  App app({.windowWidth = 200, .windowHeight = 200, .headless = true, .steppedClock = true, .contentWidth = 100,
           .contentHeight = 100, .resourceDir = dir});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawnScale);
    auto img = Image::constructSmall(&app.stage(), "pic.png", c.drawnScale);
    ASSERT_TRUE(img->loaded());
    EXPECT_EQ(img->texture()->pixelWidth(), c.pixelWidth);
    EXPECT_DOUBLE_EQ(img->width(), 10);  // the same size in base units either way
  }
}

TEST(Textures, CachesByFileAndFreesWhatNobodyHolds) {
  App app({.windowWidth = 100, .windowHeight = 100, .headless = true, .steppedClock = true,
           .contentWidth = 100, .contentHeight = 100, .resourceDir = variantFixture()});
  Textures& textures = app.service<Textures>();
  auto a = Image::construct(&app.stage(), "pic.png", 5, 5);
  auto b = Image::construct(&app.stage(), "pic.png", 50, 50);
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(textures.cachedCount(), 1u);
  textures.purgeUnused();
  EXPECT_EQ(textures.cachedCount(), 1u);  // still shown
  EXPECT_EQ(textures.textureBytes(), 10u * 6 * 4);
  a->removeSelf();
  b->removeSelf();
  a.reset();
  b.reset();
  // Asked in the frame that removes them: they are freed at its end, purged in the next.
  textures.purgeUnusedSoon();
  app.step(16);
  EXPECT_EQ(textures.cachedCount(), 1u);
  app.step(16);
  EXPECT_EQ(textures.cachedCount(), 0u);
  EXPECT_EQ(textures.textureBytes(), 0u);
}

TEST(Textures, AnUnreadableOrMissingFileLogsOnceAndGivesNothing) {
  std::string dir = scratchDir("textures_bad");
  {
    FILE* f = std::fopen((dir + "/broken.png").c_str(), "wb");
    std::fputs("not a png at all", f);
    std::fclose(f);
  }
  App app({.headless = true, .steppedClock = true, .resourceDir = dir});
  GLint maxSize = 0;
  app.service<Screen>();
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  ASSERT_TRUE(writeSolidPng(dir + "/huge.png", maxSize + 1, 1, {255, 255, 255, 255}));
  LogCapture log;
  for (int use = 0; use < 3; ++use)  // each is reported once, however often it is asked for
    for (const char* name : {"broken.png", "absent.jpg", "huge.png"}) EXPECT_EQ(app.service<Textures>().image(name), nullptr);
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("broken.png"));
  EXPECT_TRUE(log.contains("absent.jpg"));
  EXPECT_TRUE(log.contains("huge.png"));
}

// The header of a file is all it takes to refuse it: a small file claiming 20000 x 20000
// pixels (1.6 GB once unpacked) is never decoded, and a failed file is tried only once.
TEST(Textures, AFileClaimingTooManyPixelsIsRefusedByItsHeaderAndOnlyOnce) {
  std::string dir = scratchDir("textures_claims");
  auto write = [&](const std::string& name, const std::string& bytes) {
    FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  };
  const std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string("\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 13);
  write("huge.png", huge + std::string(2'000'000, '\0'));
  // A JPEG's start of frame: 8-bit precision, height 20000, width 100.
  write("tall.jpg", std::string("\xff\xd8\xff\xe0\0\x04" "ab\xff\xc0\0\x11\x08\x4e\x20\0\x64", 17) + std::string(64, '\0'));
  write("broken.png", "\x89PNG\r\n\x1a\n and then nothing an image needs");
  App app({.headless = true, .steppedClock = true, .resourceDir = dir});
  app.service<Screen>();
  LogCapture log;
  for (int use = 0; use < 3; ++use)
    for (const char* name : {"huge.png", "tall.jpg", "broken.png"}) EXPECT_EQ(app.service<Textures>().image(name), nullptr);
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("huge.png (20000x20000 by its header")) << log.lines()[0];
  EXPECT_TRUE(log.contains("tall.jpg (100x20000 by its header")) << log.lines()[1];
  EXPECT_TRUE(log.contains("image cannot be read: broken.png"));
}

TEST(ImageHeader, SizesOfPngAndJpegHeaders) {
  std::string dir = scratchDir("image_headers");
  ASSERT_TRUE(writeSolidPng(dir + "/small.png", 7, 3, {1, 2, 3, 255}));
  auto size = imageSizeFromHeader(dir + "/small.png");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 7);
  EXPECT_EQ(size->height, 3);
  EXPECT_FALSE(imageSizeFromHeader(dir + "/absent.png"));
}

}  // namespace

namespace {

// A picture the game cached outside the resource tree is read as it is, each time asked;
// a missing or broken file is one logged line and nothing.
TEST(Textures, ReadsAFileOutsideTheResourcesAndRefusesABrokenOne) {
  App app({.windowWidth = 100, .windowHeight = 100, .headless = true, .steppedClock = true,
           .contentWidth = 100, .contentHeight = 100, .resourceDir = variantFixture()});
  const std::string dir = scratchDir("textures_outside");
  writeSolidPng(dir + "/cached.png", 12, 8, {0, 0, 255, 255});
  Textures& textures = app.service<Textures>();
  auto tex = textures.file(dir + "/cached.png", 2);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->pixelWidth(), 12);
  EXPECT_DOUBLE_EQ(tex->width(), 6);
  EXPECT_EQ(textures.cachedCount(), 0u);

  std::filesystem::resize_file(dir + "/cached.png", 40);  // cut short while being written
  for (const char* name : {"/cached.png", "/missing.png"}) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_FALSE(textures.file(dir + name));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(name));
  }
}

}  // namespace
