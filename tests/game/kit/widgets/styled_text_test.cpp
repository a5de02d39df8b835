// The styled label's gloss: a gradient lit only where the glyphs are, added over a text
// that sits bottom-centred on the label's origin.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/shapes.h"
#include "game/kit/widgets/styled_text.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using testing_support::Pixels;
using testing_support::Rgba;

class KitTextGlossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const engine::Rect area = app.h().visibleArea();
    auto backdrop = engine::RectShape::construct(&app.stage(), (area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2,
                                                 area.width(), area.height());
    backdrop->fill = {0, 0, 0, 1};
  }
  // The stage with one dark label at (300, 300), read back. The plain one is anchored where
  // the gloss puts its text; the glossed one keeps the default anchors.
  Pixels shot(bool gradient, const std::string& name) {
    game::TextStyle style{.shadow = false, .color = "203040"};
    if (gradient)
      style.gradient = true;
    else
      style.ax = 0.5, style.ay = 1;
    auto label = game::StyledText::renderWithStyle(&app.stage(), "Ab", 120, style);
    label->x = 300, label->y = 300;
    std::string path;
    EXPECT_TRUE(app.h().screenshot(name, &path));
    label->removeSelf();
    return testing_support::loadPng(path);
  }
  static bool dark(Rgba c) { return c.r + c.g + c.b <= 6; }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(KitTextGlossTest, LightsTheGlyphsAndNothingAroundThem) {
  const Pixels plain = shot(false, "kit_text_plain"), glossed = shot(true, "kit_text_gloss");
  ASSERT_GT(plain.width, 0);
  ASSERT_EQ(plain.width, glossed.width);
  int lit = 0, strayed = 0, textPixels = 0;
  for (int y = 1; y + 1 < plain.height; ++y)
    for (int x = 1; x + 1 < plain.width; ++x) {
      bool clear = true;  // no glyph within a pixel: safe from edge smoothing
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) clear = clear && dark(plain.at(x + dx, y + dy));
      const Rgba a = plain.at(x, y), b = glossed.at(x, y);
      if (clear) strayed += !dark(b);
      if (!dark(a)) ++textPixels;
      if (!dark(a) && b.r >= a.r + 10 && b.g >= a.g + 10 && b.b >= a.b + 10) ++lit;
    }
  EXPECT_EQ(strayed, 0);
  ASSERT_GT(textPixels, 500);
  EXPECT_GT(lit, textPixels / 2);  // the gradient covers the whole text
}

TEST_F(KitTextGlossTest, TheTextSitsOnTheOriginAndTheGlossKeepsItsPicture) {
  game::TextStyle style{.ax = 0.5, .ay = 0.5};
  style.gradient = true;
  auto label = game::StyledText::renderWithStyle(&app.stage(), "Hi", 40, style);
  ASSERT_TRUE(label->gloss && label->shadowText);
  EXPECT_EQ(label->numChildren(), 3u);
  EXPECT_EQ(label->indexOf(label->gloss.get()), 2);  // on top
  const engine::Rect text = label->mainText->contentBounds(), layer = label->gloss->contentBounds();
  EXPECT_NEAR(text.xMin + text.xMax, 0, 0.01);  // bottom centre on the origin
  EXPECT_NEAR(text.yMax, 0, 0.01);
  EXPECT_NEAR(layer.xMin - text.xMin, -0.25, 0.01);
  EXPECT_NEAR(layer.yMax - text.yMax, -0.25, 0.01);
  EXPECT_NEAR(layer.width(), text.width(), 0.01);
  const engine::Rect shadow = label->shadowText->contentBounds();
  EXPECT_NEAR(shadow.xMin - text.xMin, 1, 0.01);
  EXPECT_NEAR(shadow.yMin - text.yMin, 1, 0.01);

  ASSERT_TRUE(app.h().screenshot("kit_text_gloss_label"));
  EXPECT_EQ(label->gloss->group().numChildren(), 0u);  // drawn once, then discarded
  label->setText("Hello");
  EXPECT_EQ(label->mainText->text(), "Hello");
  EXPECT_EQ(label->shadowText->text(), "Hello");
  EXPECT_EQ(app.logged("gradient_overlay"), 0);
}

}  // namespace
