// The clock's hand and pie, the pie's wedges, and the bar of foods with its markers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/mask.h"
#include "engine/display/shapes.h"
#include "engine/gfx/textures.h"
#include "feeding_support.h"
#include "game/pony/feeding/feeding_assets.h"
#include "game/pony/feeding/pie_chart.h"
#include "game/pony/pony_sheets.h"

namespace {

using game::feeding::createPieChart;
using game::feeding::FeedingBar;
using game::feeding::wedgePoints;

// Checks the clock, its pie and the food bar by reading the display objects they build. The pie
// tests take the wedge's points and measure their angles with angleOf, the clock test sets the
// time and looks at hand and pie together, and the bar tests use either Bar's own bar or the
// game's. Angles are in degrees with 0 to the right and 90 along positive y, so a wedge starts at
// -90.
double angleOf(engine::Point p) { return std::atan2(p.y, p.x) * 180 / M_PI; }

TEST(FeedingPie, WedgesKeepTheirPointsAndAFullSliceLeavesAHairline) {
  const struct {
    double percentage;
    size_t points;  // the centre and the rim's, none for no wedge
    // An end is -90 plus 3.6 degrees per percent: 75 gives -90 + 270 = 180. A full 100 is held to
    // 99.9, a sweep of 359.64, and so ends 0.36 short of its start.
    double endDeg;  // where the last rim point lies
  } cases[] =
      {{100, 7, -90 - 0.36}, {99.9, 7, -90 - 0.36}, {75, 7, 180}, {50, 4, 90}, {25, 4, 0}, {0, 0, 0}, {-5, 0, 0}};
  // Starts as true so that the false checked at the end shows createPieChart wrote to it.
  bool masked = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percentage);
    auto pie = createPieChart({.radius = 50, .values = {{c.percentage, 1, 0, 0}}}, nullptr, &masked);
    if (c.points == 0) {
      EXPECT_EQ(pie->numChildren(), 0u);
      continue;
    }
    ASSERT_EQ(pie->numChildren(), 1u);
    auto* poly = dynamic_cast<engine::Polygon*>(pie->children()[0].get());
    ASSERT_TRUE(poly);
    const auto& v = poly->vertices.get();
    ASSERT_EQ(v.size(), c.points);
    // Drawn where its points say in the pie's units: the centre point on the pie's
    // origin, the rim at twice the radius.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Starting the box at 0 is right because the wedge's centre point lies on the origin and
    // belongs to the box.
    for (auto p : v) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    const engine::Rect drawn = poly->contentBounds();
    const engine::Point lo = pie->localToContent(x0, y0), hi = pie->localToContent(x1, y1);
    EXPECT_NEAR(drawn.xMin, lo.x, 1e-6);
    EXPECT_NEAR(drawn.yMin, lo.y, 1e-6);
    EXPECT_NEAR(drawn.xMax, hi.x, 1e-6);
    EXPECT_NEAR(drawn.yMax, hi.y, 1e-6);
    EXPECT_NEAR(angleOf({v[1].x - v[0].x, v[1].y - v[0].y}), -90, 1e-6);
    const engine::Point last{v.back().x - v[0].x, v.back().y - v[0].y};
    // The points are laid out at twice the radius, so 50 gives a distance of 100.
    EXPECT_NEAR(std::hypot(last.x, last.y), 100, 1e-6);
    // The remainder folds full turns away, so 269.64 and -90.36 count as the same direction.
    EXPECT_NEAR(std::remainder(angleOf(last) - c.endDeg, 360), 0, 1e-6);
  }
  EXPECT_FALSE(masked);
}

TEST(FeedingPie, NoNeighbouringRimPointsAreMoreThanAQuarterTurnApart) {
  for (double sweep : {10.0, 90.0, 180.0, 181.0, 270.0, 359.64}) {
    const auto v = wedgePoints(50, -90, sweep);
    // v[0] is the centre, so the first pair of rim points is 1 and 2.
    for (size_t i = 2; i < v.size(); ++i) {
      // atan2 jumps from 180 to -180: a step from 180 to -90 reads as -270, and the remainder
      // makes it the true 90.
      const double d = std::remainder(angleOf(v[i]) - angleOf(v[i - 1]), 360);
      EXPECT_GT(d, 0) << sweep;
      EXPECT_LE(d, 90 + 1e-9) << sweep;
    }
  }
}

