// Sheet descriptors of the kit: frame numbers by byte-wise file-name order, trimmed
// frames measuring their untrimmed size, sharing, injection and dropping.
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"
#include "support/game_app.h"

namespace {

using game::SheetDescriptor;

// Loads the kit's sheets and checks the frame numbers, image sizes and sharing that callers rely
// on. A descriptor turns a frame name into a number counted from 1, and a KitSheet pairs a
// descriptor with its image sheet to build an image from a name. Loading the same path again gives
// the same descriptor until it is dropped, so data injected through one pointer shows through the
// next. The double-size test launches its own app with a larger window and therefore does without
// this fixture.
class KitSheetsTest : public ::testing::Test {
 protected:
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(KitSheetsTest, FramesAreNumberedInByteOrderOfTheirFileNames) {
  struct Case {
    const char *sheet, *frame;
    int number;
  };
  // The file extension takes part in the order: '-' sorts before '.', so particle-star-small comes
  // ahead of particle-star. Capitals sort before small letters, which puts Completed ahead of
  // btn-play.
  const Case cases[] = {
      {"Assets/Fx/FX", "particle-star-small", 11}, {"Assets/Fx/FX", "particle-star", 12},
      {"Assets/Fx/FX", "ex1", 1},                  {"Assets/Images/FX/FX", "particle-star-small", 3},
      {"Assets/Images/FX/FX", "particle-star", 4}, {"Assets/Interface/GameDialogs", "Completed", 1},
      {"Assets/Interface/GameDialogs", "btn-play", 3}, {"Assets/Interface/ui", "button-back", 1},
      {"Assets/Interface/ui", "shadow-panel", 18},
  };
  for (const Case& c : cases) {
    auto d = SheetDescriptor::load(c.sheet);
    ASSERT_TRUE(d) << c.sheet;
    EXPECT_EQ(d->getFrameIndex(c.frame), c.number) << c.sheet << " " << c.frame;
  }
  EXPECT_EQ(SheetDescriptor::load("Assets/Interface/ui")->getFrameIndex("button-nowhere"), std::nullopt);
}

TEST_F(KitSheetsTest, ImagesMeasureTheUntrimmedFrameSize) {
  struct Case {
    const game::KitSheet& sheet;
    const char* frame;
    double w, h;
  };
  // These are sizes in content units with the trimmed margin counted in, so layouts do not shift
  // with how tightly a frame was packed.
  const Case cases[] = {
      {game::dialogSheet(), "star-empty", 85, 79},   {game::dialogSheet(), "star-full", 81, 75},
      {game::interfaceSheet(), "button-back", 42, 42}, {game::interfaceSheet(), "button-more-apps", 123, 35},
      {game::effectsSheet(), "heart", 18, 18},       {game::secondEffectsSheet(), "particle-circle", 34, 34},
  };
  for (const Case& c : cases) {
    auto img = c.sheet.image(&app.stage(), c.frame);
    EXPECT_NEAR(img->width(), c.w, 0.01) << c.frame;
    EXPECT_NEAR(img->height(), c.h, 0.01) << c.frame;
  }
}

TEST_F(KitSheetsTest, AnUnknownFrameLogsOnceAndGivesAnEmptyImage) {
  auto img = game::interfaceSheet().image(&app.stage(), "button-nowhere");
  EXPECT_EQ(img->width(), 0);
  EXPECT_EQ(app.logged("button-nowhere"), 1);
}

TEST_F(KitSheetsTest, OneSharedDescriptorUntilDropped) {
  auto first = SheetDescriptor::load("Assets/Interface/ui");
  EXPECT_EQ(first, SheetDescriptor::load("Assets/Interface/ui"));
  EXPECT_FALSE(first->getSequenceData());
  // The second injection replaces the first instead of adding to it, so only "b" is left below.
  first->injectSpriteData({{.name = "a", .frames = {1, 2}}});
  first->injectSpriteData({{.name = "b", .frames = {3}}});
  auto seen = SheetDescriptor::load("Assets/Interface/ui")->getSequenceData();
  ASSERT_TRUE(seen);
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().name, "b");

  // Dropping discards the injected sequences too: the next load builds a different descriptor that
  // has none.
  SheetDescriptor::drop("Assets/Interface/ui");
  auto fresh = SheetDescriptor::load("Assets/Interface/ui");
  EXPECT_NE(fresh, first);
  EXPECT_FALSE(fresh->getSequenceData());
}

TEST_F(KitSheetsTest, AliasesNameExistingFrames) {
  // An alias holds a frame number, not a name: "m" is 2 and so means the same frame as "bmp". One
  // whose value is not a number is ignored.
  const auto unit = engine::JsonValue::parse(
      R"({"frames": [{"name": "aei", "x": 0, "y": 0, "width": 4, "height": 4},
                     {"name": "bmp", "x": 4, "y": 0, "width": 4, "height": 4}],
          "aliases": {"a": 1, "m": 2, "bad": "x"}})");
  SheetDescriptor d(unit, "fixture");
  EXPECT_EQ(d.getFrameIndex("m"), 2);
  EXPECT_EQ(d.getFrameIndex("bmp"), 2);
  EXPECT_EQ(d.getFrameIndex("bad"), std::nullopt);
}

TEST(KitSheetsHdTest, TheDoubleSheetChangesPixelsOnly) {
  // A window 1.5 times the content size loads the "-hd" sheet images.
  testsupport::GameApp app({.windowWidth = 1536, .windowHeight = 1152, .bare = true});
  const game::KitSheet& ui = game::interfaceSheet();
  // The window ratio is 1.5 (1536 / 1024), but the sheet chosen is the double one. Its texture has
  // two pixels per content unit, while the images still measure 42 and 85 by 79 as at normal size.
  EXPECT_EQ(ui.sheet->scaleX(), 2);
  EXPECT_EQ(ui.sheet->texture()->pixelWidth(), 2 * ui.descriptor->getSheet().sheetContentWidth);
  auto back = ui.image(&app.stage(), "button-back");
  EXPECT_NEAR(back->width(), 42, 1e-9);
  auto star = game::dialogSheet().image(&app.stage(), "star-empty");
  EXPECT_NEAR(star->width(), 85, 1e-9);
  EXPECT_NEAR(star->height(), 79, 1e-9);
}

}  // namespace
