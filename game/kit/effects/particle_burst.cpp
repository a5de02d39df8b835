/*
 * Turns a set of particle parameters into a parentless group of small images that fly, turn and
 * vanish. run does all the making; the core emitters only choose its sheet, flight and the
 * optional fields it heeds. The presets fill in numbers, call one or more emitters and wrap the
 * results in one outer group. Particles remove themselves when their tweens end, but nothing here
 * removes the groups, so that is left to whoever inserts them.
 */
#include "game/kit/effects/particle_burst.h"

#include <cmath>

#include "engine/core/color.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "game/kit/effects/blend_group.h"
#include "game/kit/kit_sound.h"
#include "game/kit/sheet_descriptor.h"
#include "game/kit/widgets/styled_text.h"

namespace game {
namespace {

using engine::Prop;

// A whole number between two bounds, made whole first, either order.
int draw(double a, double b) { return engine::rng().randint(int(std::lround(a)), int(std::lround(b))); }
// The sign of the spread is dropped: around(0, -50) draws from -50 to 50, just as 50 would.
int around(double centre, double spread) { return draw(centre - std::abs(spread), centre + std::abs(spread)); }

// The parsed colour is used unchecked, so each palette entry must be a hex string that
// colorFromHex can read.
engine::Color paletteColour() {
  const auto& p = particlePalette();
  return *engine::colorFromHex(p[size_t(engine::rng().randint(0, int(p.size()) - 1))]);
}

// Scatter draws a separate offset for each particle, so the burst opens out. Drift gives them all
// the same signed offset, so they keep the spread of their spawn box, and it sets no alpha target.
enum class Flight { Scatter, Drift };

// The emitters fill this by position, so the order of the flags matters. A field whose flag is off
// is ignored without notice. The sheet is only referred to and need only last for the call to run.
struct Burst {
  const KitSheet& sheet;
  Flight flight;
  bool rects, honourColour, honourFade, honourBlend;
};

// Reads the parameters only during the call, so a caller may change them and pass them again for
// the next burst. A count of 0 or less gives an empty group.
engine::GroupPtr run(const Burst& b, const ParticleParams& p) {
  engine::GroupPtr group;
  if (b.honourBlend && p.blendMode)
    group = BlendGroup::construct(nullptr, blendModeNamed(*p.blendMode));
  else
    group = engine::Group::construct();
  std::optional<engine::Color> tint;
  // If the text yields no colour, tint stays empty and each particle takes a palette colour
  // instead.
  if (b.honourColour && p.color) tint = engine::colorFromHex(*p.color);
  const double endAlpha = b.honourFade ? p.endAlpha.value_or(1) : 1;
  for (int i = 1; i <= p.count; ++i) {
    engine::ObjectPtr particle;
    // With rects off, "rect" is looked up as a frame name like any other. The sides drawn here are
    // 10 to 30 in steps of 5, before scaling.
    if (b.rects && p.pImage == "rect") {
      particle = engine::RectShape::construct(group.get(), 0, 0, 5 * engine::rng().randint(2, 6),
                                              5 * engine::rng().randint(2, 6));
    } else {
      particle = b.sheet.image(group.get(), p.pImage);
    }
    particle->anchorX = particle->anchorY = 0.5;
    // Sizes are whole tenths: 3 to 5 gives a scale of 0.3, 0.4 or 0.5.
    const double scale = engine::rng().randint(p.sizeMin, p.sizeMax) / 10.0;
    particle->xScale = particle->yScale = scale;
    particle->fill = tint ? *tint : paletteColour();
    particle->x = around(p.xSpawn, p.xSpawnVar);
    particle->y = around(p.ySpawn, p.ySpawnVar);
    // With 20 particles, a pDelay of 10 and a time of 1200, the last one starts at 200 ms and the
    // burst ends at 1400 ms.
    engine::TweenParams t{.time = p.time, .delay = i * p.pDelay, .transition = "outSine"};
    if (b.flight == Flight::Scatter) {
      // Targets are absolute, so the offset is added to the spawn place: from x = 300 with an xMax
      // of 150, a particle lands between 150 and 450.
      t.props = {{Prop::X, particle->x + around(0, p.xMax)},
                 {Prop::Y, particle->y + around(0, p.yMax)},
                 {Prop::Rotation, double(around(0, p.rotation))},
                 {Prop::Alpha, endAlpha}};
    } else {
      t.props = {{Prop::X, particle->x + p.xMax}, {Prop::Y, particle->y + p.yMax},
                 {Prop::Rotation, double(around(0, p.rotation))}};
    }
    t.onStart = [](engine::DisplayObject& o) { o.isVisible = true; };
    t.onComplete = [](engine::DisplayObject& o) { o.removeSelf(); };
    // Otherwise particles still waiting out their delay would sit in view at the spawn place.
    particle->isVisible = false;
    engine::tweens().to(particle, std::move(t));
  }
  return group;
}


// The preset frame: a group of its own around the bursts it runs.
engine::GroupPtr wrap(std::initializer_list<engine::GroupPtr> bursts) {
  auto g = engine::Group::construct();
  for (auto& b : bursts) g->insert(b);
  return g;
}

// The two travel limits are drawn once per burst and apart from each other: a step of 10 with 15
// to 20 may give an xMax of 160 and a yMax of 200. Colour, fade and blend stay unset for the
// preset to add.
ParticleParams pointStars(double x, double y, int count, double time, double spawn, double travelStep, int tMin,
                          int tMax, int sMin, int sMax, double delay, const char* frame) {
  return {.count = count, .time = time, .xSpawn = x, .ySpawn = y, .xSpawnVar = spawn, .ySpawnVar = spawn,
          .xMax = travelStep * engine::rng().randint(tMin, tMax), .yMax = travelStep * engine::rng().randint(tMin, tMax),
          .rotation = 180, .sizeMin = sMin, .sizeMax = sMax, .pDelay = delay, .pImage = frame};
}

}  // namespace

const std::array<const char*, 9>& particlePalette() {
  static const std::array<const char*, 9> p{"ffb2b9", "ffe0b8", "ffffb7", "b8ffc8", "b9e1ff",
                                            "d3dffa", "dec2e1", "f4d9e2", "f8e8de"};
  return p;
}

// Red, yellow and blue are palette entries; green is a stronger tint of its own.
void tintByName(ParticleParams& p, const std::string& colorName) {
  if (colorName == "red") p.color = "ffb2b9";
  else if (colorName == "yellow") p.color = "ffe0b8";
  else if (colorName == "green") p.color = "83d996";
  else if (colorName == "blue") p.color = "b9e1ff";
}

engine::GroupPtr EffectsSheetBursts::emitSmallStars(const ParticleParams& p) {
  return run({effectsSheet(), Flight::Scatter, false, true, true, true}, p);
}
engine::GroupPtr EffectsSheetBursts::emitConfetti(const ParticleParams& p) {
  return run({effectsSheet(), Flight::Drift, true, false, false, true}, p);
}
// The same names fly differently in the two modules: here the stars drift and the confetti
// scatters, the reverse of EffectsSheetBursts. A preset moved from one to the other changes its
// motion, and negative offsets gain or lose their meaning.
engine::GroupPtr SmallSheetBursts::emitSmallStars(const ParticleParams& p) {
  return run({secondEffectsSheet(), Flight::Drift, false, false, false, false}, p);
}
engine::GroupPtr SmallSheetBursts::emitConfetti(const ParticleParams& p) {
  return run({secondEffectsSheet(), Flight::Scatter, true, true, true, false}, p);
}

engine::GroupPtr emitSmallStarsFrom(const KitSheet& sheet, const ParticleParams& p) {
  return run({sheet, Flight::Scatter, false, true, true, false}, p);
}
engine::GroupPtr emitConfettiFrom(const KitSheet& sheet, const ParticleParams& p) {
  return run({sheet, Flight::Drift, true, false, false, false}, p);
}

engine::GroupPtr EffectsSheetBursts::emitJigsawStars(double x, double y) {
  auto p = pointStars(x, y, 20, 1200, 15, 10, 15, 20, 3, 5, 10, "particle-star-small");
  p.endAlpha = 0.5;
  return wrap({emitSmallStars(p)});
}
engine::GroupPtr EffectsSheetBursts::emitSmallRareStarsFromPoint(double x, double y) {
  return wrap({emitSmallStars(pointStars(x, y, 14, 800, 5, 10, 10, 15, 3, 5, 10, "particle-star-small"))});
}
engine::GroupPtr EffectsSheetBursts::emitSmallStarsFromPoint(double x, double y) {
  return wrap({emitSmallStars(pointStars(x, y, 15, 800, 5, 20, 10, 15, 4, 8, 20, "particle-star-small"))});
}
// The tenth heart starts at 1600 ms, so the burst lasts 4100 ms.
engine::GroupPtr EffectsSheetBursts::emitHearts(double, double) {
  // The hearts rise around (20, 20) of their group: the caller places the group.
  return wrap({emitSmallStars({.count = 10, .time = 2500, .xSpawn = 20, .ySpawn = 20, .xSpawnVar = 10, .ySpawnVar = 0,
                               .xMax = 50, .yMax = 150, .rotation = 40, .sizeMin = 10, .sizeMax = 16, .pDelay = 160,
                               .pImage = "heart", .color = "ee6b86", .endAlpha = 0})});
}
engine::GroupPtr EffectsSheetBursts::emitMicroStarsFromPoint(double x, double y) {
  // The sound plays at the call, not when the group is inserted, so insert the group at once to
  // keep them together.
  playKitEffect("fireworks-pop");
  static const char* tints[] = {"ffd9eb", "ffffff", "fdffd9", "d9eeff"};
  auto p = pointStars(x, y, 10, 1200, 1, 8, 5, 10, 1, 2, 10, "particle-star-small");
  // One tint is drawn for the whole burst. The bounds must follow the length of tints.
  p.color = tints[engine::rng().randint(0, 3)];
  p.endAlpha = 0;
  return wrap({emitSmallStars(p)});
}
engine::GroupPtr EffectsSheetBursts::emitCardsStars(double x, double y) {
  playKitEffect("fireworks-pop");
  auto p = pointStars(x, y, 20, 1200, 5, 10, 15, 20, 2, 4, 10, "particle-star-small");
  // Setting a blend mode makes run build a BlendGroup in place of a plain group.
  p.color = "bbcd62", p.endAlpha = 0.1, p.blendMode = "add";
  return wrap({emitSmallStars(p)});
}
engine::GroupPtr EffectsSheetBursts::emitSmallCirclesFromPoint(double x, double y, std::optional<std::string> color) {
  playKitEffect("fireworks-pop");
  auto p = pointStars(x, y, 20, 900, 5, 15, 15, 20, 5, 9, 10, "particle-circle");
  // Without a colour the circles take mixed palette tints.
  p.color = std::move(color), p.endAlpha = 1, p.blendMode = "multiply";
  return wrap({emitSmallStars(p)});
}
engine::GroupPtr EffectsSheetBursts::emitWhiteCirclesFromPoint(double x, double y) {
  playKitEffect("fireworks-pop");
  auto p = pointStars(x, y, 20, 500, 3, 3, 15, 20, 1, 3, 10, "particle-circle");
  p.color = "ffffff";
  return wrap({emitSmallStars(p)});
}
engine::GroupPtr EffectsSheetBursts::emitSmallStarsFromPointWithColor(double x, double y, const std::string& colorName) {
  auto p = pointStars(x, y, 30, 800, 20, 5, 10, 15, 1, 2, 20, "particle-star-small");
  tintByName(p, colorName);
  return wrap({emitSmallStars(p)});
}

engine::GroupPtr EffectsSheetBursts::emitSmallStarsAround(double p1, double p2, double p3, double p4) {
  ParticleParams a{.count = 40, .time = 1000, .xSpawn = p1, .ySpawn = p3, .xSpawnVar = p2, .ySpawnVar = p4,
                   .xMax = 0, .yMax = 50, .rotation = 180, .sizeMin = 2, .sizeMax = 5, .pDelay = 30,
                   .pImage = "particle-star-small"};
  auto g1 = emitSmallStars(a);
  // Fields not set again carry over from the burst before. xMax stays 0, so these particles move
  // only up or down.
  a.time = 1500, a.yMax = 120, a.sizeMin = 3, a.sizeMax = 6, a.pImage = "particle-circle";
  auto g2 = emitSmallStars(a);
  ParticleParams b = a;
  b.ySpawn = p4, b.time = 1000, b.yMax = 50, b.sizeMin = 6, b.sizeMax = 10, b.pImage = "particle-star-small";
  auto g3 = emitSmallStars(b);
  b.time = 1500, b.yMax = 120, b.sizeMin = 3, b.sizeMax = 6, b.pImage = "particle-circle";
  auto g4 = emitSmallStars(b);
  return wrap({g1, g2, g3, g4});
}

engine::GroupPtr EffectsSheetBursts::emitConfettiAround(double left, double right, double top, double bottom) {
  // Makes one edge's pair: papers that drift by exactly (dx, dy), and slower circles that scatter
  // up to circleX across and 120 up or down.
  auto side = [](double x, double y, double xVar, double yVar, double dx, double dy, double circleX) {
    ParticleParams paper{.count = 20, .time = 1000, .xSpawn = x, .ySpawn = y, .xSpawnVar = xVar, .ySpawnVar = yVar,
                         .xMax = dx, .yMax = dy, .rotation = 180, .sizeMin = 4, .sizeMax = 8, .pDelay = 45,
                         .pImage = "rect"};
    auto g1 = emitConfetti(paper);
    paper.time = 1500, paper.xMax = circleX, paper.yMax = 120, paper.sizeMin = 2, paper.sizeMax = 4;
    paper.pImage = "particle-circle";
    auto g2 = emitSmallStars(paper);
    return std::pair{g1, g2};
  };
  // For left 100 and right 500, cx is 300 and hw is 200, so the top and bottom papers spawn from x
  // = 100 to 500. Reversed edges make a half size negative, which around accepts.
  const double cx = (left + right) / 2, hw = (right - left) / 2, cy = (top + bottom) / 2, hh = (bottom - top) / 2;
  auto [t1, t2] = side(cx, top, hw, 0, 0, -150, 0);
  auto [b1, b2] = side(cx, bottom, hw, 0, 0, 150, 0);
  auto [r1, r2] = side(right, cy, 0, hh, 90, 0, 90);
  // The papers need -90 to fly left, while the circles scatter and so take a plain 90 on both
  // sides.
  auto [l1, l2] = side(left, cy, 0, hh, -90, 0, 90);
  return wrap({t1, t2, b1, b2, r1, r2, l1, l2});
}

// Confetti scatters in this module, so 70 is the reach either way; the burst is over after 460 ms.
engine::GroupPtr SmallSheetBursts::emitSmallDotsFromPoint(double x, double y) {
  return wrap({emitConfetti({.count = 30, .time = 400, .xSpawn = x, .ySpawn = y, .xSpawnVar = 10, .ySpawnVar = 10,
                             .xMax = 70, .yMax = 70, .rotation = 180, .sizeMin = 2, .sizeMax = 4, .pDelay = 2,
                             .pImage = "particle-circle", .color = "ffffff", .endAlpha = 0.2})});
}
engine::GroupPtr SmallSheetBursts::emitSmallStarsFromPoint(double x, double y) {
  ParticleParams p{.count = 15, .time = 1200, .xSpawn = x, .ySpawn = y, .xSpawnVar = 10, .ySpawnVar = 10,
                   .xMax = 150, .yMax = 150, .rotation = 180, .sizeMin = 2, .sizeMax = 3, .pDelay = 10,
                   .pImage = "particle-star-small", .endAlpha = 0.5};
  auto stars = emitConfetti(p);
  // The circles reuse the stars' place, timing and reach, with a smaller least size.
  p.sizeMin = 1, p.pImage = "particle-circle";
  return wrap({stars, emitConfetti(p)});
}
engine::GroupPtr SmallSheetBursts::emitSmallStarsAround(double left, double right, double top, double bottom) {
  const double half = std::abs(right - left) / 2;
  ParticleParams a{.count = 20, .time = 1000, .xSpawn = left, .ySpawn = top, .xSpawnVar = half, .ySpawnVar = 0,
                   .xMax = 0, .yMax = -50, .rotation = 180, .sizeMin = 2, .sizeMax = 4, .pDelay = 30,
                   .pImage = "particle-star-small"};
  auto g1 = emitSmallStars(a);
  // Stars drift in this module, so the sign counts: the first pair moves towards smaller y and the
  // second pair, below, towards larger y.
  a.time = 1500, a.yMax = -120, a.sizeMin = 1, a.sizeMax = 2, a.pImage = "particle-circle";
  auto g2 = emitSmallStars(a);
  ParticleParams b = a;
  b.ySpawn = bottom, b.time = 1000, b.yMax = 50, b.sizeMin = 2, b.sizeMax = 4, b.pImage = "particle-star-small";
  auto g3 = emitSmallStars(b);
  b.time = 1500, b.yMax = 120, b.sizeMin = 1, b.sizeMax = 3, b.pImage = "particle-circle";
  auto g4 = emitSmallStars(b);
  return wrap({g1, g2, g3, g4});
}

}  // namespace game
