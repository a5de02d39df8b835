/*
 * These tests run a small packed sheet through its layout, texture and drawn image, and feed JSON
 * descriptors to the layout reader. The drawing tests write PNG files into a scratch directory,
 * build a headless App on it, load the sheet and compare screenshot pixels or frame views with
 * hand-worked numbers. Frames are numbered from 1 when asked of a sheet, while the layout's own
 * vector starts at 0. A LogCapture has to exist before the call whose messages it counts.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/gfx/image_sheet.h"
#include "engine/gfx/screen.h"
#include "support/media_images.h"
#include "support/pixels.h"

using namespace engine;
using namespace testing_support;

namespace {

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const Rgba kClear{0, 0, 0, 0};

// Base sheet 16x8: 1 red 8x8; 2 green 4x4 stored, trimmed out of an 8x8 image at (2, 3);
// 3 blue 4x8; 4 reaches past the image's corner. The "-hd" twin has every block doubled.
SheetLayout fixtureLayout() {
  SheetLayout l;
  // The layout is in base units, so one layout serves both files: the scale is the loaded
  // texture's pixels over these sizes, 16 / 16 = 1 for the base file and 32 / 16 = 2 for its twin.
  l.sheetContentWidth = 16;
  l.sheetContentHeight = 8;
  l.frames = {{.x = 0, .y = 0, .width = 8, .height = 8},
              {.x = 8, .y = 0, .width = 4, .height = 4, .trimmed = true, .sourceX = 2, .sourceY = 3, .sourceWidth = 8,
               .sourceHeight = 8},
              {.x = 12, .y = 0, .width = 4, .height = 8},
              {.x = 14, .y = 6, .width = 4, .height = 4}};
  return l;
}

std::string sheetFixture() {
  std::string dir = scratchDir("media_sheet");
  // The colours touch with no gap between them, and everything not listed stays clear. Sampling a
  // neighbour's rectangle by mistake would therefore show up as a wrong colour in the screenshot.
  writeBlocksPng(dir + "/sheet.png", 16, 8, kClear, {{0, 0, 8, 8, kRed}, {8, 0, 4, 4, kGreen}, {12, 0, 4, 8, kBlue}});
  writeBlocksPng(dir + "/sheet-hd.png", 32, 16, kClear,
                 {{0, 0, 16, 16, kRed}, {16, 0, 8, 8, kGreen}, {24, 0, 8, 16, kBlue}});
  return dir;
}

TEST(ImageSheet, TrimmedFrameMeasuresItsSourceAndDrawsItsPixelsAtTheOffset) {
  const std::string dir = sheetFixture();
  struct Case {
    int windowW, windowH;
    int loadedPixelWidth;
    double scale;
  };
  // Content 200x100 at 1 and 2 pixels per unit: the second loads the "-hd" file.
  for (const Case& c : {Case{200, 100, 16, 1}, Case{400, 200, 32, 2}}) {
    SCOPED_TRACE(c.windowW);
    // The app has to exist before the sheet is loaded, because the same file name resolves to a 16
    // or a 32 pixel wide texture depending on the window it set up.
    App app({.windowWidth = c.windowW, .windowHeight = c.windowH, .headless = true, .steppedClock = true,
             .contentWidth = 200, .contentHeight = 100, .resourceDir = dir});
    Screen& screen = app.service<Screen>();
    ASSERT_TRUE(screen.ready());
    RectShape::construct(&app.stage(), 100, 50, 200, 100);  // white backdrop
    ImageSheetPtr sheet = ImageSheet::load("sheet.png", fixtureLayout());
    ASSERT_TRUE(sheet->texture());
    EXPECT_EQ(sheet->texture()->pixelWidth(), c.loadedPixelWidth);
    EXPECT_DOUBLE_EQ(sheet->scaleX(), c.scale);
    EXPECT_DOUBLE_EQ(sheet->scaleY(), c.scale);

    auto trimmed = Image::construct(&app.stage(), sheet, 2);
    // The size is that of the 8x8 source image, not of the 4x4 pixels stored for it, so trimming a
    // sheet does not change layout.
    EXPECT_DOUBLE_EQ(trimmed->width(), 8);
    EXPECT_DOUBLE_EQ(trimmed->height(), 8);
    trimmed->anchorX = trimmed->anchorY = 0;
    trimmed->x = trimmed->y = 20;
    // The trim offset scales with the image: 20 + 2 * 4 = 28 across and 20 + 3 * 4 = 32 down. The
    // green therefore ends at 44 and 48, inside a box that runs from 20 to 52.
    trimmed->xScale = trimmed->yScale = 4;  // 32x32; the green 16x16 at (28, 32)
    auto plain = Image::construct(&app.stage(), sheet, 3);
    EXPECT_DOUBLE_EQ(plain->width(), 4);
    EXPECT_DOUBLE_EQ(plain->height(), 8);
    plain->x = 100;  // centred by the default anchor: 98..102 x 46..54
    plain->y = 50;

    Pixels p = screenshot(screen, c.scale == 1 ? "media_sheet_base" : "media_sheet_hd");
    // Points are given in content units and multiplied up to screenshot pixels, so (36, 40) reads
    // pixel (72, 80) in the doubled window and one set of expectations serves both cases.
    auto at = [&](double cx, double cy) { return p.at(int(cx * c.scale), int(cy * c.scale)); };
    EXPECT_TRUE(near(at(36, 40), kGreen));
    // All four points lie inside the image's 20..52 box but in the margin that was trimmed away,
    // one beyond each side of the green. White there shows that the margin stays see-through and
    // that the green is not stretched over it.
    for (Point outside : {Point{24, 24}, Point{46, 40}, Point{36, 30}, Point{36, 50}})
      EXPECT_TRUE(near(at(outside.x, outside.y), kWhite)) << outside.x << "," << outside.y;
    EXPECT_TRUE(near(at(100, 50), kBlue));
    EXPECT_TRUE(near(at(100, 47), kBlue));
    EXPECT_TRUE(near(at(96, 50), kWhite));
    EXPECT_TRUE(near(at(100, 56), kWhite));
  }
}

// Frame 4 spans 14..18 by 6..10 on a 16x8 page, so only 14..16 by 6..8 holds pixels. Half of each
// side is left, which gives the placement limit of 2 / 4 = 0.5.
TEST(ImageSheet, RectanglesReachingPastTheImageAreClampedAndLogged) {
  const std::string dir = sheetFixture();
  App app({.windowWidth = 200, .windowHeight = 100, .headless = true, .steppedClock = true, .contentWidth = 200,
           .contentHeight = 100, .resourceDir = dir});
  LogCapture log;
  ImageSheetPtr sheet = ImageSheet::load("sheet.png", fixtureLayout());
  // Frame 3 ends exactly at 16 and 8. Touching the page's edge does not count as reaching past it,
  // so the message reports one rectangle, not two.
  EXPECT_TRUE(log.contains("1 frame rectangle(s) clamped"));
  std::optional<FrameView> v = sheet->view(4);
  ASSERT_TRUE(v);
  EXPECT_DOUBLE_EQ(v->width, 4);  // still measures its own size
  EXPECT_DOUBLE_EQ(v->uv.xMin, 14.0 / 16);
  EXPECT_DOUBLE_EQ(v->uv.xMax, 1);
  EXPECT_DOUBLE_EQ(v->uv.yMax, 1);
  // Only the part inside the image is drawn, in the top-left quarter of the box.
  EXPECT_DOUBLE_EQ(v->placement.xMax, 0.5);
  EXPECT_DOUBLE_EQ(v->placement.yMax, 0.5);
}

// The four frames are numbered 1 to 4, so 0 and 5 are the nearest numbers on either side. Each
// miss logs one line and gives an image of width 0. The sheet is built without a texture, as the
// lookup fails before pixels matter.
TEST(ImageSheet, AFrameTheSheetLacksLogsAndGivesAnEmptyImage) {
  App app({.headless = true, .steppedClock = true, .resourceDir = sheetFixture()});
  auto sheet = std::make_shared<ImageSheet>(nullptr, fixtureLayout(), "sheet.png");
  LogCapture log;
  for (int number : {0, 5}) {
    auto img = Image::construct(&app.stage(), sheet, number);
    EXPECT_FALSE(img->loaded());
    EXPECT_DOUBLE_EQ(img->width(), 0);
  }
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("sheet.png has no frame 5"));
}

TEST(SheetLayout, ReadsTheDescriptorAndKeepsNumbersPastABadFrame) {
  JsonValue d = JsonValue::parse(R"({"sheetContentWidth": 293, "sheetContentHeight": 512, "frames": [
    {"x": 2, "y": 2, "width": 42, "height": 43, "sourceX": 0, "sourceY": 0, "sourceWidth": 42, "sourceHeight": 42},
    {"x": 46, "y": 2, "width": 120},
    {"x": 1, "y": 2, "width": 3, "height": 4, "sourceWidth": 5},
    {"x": 5, "y": 6, "width": 7, "height": 8}]})");
  LogCapture log;
  SheetLayout l = sheetLayoutFromJson(d, "Assets/Interface/ui");
  EXPECT_EQ(l.sheetContentWidth, 293);
  EXPECT_EQ(l.sheetContentHeight, 512);
  ASSERT_EQ(l.frames.size(), 4u);
  // A full set of source fields is what marks a frame as trimmed. It holds even here, where the
  // stored height of 43 is larger than the source height of 42.
  EXPECT_TRUE(l.frames[0].trimmed);
  EXPECT_EQ(l.frames[0].height, 43);
  EXPECT_EQ(l.frames[0].sourceHeight, 42);
  EXPECT_EQ(l.frames[1].width, 0);  // unreadable: empty, but frame 4 stays number 4
  EXPECT_EQ(l.frames[2].width, 0);  // a trim must come whole
  EXPECT_FALSE(l.frames[3].trimmed);
  EXPECT_EQ(l.frames[3].x, 5);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("Assets/Interface/ui: frame 2"));

  log.clear();
  // A descriptor that is not an object and one with no frame list both give an empty layout. The
  // count below covers the two calls together, since the capture was cleared just before them.
  EXPECT_TRUE(sheetLayoutFromJson(JsonValue::parse("[1, 2]"), "odd").frames.empty());
  EXPECT_TRUE(sheetLayoutFromJson(JsonValue::parse("{}"), "empty").frames.empty());
  EXPECT_EQ(log.lines().size(), 2u);
}

// Numbers a hand-edited or broken descriptor may hold: none reaches an int out of range,
// and no rectangle's end wraps round past its page.
TEST(SheetLayout, NumbersOutOfRangeMakeAnEmptyFrameWithOneLine) {
  // Every entry breaks one rule: values beyond int, a negative width, a source size beyond int, or
  // a height of 2^64 - 1. In the third, x and width each fit in an int but their sum, 2147485000,
  // passes 2147483647.
  const char* frames[] = {
      R"({"x": 1e308, "y": 0, "width": 4, "height": 4})",
      R"({"x": 0, "y": -1e300, "width": 4, "height": 4})",
      R"({"x": 2147483000, "y": 0, "width": 2000, "height": 4})",
      R"({"x": 0, "y": 0, "width": -4, "height": 4})",
      R"({"x": 0, "y": 0, "width": 4, "height": 4, "sourceX": 0, "sourceY": 0, "sourceWidth": 1e20, "sourceHeight": 8})",
      R"({"x": 0, "y": 0, "width": 4, "height": 18446744073709551615})",
  };
  for (const char* frame : frames) {
    SCOPED_TRACE(frame);
    // A good frame follows each bad one, so the checks also show that reading goes on and that the
    // bad frame still holds its place in the numbering.
    JsonValue d = JsonValue::parse(std::string(R"({"sheetContentWidth": 16, "sheetContentHeight": 8, "frames": [)") +
                                   frame + R"(, {"x": 1, "y": 2, "width": 3, "height": 4}]})");
    LogCapture log;
    SheetLayout l = sheetLayoutFromJson(d, "broken");
    ASSERT_EQ(l.frames.size(), 2u);
    EXPECT_EQ(l.frames[0].x, 0);
    EXPECT_EQ(l.frames[0].width, 0);
    // One bad number empties the whole frame. In the fifth entry the rectangle itself is readable,
    // yet its width is zeroed along with the source size.
    EXPECT_EQ(l.frames[0].sourceWidth, 0);
    EXPECT_EQ(l.frames[1].width, 3);
    EXPECT_EQ(log.lines().size(), 1u);
    ImageSheet sheet(nullptr, l, "broken");
    // An emptied frame can still be asked for by number: it has a view, and that view covers no
    // width of the texture.
    EXPECT_EQ(sheet.view(1)->uv.width(), 0);
  }
  LogCapture log;
  SheetLayout l = sheetLayoutFromJson(JsonValue::parse(R"({"sheetContentWidth": 1e300, "frames": []})"), "huge");
  EXPECT_EQ(l.sheetContentWidth, 0);
  EXPECT_EQ(log.lines().size(), 1u);
}

// The page check: what lies past the image is cut off, however far it reaches.
TEST(SheetLayout, ARectangleReachingFarPastThePageIsCutToIt) {
  bool clamped = false;
  // The page is 32x16 pixels at scale 2, or 16x8 units. The rectangle starts at 12 * 2 = 24 pixels
  // and is cut at 32, so 4 units of an enormous width remain. The placement limit is then tiny,
  // and the check asks only that it stays above 0.
  FrameView v = frameView({.x = 12, .y = 4, .width = kMaxSheetPixels, .height = kMaxSheetPixels},
                          {.scaleX = 2, .scaleY = 2, .width = 32, .height = 16}, clamped);
  EXPECT_TRUE(clamped);
  EXPECT_DOUBLE_EQ(v.uv.xMin, 24.0 / 32);
  EXPECT_DOUBLE_EQ(v.uv.xMax, 1);
  EXPECT_DOUBLE_EQ(v.uv.yMax, 1);
  EXPECT_GT(v.placement.xMax, 0);
  EXPECT_LE(v.placement.xMax, 1);
}

}  // namespace
