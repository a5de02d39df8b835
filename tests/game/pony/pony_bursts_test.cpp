// The pony games' bursts from their own effects sheet: the finale's burst keeps one image
// and one colour, the hearts ignore the point they are given, the coloured stars fall
// back to the palette, a fade reaches its end opacity, and the finale's pop stays silent.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/color.h"
#include "engine/display/image.h"
#include "game/kit/effects/particle_burst.h"
#include "game/pony/pony_bursts.h"
#include "support/game_app.h"

namespace {

using game::PonyBursts;

// Each test asks PonyBursts for an effect on a bare game, puts it on the stage and judges the
// particles found among its children. The point presets wrap their particles in an inner group,
// which add hands back; the fade test calls emitSmallStars itself and finds the particles directly
// under what it returns. Colours are compared as lower-case hex text, so float channels are
// rounded to bytes first. Apart from the fade, the checks read the particles as they spawn, before
// any time is advanced.
class PonyBurstTest : public ::testing::Test {
 protected:
  engine::Group& add(const engine::GroupPtr& preset) {
    app.stage().insert(preset);
    return static_cast<engine::Group&>(*preset->child(0));
  }
  static std::string hexOf(const engine::Color& c) {
    // Six digits and the terminator fit as long as the channels lie in 0 to 1. Rounding matters:
    // b2 is 178, and 178/255 held as a float can scale back to just under 178, which truncation
    // would turn into b1.
    char out[8];
    std::snprintf(out, sizeof out, "%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)));
    return out;
  }
  static bool inPalette(const engine::Color& c) {
    for (auto* hex : game::particlePalette())
      if (hexOf(c) == hex) return true;
    return false;
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(PonyBurstTest, AFinaleBurstIsTwentyParticlesOfOneImageAndOneColour) {
  std::set<double> widths;
  std::set<std::string> colours;
  for (int run = 0; run < 12; ++run) {
    auto& burst = add(PonyBursts::emitSmallCirclesFromPoint(400, 300));
    ASSERT_EQ(burst.numChildren(), 20u);
    std::set<double> w;
    std::set<std::string> c;
    for (auto& p : burst.children()) {
      w.insert(p->width());
      c.insert(hexOf(static_cast<engine::Image&>(*p).fill));
      EXPECT_LE(std::abs(p->x - 400), 5);
      EXPECT_LE(std::abs(p->y - 300), 5);
    }
    // Width stands in for the image: one width means one image within the burst, and the two
    // widths expected over all runs mean both images were drawn.
    EXPECT_EQ(w.size(), 1u);
    // This has to stop the test on failure, because the next line dereferences the set's first
    // entry.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_TRUE(std::set<std::string>({"ffd9eb", "ffffff", "fdffd9", "d9eeff"}).count(*c.begin())) << *c.begin();
    widths.insert(*w.begin());
    colours.insert(*c.begin());
  }
  EXPECT_EQ(widths.size(), 2u) << "stars and circles both come";
  EXPECT_GE(colours.size(), 2u);
}

TEST_F(PonyBurstTest, HeartsSpawnAroundTheirGroupsCornerWhateverPointIsGiven) {
  // Two points far apart must give the same spawn area, x from 10 to 30 and y at 20, so a point
  // that leaked through would show.
  for (auto [x, y] : {std::pair{500.0, 300.0}, {0.0, 0.0}}) {
    auto& hearts = add(PonyBursts::emitHearts(x, y));
    ASSERT_EQ(hearts.numChildren(), 10u);
    for (auto& p : hearts.children()) {
      EXPECT_LE(std::abs(p->x - 20), 10);
      EXPECT_EQ(p->y, 20);
      EXPECT_EQ(hexOf(static_cast<engine::Image&>(*p).fill), "ee6b86");
    }
  }
}

TEST_F(PonyBurstTest, ColouredStarsByNameAndPaletteStarsOtherwise) {
  const struct {
    const char* name;
    const char* hex;  // none: mixed palette colours
  } cases[] = {{"red", "ffb2b9"}, {"yellow", "ffe0b8"}, {"green", "83d996"}, {"blue", "b9e1ff"},
               {"", nullptr},     {"purple", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& stars = add(PonyBursts::emitSmallStarsFromPointWithColor(200, 200, c.name));
    ASSERT_EQ(stars.numChildren(), 30u);
    std::set<std::string> seen;
    for (auto& p : stars.children()) {
      const auto& fill = static_cast<engine::Image&>(*p).fill;
      seen.insert(hexOf(fill));
      if (!c.hex) EXPECT_TRUE(inPalette(fill)) << hexOf(fill);
    }
    // A named colour must be the sole one seen. Without a name more than one must turn up, since
    // thirty stars of a single palette colour would pass the check above.
    if (c.hex)
      EXPECT_EQ(seen, std::set<std::string>{c.hex});
    else
      EXPECT_GT(seen.size(), 1u);
  }
}

TEST_F(PonyBurstTest, AFadeEndsTransparentAndNoFadeEndsOpaque) {
  // An end opacity of 1.5 lies beyond opaque and is expected to read as 1, the same as no fade at
  // all.
  const struct {
    std::optional<double> endAlpha;
    double expected;
  } cases[] = {{0.0, 0.0}, {std::nullopt, 1.0}, {1.5, 1.0}};
  for (const auto& c : cases) {
    game::ParticleParams p{.count = 3, .time = 500, .xSpawn = 100, .ySpawn = 100, .xMax = 20, .yMax = 20,
                           .rotation = 180, .sizeMin = 10, .sizeMax = 10, .pDelay = 0, .pImage = "particle-circle"};
    p.endAlpha = c.endAlpha;
    auto burst = PonyBursts::emitSmallStars(p);
    app.stage().insert(burst);
    auto first = burst->child(0);
    // At 490 of the 500 the fade is all but done, hence the tolerance of 0.05. The further 40
    // reach 530, past the end, when the particles must be gone; that is why the first one is
    // fetched beforehand.
    app.h().advance(490);
    EXPECT_NEAR(first->alpha(), c.expected, 0.05);
    app.h().advance(40);
    EXPECT_EQ(burst->numChildren(), 0u) << "the particles remove themselves";
  }
}

TEST_F(PonyBurstTest, TheFinalePopIsUnregisteredAndSilent) {
  add(PonyBursts::emitSmallCirclesFromPoint(100, 100));
  EXPECT_FALSE(app.g().sound_controls->isRegistered("fireworks-pop"));
}

}  // namespace
