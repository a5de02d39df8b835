// One slide: every silhouette a black multiplied shape at 0.6 (or hidden), the revealed
// one's fade, wait and pulse about its centre, addTarget before and during the pulse (the
// tint still ends black), the stretched picture of a very wide screen, and pictures that
// cannot be drawn.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "game/letter_games/shadow_matching/shadow_slide.h"
#include "engine/display/shapes.h"
#include "game/services/theme_config.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using game::Slide;
using testsupport::GameApp;

class SlideTest : public ::testing::Test {
 protected:
  std::shared_ptr<Slide> slide(bool showSilhouettes) {
    auto s = Slide::construct(1, showSilhouettes);
    app.stage().insert(s);
    return s;
  }
  void advance(double ms) { app.h().advance(ms); }
  static void expectLook(const engine::Image& i, double scale, double alpha, game::Rgb tint, double within) {
    EXPECT_NEAR(i.xScale, scale, within);
    EXPECT_NEAR(i.yScale, scale, within);
    EXPECT_NEAR(i.alpha(), alpha, within);
    EXPECT_NEAR(i.fill.r, tint.r, within);
    EXPECT_NEAR(i.fill.g, tint.g, within);
    EXPECT_NEAR(i.fill.b, tint.b, within);
  }
  static engine::Point centre(const engine::DisplayObject& o) {
    const engine::Rect b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  GameApp app{GameApp::Launch{.bare = true}};
};

TEST_F(SlideTest, AThumbnailShowsEveryItemAsABlackMultipliedShapeAndNothingMoves) {
  engine::LogCapture log;
  auto s = slide(true);
  EXPECT_EQ(s->getItems(), (std::vector<std::string>{"1", "2", "3"}));  // never "Background"
  ASSERT_TRUE(s->background() && s->background()->loaded());
  EXPECT_EQ(s->background()->width(), 1104);
  EXPECT_EQ(s->background()->height(), 768);
  EXPECT_EQ(s->children().front(), s->background());
  for (const auto& name : s->getItems()) {
    SCOPED_TRACE(name);
    const auto* item = s->getConfig().find(name);
    auto sil = s->silhouette(name);
    ASSERT_TRUE(item && sil);
    EXPECT_EQ(sil->blendMode, engine::BlendMode::Multiply);
    expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);
    EXPECT_EQ(sil->x, item->x);
    EXPECT_EQ(sil->y, item->y);
    EXPECT_EQ(sil->width(), item->w);
    EXPECT_EQ(sil->height(), item->h);
  }
  advance(8000);
  for (const auto& name : s->getItems()) {
    expectLook(*s->silhouette(name), 1, 0.6, Slide::kBlack, 1e-9);
    EXPECT_EQ(engine::tweens().countOn(*s->silhouette(name)), 0u);
  }
  EXPECT_TRUE(log.lines().empty());

  auto hidden = slide(false);
  for (const auto& name : hidden->getItems()) EXPECT_EQ(hidden->silhouette(name)->alpha(), 0);
}

TEST_F(SlideTest, ARevealedSilhouetteFadesInWaitsFiveSecondsThenPulsesAboutItsCentreEveryTwoSeconds) {
  auto s = slide(false);
  auto sil = s->silhouette("2");
  const engine::Point before = centre(*sil);
  s->showTarget("2");
  EXPECT_EQ(s->children().back(), sil);  // in front of the others
  advance(100);
  EXPECT_GT(sil->alpha(), 0.3);  // outExpo: most of the way early
  EXPECT_LT(sil->alpha(), 0.6);
  advance(700);
  expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);
  advance(4900);  // 5650 in: still waiting
  expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);
  EXPECT_EQ(sil->anchorX, 0);

  // Each half of a pulse is checked at nine tenths of its time, where outExpo has arrived.
  const double pulseStart = 750 + 5000;
  advance(pulseStart + 900 - 5700);
  expectLook(*sil, 1.15, 0.7, Slide::kPulseTint, 0.005);
  EXPECT_EQ(sil->anchorX, 0.5);
  EXPECT_EQ(sil->anchorY, 0.5);
  advance(1000);
  expectLook(*sil, 1, 0.6, Slide::kBlack, 0.005);
  EXPECT_NEAR(centre(*sil).x, before.x, 0.01);  // it grew about its centre and stayed put
  EXPECT_NEAR(centre(*sil).y, before.y, 0.01);
  advance(1000);
  expectLook(*sil, 1.15, 0.7, Slide::kPulseTint, 0.005);
  advance(1000);
  expectLook(*sil, 1, 0.6, Slide::kBlack, 0.005);
  advance(4000);  // and so on, twice more
  expectLook(*sil, 1, 0.6, Slide::kBlack, 0.01);
  EXPECT_NEAR(centre(*sil).x, before.x, 0.01);
}

