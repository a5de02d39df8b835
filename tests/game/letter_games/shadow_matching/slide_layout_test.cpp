// Where the slide and its side panel stand: the slide's three fits by the screen's shape,
// and the panel's side, rest, away place and the piece's fit for the theme's items.
#include <gtest/gtest.h>

#include "game/letter_games/shadow_matching/slide_layout.h"

namespace {

using game::fitSlide;
using game::PanelPlace;
using game::placePanel;
using game::ShadowSlideItem;
using game::SlideFit;

TEST(SlideLayout, TheSlideFillsTheScreenInThreeWays) {
  const struct {
    const char* aspect;
    double ratio, W, H;
    SlideFit fit;
  } cases[] = {
      // 4:3: as high as the screen, 30 past the left edge.
      {"sq", 1.3, 710.4, 547, {.scale = 547 / 768.0, .x = -30, .y = 0}},
      {"sq", 1.5, 730, 486.4, {.scale = 486.4 / 768, .x = -30, .y = 0}},
      // 16:9: as wide as the screen, 50 below its bottom.
      {"wi", 1.7, 864.7, 486.4, {.scale = 864.7 / 1104, .x = 0, .y = 486.4 - 768 * (864.7 / 1104) + 50}},
      {"wi", 1.8, 900, 486.4, {.scale = 900 / 1104.0, .x = 0, .y = 486.4 - 768 * (900 / 1104.0) + 50}},
      // From 1.9 on: 0.85 of the width, centred; the picture stretched to fill the sides.
      {"wi", 1.9, 950, 486.4,
       {.scale = 0.85 * 950 / 1104, .x = 0.075 * 950, .y = 486.4 - 768 * (0.85 * 950 / 1104) + 50,
        .backgroundScale = 1.2, .backgroundX = -1.2 * 0.075 * 950, .backgroundY = -76.8}},
      {"wi", 2.1, 1022, 486.4,
       {.scale = 0.85 * 1022 / 1104, .x = 0.075 * 1022, .y = 486.4 - 768 * (0.85 * 1022 / 1104) + 50,
        .backgroundScale = 1.2, .backgroundX = -1.2 * 0.075 * 1022, .backgroundY = -76.8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.aspect) + " " + std::to_string(c.ratio));
    const SlideFit f = fitSlide(c.aspect, c.ratio, c.W, c.H);
    EXPECT_NEAR(f.scale, c.fit.scale, 1e-9);
    EXPECT_NEAR(f.x, c.fit.x, 1e-9);
    EXPECT_NEAR(f.y, c.fit.y, 1e-9);
    EXPECT_NEAR(f.backgroundScale, c.fit.backgroundScale, 1e-9);
    EXPECT_NEAR(f.backgroundX, c.fit.backgroundX, 1e-9);
    EXPECT_NEAR(f.backgroundY, c.fit.backgroundY, 1e-9);
  }
}

ShadowSlideItem item(double x, double y, double w, double h) { return {.key = "i", .name = "i.png", .x = x, .y = y, .w = w, .h = h}; }

TEST(SlideLayout, ThePanelRestsAwayFromTheSilhouetteWithThePieceFittedByItsWidthFirst) {
  const double W = 710.4, H = 547;
  const SlideFit fit = fitSlide("sq", 1.3, W, H);
  const double s = fit.scale, side = 280 * s;
  auto slideUnits = [&](double sx, double sy) { return engine::Point{(sx - fit.x) / s, (sy - fit.y) / s}; };
  const struct {
    const char* what;
    ShadowSlideItem item;
    bool right;
    double pieceScale;
  } cases[] = {
      // The tractor's centre x, 256.5, lies left of W / 2: the panel comes from the right.
      {"item 3", item(115, 262, 283, 291), true, 112 / 283.0},
      // The giraffe (653) and the bunny (827) lie right of it: from the left. The giraffe,
      // 206 by 291, is fitted by its width to 112 by about 158.
      {"item 1", item(550, 223, 206, 291), false, 112 / 206.0},
      {"item 2", item(701, 333, 252, 296), false, 112 / 252.0},
      // A centre exactly at W / 2 is not left of it; numbers compare as numbers.
      {"centred", item(W / 2 - 50, 100, 100, 100), false, 1},
      {"narrow and tall", item(100, 100, 80, 200), true, 112 / 200.0},
      {"small", item(100, 100, 112, 112), true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PanelPlace p = placePanel(c.item, fit, "sq", W, H);
    EXPECT_EQ(p.right, c.right);
    const engine::Point rest = slideUnits(c.right ? W - 0.85 * side : -0.15 * side, H - side * s * 1.2);
    EXPECT_NEAR(p.rest.x, rest.x, 1e-9);
    EXPECT_NEAR(p.rest.y, rest.y, 1e-9);
    EXPECT_NEAR(p.away.x, rest.x + (c.right ? 300 : -300), 1e-9);
    EXPECT_NEAR(p.away.y, rest.y, 1e-9);
    EXPECT_NEAR(p.pieceScale, c.pieceScale, 1e-9);
    EXPECT_NEAR(p.pieceStart.x, rest.x + 140 + (c.right ? -20 : 20), 1e-9);
    EXPECT_NEAR(p.pieceStart.y, rest.y + 130, 1e-9);
  }
  EXPECT_NEAR(291 * placePanel(item(550, 223, 206, 291), fit, "sq", W, H).pieceScale, 158.2, 0.05);
}

TEST(SlideLayout, OnAWideScreenThePanelRisesLess) {
  const double W = 864.7, H = 486.4;
  const SlideFit fit = fitSlide("wi", 1.7, W, H);
  const double s = fit.scale;
  const PanelPlace p = placePanel(item(115, 262, 283, 291), fit, "wi", W, H);
  EXPECT_NEAR(p.rest.y, (H - 280 * s * s * 1.1 - fit.y) / s, 1e-9);
  EXPECT_NEAR(p.rest.x, (W - 0.85 * 280 * s) / s, 1e-9);
}

}  // namespace