TEST(FeedingClock, TheHandFollowsTheTimeAndThePieIsRebuiltWithoutGrowth) {
  feedingtest::Feeding f;
  auto& clock = *f.game->clock();
  for (double p : {1.0, 0.25, 0.0}) {
    clock.setTimeProgress(p);
    EXPECT_NEAR(clock.hand()->rotation.get(), p * 360, 1e-9);
    EXPECT_EQ(clock.pie()->numChildren(), p > 0 ? 1u : 0u);
    // Later children are drawn in front, so a rebuilt pie must go in behind the hand.
    EXPECT_EQ(clock.children().back().get(), clock.hand().get());  // the hand in front
    EXPECT_TRUE(clock.pie()->mask.get() != nullptr);
    EXPECT_NEAR(clock.pie()->mask.get()->scaleX, 0.45, 1e-9);
  }
  auto& textures = f.h().app().service<engine::Textures>();
  const size_t children = clock.numChildren(), cached = textures.cachedCount();
  // Progress runs from 1 down to 1/30 and never reaches 0, so each rebuild has a wedge to draw and
  // neither count may grow.
  for (int i = 0; i < 30; ++i) clock.setTimeProgress(1 - i / 30.0);
  EXPECT_EQ(clock.numChildren(), children);
  EXPECT_EQ(textures.cachedCount(), cached);
}

struct Bar {
  feedingtest::Feeding f;
  // Declared after f, so the bar is released before the app and game it was built with.
  std::shared_ptr<FeedingBar> bar;
  Bar() {
    bar = FeedingBar::construct(game::loadGameSheet(game::feeding::kSheet), f.game->token());
    f.app.stage().insert(bar);
    bar->setIcon("progress-chef");
  }
};

TEST(FeedingBar, OnePulsePerIconThatNoLaterFillCutsShort) {
  Bar b;
  auto& icon = *b.bar->icon();
  b.bar->setPC(0.99);
  b.f.h().advance(1200);
  // 0.99 moves the icon but is not full, so the pulse is still to come.
  EXPECT_FALSE(b.bar->pulsed());
  b.bar->setPC(1);
  b.f.h().advance(400);
  EXPECT_GT(icon.xScale.get(), 1.2);
  b.bar->setPC(1);  // neither a second pulse nor a cut
  b.bar->setPC(0.5);
  b.f.h().advance(100);
  // The icon jumps to its new place while its pulse goes on, so position and scale have to be
  // independent.
  EXPECT_NEAR(icon.x.get(), b.bar->troughWidth() * 0.5, 1e-6);  // moved at once
  EXPECT_GT(icon.xScale.get(), 1.2);
  // The pulse began 500 ms ago; at 1300 ms it must be over and the scale back at 1.
  b.f.h().advance(800);
  EXPECT_NEAR(icon.xScale.get(), 1, 1e-9);
  EXPECT_NEAR(b.bar->window()->width(), b.bar->troughWidth() * 0.5, 1e-6);
  // Setting an icon, even the same one, allows one more pulse.
  b.bar->setIcon("progress-chef");
  b.bar->setPC(1);
  b.f.h().advance(400);
  EXPECT_GT(b.bar->icon()->xScale.get(), 1.2);
}

TEST(FeedingBar, MarkersStandAtTheirFractionsBehindTheIcon) {
  feedingtest::Feeding f;
  auto& bar = *f.game->bar();
  ASSERT_EQ(bar.markers().size(), 3u);
  const double fractions[] = {30.0 / 45, 20.0 / 45, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(bar.markers()[i]->x.get(), bar.troughWidth() * fractions[i], 1e-9);
    // Markers are placed by the icon's height, half of it less 20, so the icon has to be set
    // before them.
    EXPECT_NEAR(bar.markers()[i]->y.get(), bar.icon()->height() / 2 - 20, 1e-9);
  }
  EXPECT_EQ(bar.children().back().get(), bar.icon().get());
  // Before any icon a marker stands as if the icon had no height.
  auto bare = FeedingBar::construct(game::loadGameSheet(game::feeding::kSheet), f.game->token());
  bare->setAdditionalMarker("progress-star", 0.5);
  EXPECT_NEAR(bare->markers()[0]->y.get(), -20, 1e-9);
}

}  // namespace
