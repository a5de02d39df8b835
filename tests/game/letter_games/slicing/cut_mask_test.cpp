// The cut mask a half wears: the file of the screen's variant, the same 256 units in every
// variant, and a missing variant that falls back with one line.
#include "game/letter_games/slicing/cut_mask.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/image.h"
#include "engine/display/mask.h"
#include "engine/gfx/screen.h"
#include "support/game_app.h"
#include "support/scratch_dir.h"

namespace {

using game::slicing::cutMaskFile;
using game::slicing::maskHalf;
using testsupport::GameApp;

// The suffix goes between the name and the extension; an empty one gives the base file.
TEST(SlicingCutMask, TheFileIsNamedByTheVariantSuffix) {
  EXPECT_EQ(cutMaskFile(""), "Assets/Images/Masks/cutmask.png");
  EXPECT_EQ(cutMaskFile("-hd"), "Assets/Images/Masks/cutmask-hd.png");
  EXPECT_EQ(cutMaskFile("-ipadhd"), "Assets/Images/Masks/cutmask-ipadhd.png");
}

TEST(SlicingCutMask, EachScreenScaleWearsItsOwnFileOverTheSameArea) {
  struct Case {
    int window;
    const char* suffix;
    int pixels;
  };
  // The windows are all 4:3, the height being cut to a whole number: 1434 * 3 / 4 gives 1075.
  for (const Case& c : {Case{1024, "", 512}, Case{1434, "-hd", 1024}, Case{2048, "-ipadhd", 2048}}) {
    SCOPED_TRACE(c.suffix);
    GameApp app({.windowWidth = c.window, .windowHeight = c.window * 3 / 4, .bare = true});
    // Makes sure the window really leads to this suffix, so the case stands for a screen that
    // would ask for that file.
    ASSERT_EQ(app.h().app().service<engine::Screen>().imageSuffix(), c.suffix);
    auto half = engine::Image::construct(&app.stage(), "Assets/Images/X.png", 100, 100);
    bool warned = false;
    ASSERT_TRUE(maskHalf(*half, 30, c.suffix, warned));
    EXPECT_FALSE(warned);
    // The pixels double from file to file, 512, 1024, 2048, but the texture's width stays 512
    // units. At a scale of 0.5 the mask therefore covers 256 units on each screen.
    EXPECT_EQ(half->mask->texture->pixelWidth(), c.pixels);
    EXPECT_EQ(half->mask->texture->width(), 512);
    EXPECT_EQ(half->mask->scaleX, 0.5);
    EXPECT_EQ(half->mask->rotation, 30);
    EXPECT_EQ(app.logged("cut mask"), 0);
  }
}

TEST(SlicingCutMask, AMissingVariantFallsBackToTheBaseFileWithOneLineAndNoFileAtAllLeavesNoMask) {
  testsupport::ScratchDir tree;
  GameApp app({.windowWidth = 2048, .windowHeight = 1536, .bare = true});
  // Has to be read before the resource directory is pointed at the scratch tree below, or the
  // copies would look for their sources there.
  const auto real = std::filesystem::path(app.h().app().config().resourceDir);
  std::filesystem::create_directories(tree / "Assets/Images/Masks");
  std::filesystem::copy_file(real / "Assets/Images/Masks/cutmask.png", tree / "Assets/Images/Masks/cutmask.png");
  std::filesystem::copy_file(real / "Assets/Images/X.png", tree / "X.png");
  app.h().app().mutableConfig().resourceDir = tree.path().string();

  auto half = engine::Image::construct(&app.stage(), "X.png", 100, 100);
  bool warned = false;
  ASSERT_TRUE(maskHalf(*half, -45, "-ipadhd", warned));
  // 512 pixels instead of 2048 show that the base file was taken, and the width in units is
  // unchanged, so the half is cut over the same area.
  EXPECT_EQ(half->mask->texture->pixelWidth(), 512);
  EXPECT_EQ(half->mask->texture->width(), 512);
  auto second = engine::Image::construct(&app.stage(), "X.png", 100, 100);
  // The same flag is passed again: the first call has set it, so this one falls back without
  // adding a line and the count stays at 1.
  ASSERT_TRUE(maskHalf(*second, 135, "-ipadhd", warned));
  EXPECT_EQ(app.logged("cut mask"), 1);

  // With the base file gone too, nothing is left to fall back on: the call answers false and the
  // image keeps an empty mask.
  std::filesystem::remove(tree / "Assets/Images/Masks/cutmask.png");
  auto bare = engine::Image::construct(&app.stage(), "X.png", 100, 100);
  EXPECT_FALSE(maskHalf(*bare, 0, "-ipadhd", warned));
  EXPECT_FALSE(bare->mask);
}

}  // namespace
