/*
 * These tests draw small scenes and read back single pixels to check order, blending, transforms,
 * shapes, clipping, text and custom draw state. The fixture starts an App with two pixels per
 * content unit and lays down a white backdrop; each test adds objects, takes a screenshot and
 * samples points given in content units. Shapes are anchored at their top left unless a test sets
 * the default anchor back to the centre. Stage order is draw order, so what a test adds later
 * covers what came before.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/screen.h"
#include "support/pixels.h"

using namespace engine;
using namespace testing_support;

namespace {

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

struct RenderTest : ::testing::Test {
  // 200x100 content in a 400x200 window: two pixels per unit.
  App app{{.windowWidth = 400, .windowHeight = 200, .headless = true, .steppedClock = true,
           .contentWidth = 200, .contentHeight = 100, .resourceDir = scratchDir("render")}};
  Screen& screen = app.service<Screen>();

  void SetUp() override {
    ASSERT_TRUE(screen.ready());
    // Must come before the backdrop is made: anchored at its centre, a 200x100 rectangle at (0, 0)
    // would cover only the top-left quarter of the content.
    app.setDefaultAnchor(0, 0);
    RectShape::construct(&app.stage(), 0, 0, 200, 100);  // white backdrop
  }
  // The pixel at the centre of a content point.
  static Rgba at(const Pixels& p, double cx, double cy) { return p.at(int(cx * 2), int(cy * 2)); }
  // Makes a filled rectangle under any group. Its position follows the default anchor in force at
  // the call, so the same numbers place it differently after a test changes that anchor.
  std::shared_ptr<RectShape> rect(Group* parent, double x, double y, double w, double h, Color c) {
    auto r = RectShape::construct(parent, x, y, w, h);
    r->fill = c;
    return r;
  }
};

// Red spans 10..60 and blue 40..90, so x = 50 samples the overlap, 20 red alone and 80 blue alone.
TEST_F(RenderTest, LaterChildrenCoverEarlierOnesAndAlphaBlends) {
  auto red = rect(&app.stage(), 10, 10, 50, 50, {1, 0, 0, 1});
  auto blue = rect(&app.stage(), 40, 10, 50, 50, {0, 0, 1, 1});
  blue->setAlpha(0.5);
  Pixels p = screenshot(screen, "render_order_alpha");
  ASSERT_EQ(p.width, 400);
  ASSERT_EQ(p.height, 200);
  EXPECT_TRUE(near(at(p, 20, 30), kRed));
  EXPECT_TRUE(near(at(p, 50, 30), {128, 0, 128, 255}));    // half blue over red
  EXPECT_TRUE(near(at(p, 80, 30), {128, 128, 255, 255}));  // half blue over white
  EXPECT_TRUE(near(at(p, 150, 80), kWhite));

  // Red is opaque, so once in front it hides the half-transparent blue completely in the overlap.
  app.stage().toFront(red.get());
  p = screenshot(screen, "render_order_to_front");
  EXPECT_TRUE(near(at(p, 50, 30), kRed));
}

TEST_F(RenderTest, GroupAlphaAndFillTintMultiply) {
  auto g = Group::construct(&app.stage());
  // The alpha is set on the group while its child is fully opaque red. Over white this gives 255 *
  // 0.5 + 0 = 128 in green and blue, with red staying at 255.
  g->setAlpha(0.5);
  rect(g.get(), 10, 10, 30, 30, {1, 0, 0, 1});
  // The file is written into the app's resource directory before the image asks for it by its bare
  // name. White pixels make the fill tint the final colour.
  ASSERT_TRUE(writeSolidPng(app.config().resourceDir + "/white.png", 8, 8, kWhite));
  auto img = Image::construct(&app.stage(), "white.png", 30, 30);
  ASSERT_TRUE(img->loaded());
  img->x = 100;
  img->y = 10;
  img->fill = {0, 1, 0, 1};
  Pixels p = screenshot(screen, "render_tint_alpha");
  EXPECT_TRUE(near(at(p, 25, 25), {255, 128, 128, 255}));
  EXPECT_TRUE(near(at(p, 115, 25), kGreen));
  EXPECT_TRUE(near(at(p, 135, 25), kWhite));  // drawn at its given size, not the file's
}

TEST_F(RenderTest, TransformsPlaceAnchorsRotationAndMirroring) {
  app.setDefaultAnchor(0.5, 0.5);
  auto r = rect(&app.stage(), 100, 50, 40, 10, {0, 0, 1, 1});
  // Unturned, the bar would span 80..120 by 45..55. The sample at (100, 33) is blue only if it
  // turned, and the one at (115, 50) is white only if it no longer lies flat.
  r->rotation = 90;  // now 10 wide, 40 tall, centred on (100, 50)
  auto g = Group::construct(&app.stage());
  g->x = 40;
  g->xScale = -1;  // mirrored: a child at +10..+30 lands at 10..30
  auto child = rect(g.get(), 10, 40, 20, 20, {1, 0, 0, 1});
  // The default anchor is the centre in this test, so the child is put back to its top left to
  // cover exactly 10..30 inside the group. Mirrored about x = 40 that is 10..30 on the stage;
  // without the mirror it would be 50..70, where (60, 50) is sampled.
  child->anchorX = child->anchorY = 0;
  Pixels p = screenshot(screen, "render_transforms");
  EXPECT_TRUE(near(at(p, 100, 33), kBlue));
  EXPECT_TRUE(near(at(p, 115, 50), kWhite));
  EXPECT_TRUE(near(at(p, 20, 50), kRed));
  EXPECT_TRUE(near(at(p, 60, 50), kWhite));
}

TEST_F(RenderTest, ShapesFillTheirOutlineAndStrokeOnIt) {
  auto framed = rect(&app.stage(), 10, 10, 40, 40, {0, 1, 0, 1});
  framed->strokeWidth = 4;  // centred on the edge: 8..12 is stroke
  framed->stroke = {0, 0, 1, 1};
  // The corner's arc is centred at (75, 25) with radius 15. The sample at (61, 11) is about 19.8
  // away, so it falls outside the rounding although it is inside the rectangle.
  auto round = RoundedRect::construct(&app.stage(), 60, 10, 40, 40, 15);
  round->fill = {1, 0, 0, 1};
  // The position is the top left of the circle's box, which puts the centre at (130, 30). The
  // sample at (112, 12) is about 25.5 from it, beyond the radius of 20.
  auto circle = Circle::construct(&app.stage(), 110, 10, 20);
  circle->fill = {0, 0, 1, 1};
  // An L whose notch is the lower right part. The sample (165, 35) is (5, 25) in the shape's own
  // space, inside the upright arm, while (180, 30) is (20, 20), in the notch.
  auto notch = Polygon::construct(&app.stage(), 160, 10, {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}});
  notch->fill = {0, 0, 0, 1};
  auto line = Line::construct(&app.stage(), {{10, 80}, {190, 80}});
  // The stroke reaches 2 units to each side of y = 80, so it ends at 82 and the sample at 83 is
  // clear of it.
  line->strokeWidth = 4;
  line->stroke = {1, 0, 0, 1};
  Pixels p = screenshot(screen, "render_shapes");
  EXPECT_TRUE(near(at(p, 30, 30), kGreen));
  EXPECT_TRUE(near(at(p, 9, 30), kBlue));
  EXPECT_TRUE(near(at(p, 51, 30), kBlue));
  EXPECT_TRUE(near(at(p, 7, 30), kWhite));
  EXPECT_TRUE(near(at(p, 80, 30), kRed));
  EXPECT_TRUE(near(at(p, 61, 11), kWhite));  // rounded corner
  EXPECT_TRUE(near(at(p, 130, 30), kBlue));
  EXPECT_TRUE(near(at(p, 112, 12), kWhite));  // outside the circle, inside its box
  EXPECT_TRUE(near(at(p, 165, 35), {0, 0, 0, 255}));
  EXPECT_TRUE(near(at(p, 180, 30), kWhite));  // the notch
  EXPECT_TRUE(near(at(p, 100, 80), kRed));
  EXPECT_TRUE(near(at(p, 100, 83), kWhite));
}

TEST_F(RenderTest, ShapeEdgesAreSmoothedWithoutMultisampling) {
  auto circle = Circle::construct(&app.stage(), 20.25, 20.25, 15);  // edges off the pixel grid
  circle->fill = {0, 0, 0, 1};
  auto turned = rect(&app.stage(), 100, 20, 40, 40, {0, 0, 0, 1});
  // The square turns about its top-left corner at (100, 20). At y = 45 its sides are crossed near
  // x = 85.6 and 131.8, both within the scanned range.
  turned->rotation = 30;
  Pixels p = screenshot(screen, "render_smooth_edges");
  // Along a row through each shape, the edges pass through greys, not straight from
  // white to black (content units; two pixels each).
  auto greysAlong = [&](double y, double from, double to) {
    int greys = 0;
    for (int x = int(from * 2); x < int(to * 2); ++x) {
      // Red alone is enough to judge, because black on white leaves the three channels equal. The
      // limits of 20 and 235 keep nearly black and nearly white pixels from counting as greys.
      int v = p.at(x, int(y * 2)).r;
      greys += v > 20 && v < 235;
    }
    return greys;
  };
  // The row enters and leaves the shape once, so two greys are the least that smooth edges on both
  // sides can give.
  EXPECT_GE(greysAlong(25, 0, 70), 2);    // through the circle's upper part
  EXPECT_GE(greysAlong(45, 70, 150), 2);  // through the turned square
}

// Draws through an effect program for its own draw only.
struct Effected : RectShape {
  // A plain pointer that does not own the program, so the program has to stay alive for as long as
  // this object may be drawn. Null leaves the normal drawing in place.
  const ShaderProgram* effect = nullptr;
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override {
    canvas.setEffect(effect);
    RectShape::draw(canvas, world, parentAlpha);
    // The effect is canvas state that lasts beyond this call. Without the reset, the plain red
    // rectangle drawn next would have its channels swapped too.
    canvas.setEffect(nullptr);
  }
};

TEST_F(RenderTest, EffectProgramAppliesToItsDrawsOnly) {
  // Swaps red and blue of whatever it draws.
  ShaderProgram swap(Canvas::vertexShaderSource(), R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = (texture(uTexture, vUv) * vColor).bgra; }
)", "swap");
  // Stops the test if the program was not built, since the pixel checks would say nothing about
  // the effect then.
  ASSERT_NE(swap.id(), 0u);
  auto swapped = makeIn<Effected>(&app.stage());
  swapped->w = swapped->h = 20;
  swapped->x = 10;
  swapped->fill = {1, 0, 0, 1};
  swapped->effect = &swap;
  rect(&app.stage(), 50, 0, 20, 20, {1, 0, 0, 1});
  Pixels p = screenshot(screen, "render_effect");
  EXPECT_TRUE(near(at(p, 20, 10), kBlue));
  EXPECT_TRUE(near(at(p, 60, 10), kRed));
}

// Draws in a blend mode for its own draw only.
struct Blended : RectShape {
  BlendMode mode = BlendMode::Normal;
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override {
    // As with the effect, the mode is set just before the base class draws and put back to Normal
    // after it, so that siblings drawn later blend as usual.
    canvas.setBlendMode(mode);
    RectShape::draw(canvas, world, parentAlpha);
    canvas.setBlendMode(BlendMode::Normal);
  }
};

TEST_F(RenderTest, BlendModesCombineWithWhatIsBeneath) {
  struct Case {
    BlendMode mode;
    Color below, above;
    Rgba expected;
  };
  // Worked on a 0..1 scale: Add at half alpha gives 0.2 + 1 * 0.5 = 0.7, or 179. Multiply gives 1
  // * 0.5 = 0.5, or 128. Screen gives 1 - 0.5 * 0.5 = 0.75, or 191, in red and 0.5 in green.
  const Case cases[] = {
      {BlendMode::Normal, {1, 0, 0, 1}, {0, 0, 1, 0.5f}, {128, 0, 128, 255}},
      {BlendMode::Add, {1, 0, 0, 1}, {0, 1, 0, 1}, {255, 255, 0, 255}},
      {BlendMode::Add, {0.2f, 0.2f, 0.2f, 1}, {1, 1, 1, 0.5f}, {179, 179, 179, 255}},
      {BlendMode::Multiply, {1, 1, 0, 1}, {0.5f, 1, 1, 1}, {128, 255, 0, 255}},
      {BlendMode::Screen, {0.5f, 0, 0, 1}, {0.5f, 0.5f, 0, 1}, {191, 128, 0, 255}},
  };
  double x = 0;
  for (const Case& c : cases) {
    rect(&app.stage(), x, 0, 10, 10, c.below);
    auto top = makeIn<Blended>(&app.stage());
    top->x = x;
    top->w = top->h = 10;
    top->fill = c.above;
    top->mode = c.mode;
    // Squares 10 wide at steps of 20 leave a gap between cases, so no case blends with its
    // neighbour. The centre of case i is then 20 * i + 5.
    x += 20;
  }
  Pixels p = screenshot(screen, "render_blend_modes");
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(near(at(p, 20.0 * i + 5, 5), cases[i].expected, 2)) << "case " << i;
}

TEST_F(RenderTest, ContainerClipsItsChildren) {
  auto box = Container::construct(&app.stage(), 40, 20);
  box->x = 100;
  box->y = 40;
  // The inner box covers 130..140 across but 40..140 down. Cut by its parent's 40..60, it leaves a
  // 10x20 strip at the right end, which is where blue may show.
  auto inner = Container::construct(box.get(), 10, 100);  // nested: intersects
  inner->x = 30;
  rect(inner.get(), -50, -50, 200, 200, {0, 0, 1, 1});
  rect(box.get(), -100, -100, 300, 300, {1, 0, 0, 1});
  // child(1) is the red rectangle, the second one added. It has to go behind the inner container,
  // or it would cover the blue strip.
  box->toBack(box->child(1).get());
  Pixels p = screenshot(screen, "render_container_clip");
  EXPECT_TRUE(near(at(p, 110, 50), kRed));
  EXPECT_TRUE(near(at(p, 135, 50), kBlue));
  EXPECT_TRUE(near(at(p, 95, 50), kWhite));
  EXPECT_TRUE(near(at(p, 110, 65), kWhite));
  // The clip test used for points must agree with what was drawn. It takes local coordinates, so
  // the content point is converted first.
  EXPECT_FALSE(box->insideClip(box->contentToLocal(95, 50)));
  EXPECT_TRUE(box->insideClip(box->contentToLocal(110, 50)));
}

TEST_F(RenderTest, TurnedContainersClipToTheirExactShape) {
  app.setDefaultAnchor(0.5, 0.5);
  auto diamond = Container::construct(&app.stage(), 40, 40);
  diamond->x = 50;
  diamond->y = 50;
  // The sample (50, 30) is 20 from the centre, inside the 28-unit reach. At (27, 27) the two
  // offsets add up to 46, far outside the slanted edge, so clipping to the upright bounding box
  // would wrongly colour it.
  diamond->rotation = 45;  // corners at 50 +- 28 on each axis
  // The bar is 10 thick, so 5 to each side of its middle line. The sample (58, 42) is about 11.3
  // off that line and shows red, while (58, 58) lies right on it.
  auto inner = Container::construct(diamond.get(), 40, 10);  // a bar across it, turned with it
  rect(inner.get(), 0, 0, 100, 100, {0, 0, 1, 1});
  auto after = rect(&app.stage(), 150, 50, 20, 20, {1, 0, 0, 1});  // drawn after: unclipped
  rect(diamond.get(), 0, 0, 100, 100, {1, 0, 0, 1});
  diamond->toBack(diamond->child(1).get());
  Pixels p = screenshot(screen, "render_turned_clip");
  EXPECT_TRUE(near(at(p, 50, 30), kRed));
  EXPECT_TRUE(near(at(p, 27, 27), kWhite));  // inside the bounding box, outside the diamond
  EXPECT_TRUE(near(at(p, 50, 50), kBlue));
  EXPECT_TRUE(near(at(p, 58, 58), kBlue));  // along the bar, which runs down to the right
  EXPECT_TRUE(near(at(p, 58, 42), kRed));   // off the bar
  EXPECT_TRUE(near(at(p, 150, 50), kRed));
}

TEST_F(RenderTest, TextDrawsInItsFillColourAndWraps) {
  // The fixture's resource directory is an empty scratch place without fonts, so the setting is
  // changed before the texts that need them are made.
  app.mutableConfig().resourceDir = QUORVEL_DEFAULT_RESOURCES;
  auto line = Text::construct(&app.stage(), {.text = "Hello", .x = 10, .y = 10, .font = "Roboto-Bold.ttf", .fontSize = 30});
  line->fill = {0, 0, 1, 1};
  auto wrapped = Text::construct(&app.stage(), {.text = "one two three four five six", .x = 100, .y = 10,
                                                 .width = 60, .font = "Helvetica", .fontSize = 14,
                                                 .align = TextAlign::Center});
  wrapped->fill = {0, 0, 0, 1};
  EXPECT_GT(line->width(), 40);
  EXPECT_NEAR(line->height(), 30 * 1.2, 8);
  EXPECT_EQ(wrapped->width(), 60);
  // More than 42 units means that six words in a 60-unit column take over three lines' worth of
  // their font size.
  EXPECT_GT(wrapped->height(), 3 * 14);  // several lines
  Pixels p = screenshot(screen, "render_text");
  int blue = 0, other = 0;
  for (int y = 20; y < 2 * (10 + int(line->height())); ++y)
    for (int x = 20; x < 2 * (10 + int(line->width())); ++x) {
      Rgba c = p.at(x, y);
      // Blue glyph edges blending into white keep blue at 255, so smoothing cannot reach the other
      // count. That count catches pixels with strong green and weak blue, which neither the fill
      // nor the backdrop can produce.
      if (c.b > 200 && c.r < 100) ++blue;
      if (c.g > 100 && c.b < 100) ++other;
    }
  EXPECT_GT(blue, 200);
  EXPECT_EQ(other, 0);
}

TEST_F(RenderTest, MissingImageAndFontLogOneLineAndDrawNothing) {
  LogCapture log;
  auto img = Image::construct(&app.stage(), "nowhere/ghost.png", 50, 50);
  auto text = Text::construct(&app.stage(), {.text = "x", .font = "NoSuchFont.ttf"});
  // The second text asks for the same missing font. With the image's line, the total stays at two,
  // so a missing font is reported once and not for every text that uses it.
  auto text2 = Text::construct(&app.stage(), {.text = "y", .font = "NoSuchFont.ttf"});
  EXPECT_FALSE(img->loaded());
  EXPECT_EQ(img->width(), 50);  // keeps its layout size
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("nowhere/ghost.png"));
  EXPECT_TRUE(log.contains("NoSuchFont.ttf"));
  Pixels p = screenshot(screen, "render_missing");
  EXPECT_TRUE(near(at(p, 25, 25), kWhite));
  // One more ordinary step with the image and texts still on the stage, to show that missing
  // resources do not stop the app from running.
  app.step(16);
}

}  // namespace
