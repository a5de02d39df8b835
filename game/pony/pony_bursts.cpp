/*
 * Describes bursts as ParticleParams and passes them to emitters that work from the pony effects
 * sheet; the richer bursts are several such emissions with changed numbers. The composed bursts go
 * through wrap, so a caller gets one group however many layers it holds.
 */
#include "game/pony/pony_bursts.h"

#include <initializer_list>

#include "engine/core/random.h"
#include "game/kit/kit_sound.h"
#include "game/pony/pony_sheets.h"

namespace game {
namespace {

engine::GroupPtr wrap(std::initializer_list<engine::GroupPtr> bursts) {
  auto g = engine::Group::construct();
  for (auto& b : bursts) g->insert(b);
  return g;
}

// A whole multiple of `step` from lo to hi, drawn once per burst.
double steps(double step, int lo, int hi) { return step * engine::rng().randint(lo, hi); }

}  // namespace

// The bursts below emit through these two, which fix the sheet.
engine::GroupPtr PonyBursts::emitSmallStars(const ParticleParams& p) { return emitSmallStarsFrom(ponyEffectsSheet(), p); }
engine::GroupPtr PonyBursts::emitConfetti(const ParticleParams& p) { return emitConfettiFrom(ponyEffectsSheet(), p); }

engine::GroupPtr PonyBursts::emitHearts(double, double) {
  return wrap({emitSmallStars({.count = 10, .time = 2500, .xSpawn = 20, .ySpawn = 20, .xSpawnVar = 10, .ySpawnVar = 0,
                               .xMax = 50, .yMax = 150, .rotation = 40, .sizeMin = 10, .sizeMax = 16, .pDelay = 160,
                               .pImage = "heart", .color = "ee6b86", .endAlpha = 0})});
}

engine::GroupPtr PonyBursts::emitSmallCirclesFromPoint(double x, double y) {
  playKitEffect("fireworks-pop");
  static const char* tints[] = {"ffd9eb", "ffffff", "fdffd9", "d9eeff"};
  // The two reaches are drawn apart, each from 150 to 200 in tens, so a burst may be wider than it
  // is tall.
  ParticleParams p{.count = 20, .time = 1200, .xSpawn = x, .ySpawn = y, .xSpawnVar = 5, .ySpawnVar = 5,
                   .xMax = steps(10, 15, 20), .yMax = steps(10, 15, 20), .rotation = 180, .sizeMin = 2, .sizeMax = 4,
                   .pDelay = 30};
  // Shape and tint are drawn once for the burst, so its 20 particles match.
  p.pImage = engine::rng().randint(1, 2) == 1 ? "particle-star-small" : "particle-circle";
  p.color = tints[engine::rng().randint(0, 3)];
  return wrap({emitSmallStars(p)});
}

engine::GroupPtr PonyBursts::emitSmallStarsFromPointWithColor(double x, double y, const std::string& colorName) {
  // The reaches here are 50 to 75 in fives, again drawn apart.
  ParticleParams p{.count = 30, .time = 800, .xSpawn = x, .ySpawn = y, .xSpawnVar = 20, .ySpawnVar = 20,
                   .xMax = steps(5, 10, 15), .yMax = steps(5, 10, 15), .rotation = 180, .sizeMin = 1, .sizeMax = 2,
                   .pDelay = 20, .pImage = "particle-star-small"};
  tintByName(p, colorName);
  return wrap({emitSmallStars(p)});
}

engine::GroupPtr PonyBursts::emitSmallStarsAround(double x, double xVar, double y, double yVar) {
  // Four layers of 40 particles: larger stars and smaller, longer-lived circles, in two rows.
  ParticleParams a{.count = 40, .time = 1000, .xSpawn = x, .ySpawn = y, .xSpawnVar = xVar, .ySpawnVar = yVar,
                   .xMax = 0, .yMax = 50, .rotation = 180, .sizeMin = 4, .sizeMax = 8, .pDelay = 30,
                   .pImage = "particle-star-small"};
  auto g1 = emitSmallStars(a);
  // The copy keeps count, spawn area, rotation and delay, so only what differs is set after it.
  ParticleParams b = a;
  b.time = 1500, b.yMax = 120, b.sizeMin = 2, b.sizeMax = 4, b.pImage = "particle-circle";
  auto g2 = emitSmallStars(b);
  // The second row: the fourth number is both its centre and its half height.
  a.ySpawn = yVar, b.ySpawn = yVar;
  // The first row is emitted before ySpawn changes, so the order of these calls decides which row
  // is which. With a yVar of 30 the second row is centred on 30 and runs from 0 to 60.
  auto g3 = emitSmallStars(a);
  auto g4 = emitSmallStars(b);
  return wrap({g1, g2, g3, g4});
}

engine::GroupPtr PonyBursts::emitConfettiAround(double left, double right, double top, double bottom) {
  // Makes the two layers of one edge. xVar and yVar stretch the spawn along the edge, so the one
  // across it is 0.
  auto side = [](double x, double y, double xVar, double yVar, double dx, double dy, double circleX) {
    ParticleParams paper{.count = 20, .time = 1000, .xSpawn = x, .ySpawn = y, .xSpawnVar = xVar, .ySpawnVar = yVar,
                         .xMax = dx, .yMax = dy, .rotation = 180, .sizeMin = 4, .sizeMax = 8, .pDelay = 45,
                         .pImage = "rect"};
    auto g1 = emitConfetti(paper);
    // Reuses paper in place for the circles, so the paper layer has to be emitted before this.
    paper.time = 1500, paper.xMax = circleX, paper.yMax = 120, paper.sizeMin = 2, paper.sizeMax = 4;
    paper.pImage = "particle-circle";
    return std::pair{g1, emitSmallStars(paper)};
  };
  // Centres and half sizes: for 0 to 200 across and 100 to 200 down, cx is 100, hw 100, cy 150 and
  // hh 50.
  const double cx = (left + right) / 2, hw = (right - left) / 2, cy = (top + bottom) / 2, hh = (bottom - top) / 2;
  // Top and bottom spawn over the full width with a paper reach of 150, the sides over the full
  // height with 90. The eight groups make 160 particles together.
  auto [t1, t2] = side(cx, top, hw, 0, 0, -150, 0);
  auto [b1, b2] = side(cx, bottom, hw, 0, 0, 150, 0);
  auto [r1, r2] = side(right, cy, 0, hh, 90, 0, 90);
  auto [l1, l2] = side(left, cy, 0, hh, -90, 0, 90);
  return wrap({t1, t2, b1, b2, r1, r2, l1, l2});
}

}  // namespace game