TEST_F(SlideTest, AddTargetBeforeTheWaitIsOverMeansThePulseNeverStarts) {
  for (double at : {300.0, 750.0 + 3000}) {
    SCOPED_TRACE(at);
    auto s = slide(false);
    auto sil = s->silhouette("1");
    s->showTarget("1");
    advance(at);
    s->addTarget("1");
    expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);
    advance(12000);
    expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);
    EXPECT_EQ(sil->anchorX, 0);
    EXPECT_EQ(engine::tweens().countOn(*sil), 0u);
    s->removeSelf();
  }
}

TEST_F(SlideTest, AddTargetMidPulseResetsItAndTheTintStillEndsBlack) {
  auto s = slide(false);
  auto sil = s->silhouette("3");
  s->showTarget("3");
  advance(750 + 5000 + 500);
  EXPECT_GT(sil->xScale, 1.1);
  EXPECT_GT(sil->fill.r, 0.3);
  s->addTarget("3");
  expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);
  EXPECT_EQ(engine::tweens().countOn(*sil), 0u);
  advance(50);
  EXPECT_GT(sil->fill.r, 0.3);  // the tint is none of its tweens: it runs on...
  advance(2000);
  expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);  // ...to black, and nothing pulses again
  advance(4000);
  expectLook(*sil, 1, 0.6, Slide::kBlack, 1e-9);

  s->hideTarget("3");
  EXPECT_FALSE(sil->isVisible);
}

TEST_F(SlideTest, OnAVeryWideScreenThePictureStretchesToFillTheSides) {
  auto s = slide(false);
  const game::SlideFit fit = game::fitSlide("wi", 2.1, 1022, 486.4);
  s->fixSize(fit);
  EXPECT_NEAR(s->xScale, 0.85 * 1022 / 1104, 1e-12);
  EXPECT_EQ(s->yScale, s->xScale);
  EXPECT_NEAR(s->x, 0.075 * 1022, 1e-9);  // the slide covers 85% of the width, centred
  EXPECT_NEAR(s->x + 1104 * s->xScale, 1022 - 0.075 * 1022, 1e-9);
  EXPECT_EQ(s->background()->xScale, 1.2);
  EXPECT_EQ(s->background()->yScale, 1.2);
  EXPECT_NEAR(s->background()->x, -1.2 * s->x, 1e-9);
  EXPECT_EQ(s->background()->y, -76.8);
}

TEST_F(SlideTest, APictureThatCannotBeDrawnLeavesItsItemOutAndAMissingBackgroundLeavesTheItems) {
  engine::LogCapture log;
  game::ShadowSlideConfig config{.slideName = "slide1", .background = "Nothing.jpg"};
  config.items.push_back({.key = "1", .name = "1.png", .x = 550, .y = 223, .w = 206, .h = 291, .layer = 1});
  config.items.push_back({.key = "gone", .name = "gone.png", .x = 10, .y = 10, .w = 50, .h = 50, .layer = 1});
  auto s = Slide::construct(config, true);
  app.stage().insert(s);
  EXPECT_EQ(s->getItems(), std::vector<std::string>{"1"});
  EXPECT_EQ(s->getConfig().items.size(), 1u);
  EXPECT_FALSE(s->silhouette("gone"));
  EXPECT_TRUE(s->silhouette("1")->loaded());
  ASSERT_EQ(log.lines().size(), 2u);  // one for each picture, from the image
  EXPECT_NE(log.lines()[0].find("Nothing.jpg"), std::string::npos);
  EXPECT_NE(log.lines()[1].find("gone.png"), std::string::npos);
}

}  // namespace

namespace {

// Over white, a silhouette is one flat grey: the item's own colours never show through.
TEST_F(SlideTest, ASilhouetteIsOneFlatShadeWhateverTheItemsColours) {
  auto white = engine::RectShape::construct(&app.stage(), 0, 0, 1024, 768);
  white->anchorX = white->anchorY = 0;
  white->x = white->y = 0;
  auto config = *game::readShadowSlide(game::themeConfig(app.h().app()).themeConf, 1);
  config.background.reset();
  auto s = Slide::construct(config, true);
  app.stage().insert(s);
  const auto shot = testing_support::shoot(app.h(), "shadow_slide_flat_silhouettes");
  ASSERT_FALSE(shot.empty());
  const testing_support::Rgba grey{102, 102, 102, 255};
  // Points inside the tractor (item 3, at 115, 262) over its tyre, hub, window and grille.
  for (engine::Point p : {engine::Point{130, 216}, {204, 216}, {200, 80}, {40, 160}, {62, 246}}) {
    const auto c = shot.at(engine::Point{115 + p.x, 262 + p.y});
    EXPECT_TRUE(testing_support::near(c, grey, 3)) << p.x << "," << p.y << ": " << c;
  }
}

}  // namespace
