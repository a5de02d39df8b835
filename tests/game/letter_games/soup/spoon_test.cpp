// The spoon on its own: it comes up tilted and wet, straightens as the soup drains off
// its masked scoop, takes a letter on board where it stands, zooms in and sips.
#include <gtest/gtest.h>

#include "engine/anim/easing.h"
#include "engine/display/mask.h"
#include "game/letter_games/soup/spoon.h"
#include "support/game_app.h"

namespace {

using game::Spoon;
using testsupport::GameApp;

// Puts a Spoon on a stage and checks its corners, mask, alpha and sounds at exact times of a
// simulated clock. The bowl group holds the spoons that make builds, and show stands for the scene
// that owns their work and the signal connections. A timed test notes its start, sets off a move
// and then steps with at, which counts from that start, so its times have to rise. expectTilt
// checks the dry and the wet picture together, as the two must stay aligned while the soup drains.
struct SpoonTest : ::testing::Test {
  GameApp app{{.bare = true}};
  engine::Owner show;
  engine::GroupPtr bowl = engine::Group::construct(&app.stage());

  std::shared_ptr<Spoon> make(game::SoupArtPtr art = game::SoupArt::load()) {
    auto s = Spoon::construct(art, show.token());
    bowl->insert(s);
    // Bowl and spoon get different offsets, so a mix-up of their coordinates shows. The spoon's y
    // of 120 is the height the zoom later brings to 0.
    bowl->x = 400, bowl->y = 300;
    s->x = 60, s->y = 120;
    return s;
  }
  // With from at 1000, ms at 400 and the clock at 1300, this advances the remaining 100 ms.
  void at(double from, double ms) { app.h().advance(from + ms - app.h().now()); }
  // Summed, so the tests need not know which of the three sounds was picked.
  int sips() { return app.plays("sip1") + app.plays("sip2") + app.plays("sip3"); }
};

// Corner 1 (top left) and corner 2 (bottom left) of both pictures, pulled in by `pull`.
void expectTilt(const Spoon& s, double pull) {
  // Both left corners move right and towards each other: a pull of 12 puts the top one at (12, 12)
  // and the bottom one at (12, -12). A pull of 0 is the flat picture.
  for (const auto& image : {s.spoon, s.wet}) {
    SCOPED_TRACE(image->name);
    EXPECT_NEAR(image->corner(1).x, pull, 1e-9);
    EXPECT_NEAR(image->corner(1).y, pull, 1e-9);
    EXPECT_NEAR(image->corner(2).x, pull, 1e-9);
    EXPECT_NEAR(image->corner(2).y, -pull, 1e-9);
    EXPECT_EQ(image->corner(3).x, 0);
    EXPECT_EQ(image->corner(4).y, 0);
  }
}

TEST_F(SpoonTest, ItIsMadeInvisibleAndTiltedWithTheScoopAtItsOriginAndTheWetScoopMasked) {
  auto s = make();
  for (const auto& image : {s->spoon, s->wet}) {
    EXPECT_TRUE(image->loaded());
    EXPECT_EQ(image->width(), 376);
    EXPECT_EQ(image->height(), 108.75);
    // 0.15 of the width 376 puts the origin 56.4 from the left edge.
    EXPECT_EQ(image->anchorX, 0.15);
    EXPECT_EQ(image->anchorY, 0.5);
    EXPECT_EQ(image->alpha(), 0);
  }
  EXPECT_EQ(s->spoon->parent()->indexOf(s->wet.get()), 1);  // the wet spoon above the dry one
  expectTilt(*s, 12);
  ASSERT_TRUE(s->wet->mask);
  EXPECT_EQ(s->wet->mask->x, -150);
  EXPECT_EQ(s->wet->mask->scaleX, 0.25);
  EXPECT_EQ(s->wet->mask->scaleY, 0.25);
  EXPECT_FALSE(s->spoon->mask);
}

TEST_F(SpoonTest, PullOutFadesInStraightensAndDrainsOnItsTimelineAndIsAlmostThereAt800) {
  auto s = make();
  int almost = 0;
  double almostAt = 0;
  // The time is noted inside the handler, because the test itself next looks only at 1150 ms.
  s->onAlmostThere.connect(show, [&] { ++almost, almostAt = app.h().now(); });
  const double t0 = app.h().now();
  s->pullOut();
  EXPECT_EQ(app.plays("spoon"), 1);
  at(t0, 300);
  EXPECT_EQ(s->spoon->alpha(), 1);
  EXPECT_EQ(s->wet->alpha(), 1);
  // Until 400 ms only the fade has run; tilt, mask and wet alpha still have their starting values.
  at(t0, 400);
  expectTilt(*s, 12);
  EXPECT_EQ(s->wet->mask->x, -150);
  EXPECT_EQ(s->wet->alpha(), 1);
  const double half = engine::Easing("outExpo").at(0.5);
  // The drain runs from 400 to 1900 ms, so this is its middle. Corners, mask and wet alpha share
  // one easing and must agree on the same fraction.
  at(t0, 400 + 750);
  expectTilt(*s, 12 * (1 - half));
  EXPECT_NEAR(s->wet->mask->x, -150 - 50 * half, 1e-9);
  EXPECT_NEAR(s->wet->alpha(), 1 - half, 1e-9);
  EXPECT_EQ(almost, 1);
  EXPECT_NEAR(almostAt - t0, 800, 1e-6);
  at(t0, 1900);
  expectTilt(*s, 0);
  EXPECT_EQ(s->wet->mask->x, -200);
  EXPECT_EQ(s->wet->alpha(), 0);
  EXPECT_EQ(s->spoon->alpha(), 1);
  EXPECT_EQ(almost, 1);
}

TEST_F(SpoonTest, InsertObjectKeepsTheObjectWhereItStandsOnTheScreen) {
  auto s = make();
  auto letters = engine::Group::construct(bowl.get());
  letters->x = -7, letters->y = 3;
  auto picture = engine::Image::construct(letters.get(), "Assets/Quorvel/Puzzles/A/shadow.png");
  picture->x = 65, picture->y = 118;
  picture->xScale = picture->yScale = 0.125;
  // Scale and rotation are set so that the bounds check also catches a change of size or angle,
  // not just of place.
  picture->rotation = 14;
  const engine::Rect before = picture->contentBounds();
  s->insertObject(picture);
  EXPECT_EQ(picture->parent(), s.get());
  const engine::Rect after = picture->contentBounds();
  EXPECT_NEAR(after.xMin, before.xMin, 1e-9);
  EXPECT_NEAR(after.yMin, before.yMin, 1e-9);
  EXPECT_NEAR(after.xMax, before.xMax, 1e-9);
  EXPECT_NEAR(after.yMax, before.yMax, 1e-9);
  // In the bowl the picture stands at 65 - 7 = 58 and 118 + 3 = 121. Taken from the spoon's origin
  // at (60, 120), that is (-2, 1).
  EXPECT_NEAR(picture->x, -2, 1e-9);
  EXPECT_NEAR(picture->y, 1, 1e-9);
}

TEST_F(SpoonTest, ZoomInFadeGrowsTwiceRisesToTheBowlsCentreThenSipsFadesAndCompletesOnce) {
  struct Case {
    std::optional<double> time;
    double zoom;
  } cases[] = {{2000, 2000}, {std::nullopt, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    auto s = make();
    s->pullOut();
    // At 800 ms the drain is still under way, so the zoom has to work alongside it.
    app.h().advance(800);
    int completes = 0;
    double completeAt = 0;
    s->onComplete.connect(show, [&] { ++completes, completeAt = app.h().now(); });
    const int sipsBefore = sips();
    const double t0 = app.h().now();
    // Without a time the zoom takes 1000 ms, as the second case expects.
    if (c.time)
      s->zoomInFade(*c.time);
    else
      s->zoomInFade();
    at(t0, c.zoom / 2);
    // Scale and height follow the same easing: the scale goes from 1 to 2 while y goes from 120 to
    // 0.
    const double in = engine::Easing("inSine").at(0.5);
    EXPECT_NEAR(s->xScale, 1 + in, 1e-9);
    EXPECT_NEAR(s->y, 120 - 120 * in, 1e-9);
    EXPECT_EQ(s->x, 60);
    at(t0, c.zoom);
    EXPECT_EQ(s->xScale, 2);
    EXPECT_EQ(s->yScale, 2);
    EXPECT_EQ(s->y, 0);
    // 490 and 510 ms bracket the half second after the zoom, when the sip sounds and the fade
    // begins.
    at(t0, c.zoom + 490);
    EXPECT_EQ(s->alpha(), 1);
    EXPECT_EQ(sips(), sipsBefore);
    at(t0, c.zoom + 510);
    EXPECT_EQ(sips(), sipsBefore + 1);
    EXPECT_LT(s->alpha(), 1);
    at(t0, c.zoom + 1000);
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(completeAt - t0, c.zoom + 1000, 1e-6);
    app.h().advance(1000);
    EXPECT_EQ(completes, 1);
    // The bowl outlives the loop's turn, so the spoon is taken off before the next case adds its
    // own.
    s->removeSelf();
  }
}

TEST_F(SpoonTest, AMissingMaskLogsOneLineAndTheWetSpoonShowsUnmaskedAndStillDrains) {
  auto files = game::SoupArtFiles::theme();
  files.spoonMask = "Assets/Quorvel/Soup/no-such-mask.png";
  auto art = game::SoupArt::load(files);
  // The line comes from loading the art. The two spoons made from it add none, so the count is
  // still 1 at the end.
  EXPECT_EQ(app.h().log().lines().size(), 1u);
  auto s = make(art);
  auto second = make(art);
  EXPECT_FALSE(s->wet->mask);
  const double t0 = app.h().now();
  s->pullOut();
  at(t0, 1900);
  EXPECT_EQ(s->wet->alpha(), 0);
  expectTilt(*s, 0);
  ASSERT_EQ(app.h().log().lines().size(), 1u) << app.h().log().lines().back();
  EXPECT_NE(app.h().log().lines().front().find("no-such-mask.png"), std::string::npos);
}

}  // namespace
