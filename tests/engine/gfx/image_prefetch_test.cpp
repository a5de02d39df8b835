// The first frame's images decoded ahead: a start notes what its first frame loaded, the
// next start at the same display scale decodes just that ahead, and textures take it from
// there; a list of another scale, or a broken one, decodes nothing it should not.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/gfx/image_prefetch.h"
#include "engine/gfx/screen.h"
#include "engine/store/folders.h"
#include "support/pixels.h"
#include "support/scratch_dir.h"

using namespace engine;
using namespace testing_support;

namespace {

struct ImagePrefetchTest : ::testing::Test {
  testsupport::ScratchDir user;
  std::string resources = scratchDir("prefetch");
  ImagePrefetchTest() {
    setUserDirsRoot(user.path());
    writeSolidPng(resources + "/a.png", 8, 4, {255, 0, 0, 128});
    writeSolidPng(resources + "/b.png", 2, 2, {0, 0, 255, 255});
  }
  ~ImagePrefetchTest() override { setUserDirsRoot({}); }
  AppConfig config() { return {.headless = true, .steppedClock = true, .resourceDir = resources}; }
  // One start that loads these files for its first frame.
  void firstFrameLoads(double scale, std::vector<std::string> files) {
    App app(config());
    ImagePrefetch& p = app.service<ImagePrefetch>();
    p.start(scale);
    for (const auto& f : files) p.note(f);
    p.firstFrameDone();
  }
  std::filesystem::path list() { return temporaryDir() / "first-frame-images.txt"; }
};

TEST_F(ImagePrefetchTest, TheNextStartDecodesWhatTheFirstFrameLoadedPremultiplied) {
  firstFrameLoads(1.5, {"a.png", "b.png"});
  App app(config());
  ImagePrefetch& p = app.service<ImagePrefetch>();
  p.start(1.5);
  SDL_Surface* a = p.take("a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->w, 8);
  EXPECT_EQ(a->format->format, SDL_PIXELFORMAT_RGBA32);
  const auto* px = static_cast<const uint8_t*>(a->pixels);
  EXPECT_NEAR(px[0], 128, 1);  // red at half alpha, premultiplied
  EXPECT_EQ(px[3], 128);
  SDL_FreeSurface(a);
  EXPECT_EQ(p.take("a.png"), nullptr);      // taken once
  EXPECT_EQ(p.take("other.png"), nullptr);  // never listed
  p.firstFrameDone();                       // b.png was not asked for: let go
}

TEST_F(ImagePrefetchTest, AListOfAnotherScaleOrOutsideTheResourcesDecodesNothing) {
  firstFrameLoads(1.5, {"a.png"});
  {
    App app(config());
    ImagePrefetch& p = app.service<ImagePrefetch>();
    p.start(2);
    EXPECT_EQ(p.take("a.png"), nullptr);
    p.note("b.png");
    p.firstFrameDone();  // the list is now the one of scale 2
  }
  std::ofstream(list()) << "scale 2000\n../a.png\n/etc/passwd\n\nb.png\n";
  LogCapture log;
  App app(config());
  ImagePrefetch& p = app.service<ImagePrefetch>();
  p.start(2);
  EXPECT_EQ(log.lines().size(), 2u);  // one line for each path that climbs out
  EXPECT_EQ(p.take("../a.png"), nullptr);
  SDL_Surface* b = p.take("b.png");
  EXPECT_NE(b, nullptr);
  SDL_FreeSurface(b);
}

TEST_F(ImagePrefetchTest, TexturesTakeThePixelsDecodedAhead) {
  firstFrameLoads(1, {"b.png"});
  App app({.windowWidth = 100, .windowHeight = 100, .headless = true, .steppedClock = true, .contentWidth = 100,
           .contentHeight = 100, .resourceDir = resources});
  app.service<Screen>();
  ImagePrefetch& p = app.service<ImagePrefetch>();
  p.start(1);
  auto img = Image::construct(&app.stage(), "b.png");
  ASSERT_TRUE(img->loaded());
  EXPECT_EQ(img->texture()->pixelWidth(), 2);
  EXPECT_EQ(p.take("b.png"), nullptr);  // the texture took it
  p.firstFrameDone();
  // The list stays as it was: the same file was loaded.
  std::ifstream in(list());
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "scale 1000\nb.png\n");
}

}  // namespace
