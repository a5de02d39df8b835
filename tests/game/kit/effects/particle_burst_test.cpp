// Particle bursts: scatter and drift targets, start delays with hidden particles, which
// emitter honours colour, fade and blend, the presets' fixed settings, and clean-up.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/color.h"
#include "game/kit/effects/blend_group.h"
#include "game/kit/effects/particle_burst.h"
#include "game/kit/widgets/styled_text.h"
#include "support/game_app.h"

namespace {

using game::EffectsSheetBursts;
using game::SmallSheetBursts;
using game::ParticleParams;

// Emits particle bursts onto the stage of a bare app, steps its clock by frames or milliseconds,
// then reads back the particles' positions, colours, alpha and number. The direct emitters return
// a group whose children are the particles, while a preset returns a group of such groups, which
// burst() unwraps. Tests of the direct emitters start from base() and override only the parameters
// they are about. Particles leave their group when they finish, so each check has to fall inside
// their lifetime.
class KitBurstTest : public ::testing::Test {
 protected:
  engine::GroupPtr add(engine::GroupPtr g) {
    app.stage().insert(g);
    return g;
  }
  // The particles of a preset (its first burst).
  engine::Group& burst(const engine::GroupPtr& preset, size_t i = 0) {
    // The cast is unchecked, so pass only a preset here: its children are groups, while those of a
    // direct emitter are single particles.
    return static_cast<engine::Group&>(*preset->child(i));
  }
  static bool sameColour(const engine::Color& c, const char* hex) {
    // The result is dereferenced unchecked, so hex must be a valid colour. The tolerance of 1e-4
    // absorbs float rounding yet stays far below one 8-bit step, 1/255 or about 0.004.
    auto h = *engine::colorFromHex(hex);
    return std::abs(c.r - h.r) < 1e-4 && std::abs(c.g - h.g) < 1e-4 && std::abs(c.b - h.b) < 1e-4;
  }
  static bool inPalette(const engine::Color& c) {
    for (auto* hex : game::particlePalette())
      if (sameColour(c, hex)) return true;
    return false;
  }
  // With no spawn variation all particles start at 300, 300, and with xMax 0 they can travel only
  // vertically. Twenty particles 10 ms apart need roughly 200 ms until all have started.
  ParticleParams base() {
    return {.count = 20, .time = 1000, .xSpawn = 300, .ySpawn = 300, .xSpawnVar = 0, .ySpawnVar = 0, .xMax = 0,
            .yMax = -50, .rotation = 180, .sizeMin = 3, .sizeMax = 5, .pDelay = 10, .pImage = "particle-star-small"};
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(KitBurstTest, ScatterTakesTheMagnitudeOfItsTravel) {
  auto g = add(EffectsSheetBursts::emitSmallStars(base()));
  ASSERT_EQ(g->numChildren(), 20u);
  for (auto& p : g->children()) EXPECT_EQ(p->x, 300);  // a half size of 0: on the centre line
  double lowest = 0, highest = 0;
  // 66 frames are 1100 ms: the early particles have finished and gone, the late ones still move.
  // The children are read afresh each frame, so removed ones drop out.
  for (int f = 0; f < 66; ++f) {
    app.h().frames(1);
    for (auto& p : g->children()) {
      EXPECT_NEAR(p->x, 300, 1e-9);  // never sideways
      // yMax is -50, but a scatter uses only its size: a particle may end up to 50 above or below
      // the start.
      EXPECT_LE(std::abs(p->y - 300), 50 + 1e-9);
      lowest = std::min(lowest, p->y - 300), highest = std::max(highest, p->y - 300);
    }
  }
  EXPECT_LT(lowest, -5);  // both ways
  EXPECT_GT(highest, 5);
}

TEST_F(KitBurstTest, DriftMovesEveryParticleByTheSameSignedOffset) {
  auto p = base();
  p.xMax = -90, p.yMax = 0, p.pDelay = 0, p.time = 10000;
  auto g = add(EffectsSheetBursts::emitConfetti(p));
  // 9917 of 10000 ms: stopping 83 ms early keeps the particles in the group, since an emptied one
  // would leave the loop nothing to check. The 0.2 allows for the travel still left.
  app.h().advance(9900 + 17);
  for (auto& c : g->children()) {
    EXPECT_NEAR(c->x, 300 - 90, 0.2);
    EXPECT_NEAR(c->y, 300, 1e-9);
    EXPECT_EQ(c->alpha(), 1);
  }
}

TEST_F(KitBurstTest, ParticlesStartInTurnHiddenUntilThenAndRemoveThemselves) {
  auto g = add(EffectsSheetBursts::emitSmallStars(base()));
  auto first = g->child(0), last = g->child(19);
  EXPECT_FALSE(first->isVisible);
  app.h().frames(1);  // 16.7 ms
  EXPECT_TRUE(first->isVisible);
  EXPECT_FALSE(last->isVisible);
  app.h().advance(170);  // 186.7 ms
  EXPECT_FALSE(last->isVisible);
  app.h().advance(17);
  EXPECT_TRUE(last->isVisible);
  // This reaches about 1254 ms, beyond the last particle's start near 200 ms plus its 1000 ms of
  // flight.
  app.h().advance(1050);
  EXPECT_EQ(g->numChildren(), 0u);
  EXPECT_FALSE(g->removed());  // the group is the caller's
}

TEST_F(KitBurstTest, WhichEmitterHonoursColourFadeAndBlend) {
  struct Case {
    const char* name;
    engine::GroupPtr (*emit)(const ParticleParams&);
    bool colour, fade, blend;
  };
  // Colour and fade go with scattering on either sheet, blend with the effects sheet whatever the
  // motion. The same method name scatters on one sheet and drifts on the other.
  const Case cases[] = {
      {"effects sheet scatter", &EffectsSheetBursts::emitSmallStars, true, true, true},
      {"effects sheet drift", &EffectsSheetBursts::emitConfetti, false, false, true},
      {"small sheet drift", &SmallSheetBursts::emitSmallStars, false, false, false},
      {"small sheet scatter", &SmallSheetBursts::emitConfetti, true, true, false},
  };
  for (const Case& c : cases) {
    auto p = base();
    p.color = "102030", p.endAlpha = 0.25, p.blendMode = "add", p.pDelay = 0, p.time = 100, p.yMax = 10;
    auto g = add(c.emit(p));
    EXPECT_EQ(dynamic_cast<game::BlendGroup*>(g.get()) != nullptr, c.blend) << c.name;
    for (auto& particle : g->children()) {
      EXPECT_EQ(sameColour(particle->fill, "102030"), c.colour) << c.name;
      // An emitter that ignores the colour falls back to the palette. The probe colour 102030 must
      // stay out of that palette, or the two outcomes could not be told apart.
      if (!c.colour) {
        EXPECT_TRUE(inPalette(particle->fill)) << c.name;
      }
    }
    auto one = g->child(0);
    // 90 of 100 ms is late enough for a fade towards 0.25 to show, and early enough that the
    // particle is still in flight.
    app.h().advance(90);
    EXPECT_EQ(one->alpha() < 0.9, c.fade) << c.name;
  }
}

TEST_F(KitBurstTest, ReversedAndNegativeRangesAreNormalised) {
  auto p = base();
  // The sizes are tenths of a scale and may come in either order: 8 and 2 give 0.2 to 0.8. The
  // spawn variation of -10 acts as 10 to both sides.
  p.sizeMin = 8, p.sizeMax = 2, p.xSpawnVar = -10, p.xMax = -30, p.pImage = "rect";
  auto g = add(SmallSheetBursts::emitConfetti(p));
  for (auto& c : g->children()) {
    EXPECT_GE(c->xScale, 0.2 - 1e-9);
    EXPECT_LE(c->xScale, 0.8 + 1e-9);
    EXPECT_LE(std::abs(c->x - 300), 10);
    const double w = c->width();
    EXPECT_TRUE(w == 10 || w == 15 || w == 20 || w == 25 || w == 30) << w;
  }
}

TEST_F(KitBurstTest, Presets) {
  auto green = add(EffectsSheetBursts::emitSmallStarsFromPointWithColor(100, 100, "green"));
  EXPECT_EQ(burst(green).numChildren(), 30u);
  for (auto& c : burst(green).children()) EXPECT_TRUE(sameColour(c->fill, "83d996"));
  auto other = add(EffectsSheetBursts::emitSmallStarsFromPointWithColor(100, 100, "purple"));
  std::set<float> reds;
  // A colour name without a fixed colour gives palette colours picked per particle; more than one
  // red value among the 30 shows that they are not all alike.
  for (auto& c : burst(other).children()) {
    EXPECT_TRUE(inPalette(c->fill));
    reds.insert(c->fill.r);
  }
  EXPECT_GT(reds.size(), 1u);

  auto hearts = add(EffectsSheetBursts::emitHearts(700, 500));
  // These positions are in the burst's own coordinates, around 20, 20, and not at the 700, 500
  // passed in.
  for (auto& c : burst(hearts).children()) {
    EXPECT_LE(std::abs(c->x - 20), 10);
    EXPECT_EQ(c->y, 20);
  }
  auto circles = add(EffectsSheetBursts::emitSmallCirclesFromPoint(200, 200));
  for (auto& c : burst(circles).children()) EXPECT_TRUE(inPalette(c->fill));
  auto rare = add(EffectsSheetBursts::emitSmallRareStarsFromPoint(400, 400));
  EXPECT_EQ(burst(rare).numChildren(), 14u);
  auto jigsaw = add(EffectsSheetBursts::emitJigsawStars(400, 400));
  EXPECT_EQ(burst(jigsaw).numChildren(), 20u);
  auto fx = add(SmallSheetBursts::emitSmallStarsFromPoint(400, 400));
  ASSERT_EQ(fx->numChildren(), 2u);
  EXPECT_EQ(burst(fx, 0).numChildren(), 15u);
  EXPECT_EQ(burst(fx, 1).numChildren(), 15u);
  auto around = add(EffectsSheetBursts::emitConfettiAround(100, 500, 100, 400));
  EXPECT_EQ(around->numChildren(), 8u);
  app.h().advance(1000);
  for (auto& c : burst(circles).children()) EXPECT_EQ(c->alpha(), 1);  // circles never fade
  app.h().advance(4000);
  for (auto& g : {green, other, hearts, circles, rare, jigsaw, fx, around})
    for (auto& b : g->children()) EXPECT_EQ(static_cast<engine::Group&>(*b).numChildren(), 0u);
  // A missing frame would have written a log line, so an empty log also shows that the presets
  // found their images.
  EXPECT_EQ(app.h().log().lines().size(), 0u);
}

}  // namespace
