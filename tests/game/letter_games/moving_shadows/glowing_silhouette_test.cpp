// The glowing silhouette: four layers of the letter's outline at a quarter of the letter's
// natural size, the blurred ones made once per letter and drawn as plain pictures.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "game/letter_games/moving_shadows/glowing_silhouette.h"
#include "game/letter_games/moving_shadows/tray_letter.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using testsupport::GameApp;

TEST(GlowingSilhouette, StacksGlowTrailBodyAndRimAtAQuarterOfTheLetter) {
  GameApp app({.bare = true});
  auto art = game::SilhouetteArt::make("M", 1.25);
  ASSERT_TRUE(art);
  auto s = game::GlowingSilhouette::construct(art, "90724e", "998062");
  const engine::Point natural = *game::letterNaturalSize("M");
  EXPECT_DOUBLE_EQ(s->getWH().x, 0.25 * natural.x);
  EXPECT_DOUBLE_EQ(s->getWH().y, 0.25 * natural.y);
  EXPECT_DOUBLE_EQ(s->body->width(), 0.25 * natural.x);
  ASSERT_EQ(s->numChildren(), 4u);
  EXPECT_EQ(s->child(0), s->glow);
  EXPECT_EQ(s->child(1), s->trail);
  EXPECT_EQ(s->child(2), s->body);
  EXPECT_EQ(s->child(3), s->rim);
  EXPECT_EQ(s->glow->blendMode, engine::BlendMode::Add);
  EXPECT_EQ(s->trail->blendMode, engine::BlendMode::Multiply);
  EXPECT_DOUBLE_EQ(s->trail->alpha(), 0.2);
  EXPECT_NEAR(s->trail->fill.r * 255, 0x5a, 0.5);
  EXPECT_NEAR(s->body->fill.g * 255, 0x72, 0.5);
  EXPECT_NEAR(s->rim->fill.b * 255, 0x62, 0.5);
  // Every layer centred on the silhouette's origin; the trail behind its way.
  for (const auto& layer : {s->glow, s->trail, s->body, s->rim}) {
    const engine::Rect b = layer->contentBounds();
    EXPECT_NEAR((b.xMin + b.xMax) / 2, 0, 1e-9);
    EXPECT_NEAR((b.yMin + b.yMax) / 2, 0, 1e-9);
    EXPECT_FALSE(layer->effect);  // blurred once, drawn plain
  }
  s->setDirection(-1);
  EXPECT_EQ(s->trail->x, -3);
  s->setDirection(1);
  EXPECT_EQ(s->trail->x, 3);
}

TEST(GlowingSilhouette, GlowsBeyondItsBodyOnADarkSky) {
  GameApp app({.bare = true});
  auto sky = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
  sky->fill = {0.1f, 0.1f, 0.25f, 1};
  auto s = game::GlowingSilhouette::construct(game::SilhouetteArt::make("I", 1.25), "90724e", "998062");
  app.stage().insert(s);
  s->x = 512;
  s->y = 384;
  const auto p = testing_support::screenshot(app.h().app().service<engine::Screen>(), "moving_shadows_glow");
  const auto body = p.at(512, 384);
  EXPECT_NEAR(body.r, 0x90, 6);
  EXPECT_NEAR(body.g, 0x72, 6);
  int edge = 512;  // the stem's left edge at mid-height
  while (edge > 400 && testing_support::near(p.at(edge - 1, 384), body, 6)) --edge;
  const auto glow = p.at(edge - 3, 384), far = p.at(edge - 60, 384);
  EXPECT_GT(glow.b, far.b + 30);  // white added around the letter
  EXPECT_NEAR(far.b, 0.25 * 255, 6);
}

}  // namespace
