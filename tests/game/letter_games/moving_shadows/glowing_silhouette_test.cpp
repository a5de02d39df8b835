// The glowing silhouette: one picture per direction at a quarter of the letter's natural
// size, flattened from four layers so that it draws as their stack would.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/color.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "game/letter_games/moving_shadows/glowing_silhouette.h"
#include "game/letter_games/moving_shadows/silhouette_composite.h"
#include "game/letter_games/moving_shadows/tray_letter.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using testing_support::Rgba;
using testsupport::GameApp;

TEST(SilhouetteComposite, AddsTheGlowMultipliesTheTrailAndCoversWithBodyAndRim) {
  const game::SilhouetteColours colours{{0.6f, 0.4f, 0.2f, 1}, {0.8f, 0.6f, 0.4f, 1}, {0.5f, 0.5f, 0.5f, 1}};
  struct Case {
    const char* what;
    float glow, trail, body, rim;
    Rgba out;  // premultiplied
  };
  const Case cases[] = {
      {"nothing", 0, 0, 0, 0, {0, 0, 0, 0}},
      {"glow alone adds light at alpha 0", 0.5f, 0, 0, 0, {128, 128, 128, 0}},
      {"trail alone darkens", 0, 1, 0, 0, {0, 0, 0, 26}},  // 0.2 x (1 - 0.5)
      {"glow under the trail", 1, 1, 0, 0, {230, 230, 230, 26}},
      {"the body covers all", 1, 1, 1, 0, {153, 102, 51, 255}},
      {"half the body", 1, 0, 0.5f, 0, {204, 179, 153, 128}},
      {"the rim over the body", 1, 1, 1, 1, {204, 153, 102, 255}},
  };
  for (const Case& c : cases) {
    game::SilhouetteLayers layers{1, 1, {c.glow}, {c.trail}, {c.body}, {c.rim}};
    const auto px = game::compositeSilhouette(layers, colours, 0);
    const Rgba got{px[0], px[1], px[2], px[3]};
    EXPECT_TRUE(testing_support::near(got, c.out, 1)) << c.what << ": " << testing::PrintToString(got);
  }
  // The trail is taken from beside itself: behind the way the silhouette goes.
  game::SilhouetteLayers row{4, 1, {0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  for (int shift : {-1, 0, 2}) {
    const auto px = game::compositeSilhouette(row, colours, shift);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(px[4 * size_t(x) + 3] > 0, x == 1 + shift) << shift << " " << x;
  }
}

// Draws `what` over a sky and returns the screenshot.
testing_support::Pixels over(GameApp& app, engine::Color sky, const std::vector<engine::ObjectPtr>& what,
                             const std::string& name) {
  auto back = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
  back->fill = sky;
  for (const auto& o : what) app.stage().insert(o);
  auto p = testing_support::screenshot(app.h().app().service<engine::Screen>(), name);
  back->removeSelf();
  for (const auto& o : what) o->removeSelf();
  return p;
}

TEST(GlowingSilhouette, DrawsAsItsFourLayersWouldAtAQuarterOfTheLetter) {
  GameApp app({.bare = true});
  auto art = game::SilhouetteArt::make("R", 1.25, "90724e", "998062");
  ASSERT_TRUE(art);
  const engine::Point natural = *game::letterNaturalSize("R");
  EXPECT_DOUBLE_EQ(art->size.x, 0.25 * natural.x);
  EXPECT_DOUBLE_EQ(art->size.y, 0.25 * natural.y);

  // The stack: glow added, trail multiplied at 0.2 three units behind, body, rim; both
  // drawn with the padded box's corner on a whole pixel, as their pictures were made.
  const engine::Point box = art->pictures[0].size, at{400 + box.x / 2, 300 + box.y / 2};
  auto layer = [&](const game::SilhouetteArt::Layer& l, const char* tint, engine::BlendMode mode, double alpha,
                   double dx) {
    auto image = engine::Image::construct(nullptr, l.texture, l.size.x, l.size.y, l.region);
    image->anchorX = image->anchorY = 0.5;
    image->x = at.x + dx, image->y = at.y;
    image->fill = *engine::colorFromHex(tint);
    image->blendMode = mode;
    image->setAlpha(alpha);
    return engine::ObjectPtr(image);
  };
  const engine::Color sky{0.15f, 0.13f, 0.33f, 1};
  const auto stack = over(app, sky,
                          {layer(art->glow, "ffffff", engine::BlendMode::Add, 1, 0),
                           layer(art->trail, "5a652c", engine::BlendMode::Multiply, 0.2, -3),
                           layer(art->body, "90724e", engine::BlendMode::Normal, 1, 0),
                           layer(art->rim, "998062", engine::BlendMode::Normal, 1, 0)},
                          "moving_shadows_stack");
  auto s = game::GlowingSilhouette::construct(art);
  s->setDirection(-1);
  s->x = at.x, s->y = at.y;
  EXPECT_EQ(s->numChildren(), 2u);
  EXPECT_TRUE(s->picture()->isVisible);
  EXPECT_FALSE(s->picture()->effect);  // drawn plain
  const auto flat = over(app, sky, {s}, "moving_shadows_flat");
  int worst = 0, lit = 0, off = 0, samples = 0;
  for (int y = 300; y < 300 + int(box.y); y += 2)
    for (int x = 400; x < 400 + int(box.x); x += 2) {
      const Rgba a = stack.at(x, y), b = flat.at(x, y);
      const int diff = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, diff);
      off += diff > 6;
      ++samples;
      lit += a.b > 0.33 * 255 + 30;
    }
  // Only the trail's olive tint differs, a little, where it lies over the brightest glow.
  EXPECT_LE(worst, 16);
  EXPECT_LT(off, samples / 100);
  EXPECT_GT(lit, 100);   // and there is a glow to compare

  // Gliding the other way the trail lies on the other side.
  s->setDirection(1);
  EXPECT_EQ(s->direction(), 1);
  EXPECT_NE(s->picture(), s->child(0));
  EXPECT_EQ(s->getWH().x, art->size.x);
}

TEST(GlowingSilhouette, AddsItsGlowToTheSkyAboveTheLetter) {
  GameApp app({.bare = true});
  auto art = game::SilhouetteArt::make("I", 1.25, "90724e", "998062");
  auto make = [&] {
    auto s = game::GlowingSilhouette::construct(art);
    s->x = 512, s->y = 384;
    return engine::ObjectPtr(s);
  };
  const int top = int(std::floor(384 - art->size.y / 2));
  const auto dark = over(app, {0.1f, 0.1f, 0.25f, 1}, {make()}, "moving_shadows_glow_dark");
  const auto red = over(app, {0.4f, 0.1f, 0.25f, 1}, {make()}, "moving_shadows_glow_red");
  const Rgba inside = dark.at(512, 384), above = dark.at(512, top - 3), redAbove = red.at(512, top - 3);
  EXPECT_NEAR(inside.r, 0x90, 6);
  EXPECT_NEAR(inside.g, 0x72, 6);
  EXPECT_GT(above.b, 0.25 * 255 + 30);                 // lit above the letter
  EXPECT_NEAR(redAbove.r - above.r, 0.3 * 255, 4);     // light added to the sky, whatever it is
  EXPECT_NEAR(redAbove.b, above.b, 2);
}

}  // namespace
