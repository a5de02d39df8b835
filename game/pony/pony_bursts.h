#pragma once
// The pony games' particle bursts, drawn from their own effects sheet: the two core
// emitters of the kit's bursts without blend modes, and a smaller set of presets. A
// burst is a new group the caller inserts; its particles remove themselves.
#include <string>

#include "engine/display/object.h"
#include "game/kit/effects/particle_burst.h"

namespace game {

struct PonyBursts {
  static engine::GroupPtr emitSmallStars(const ParticleParams& p);  // scatter; color, endAlpha
  static engine::GroupPtr emitConfetti(const ParticleParams& p);    // drift; frames or "rect"

  // Ten hearts rising around (20, 20) of the group: the point plays no part, the caller
  // places the group.
  static engine::GroupPtr emitHearts(double x, double y);
  // The finale's burst: twenty stars or circles in one colour, drawn once per burst; it
  // plays "fireworks-pop", which nothing registers.
  static engine::GroupPtr emitSmallCirclesFromPoint(double x, double y);
  // Thirty small stars: "red", "yellow", "green" or "blue", or palette colours.
  static engine::GroupPtr emitSmallStarsFromPointWithColor(double x, double y, const std::string& colorName = "");
  // Four bursts of stars and circles rising and falling from two rows; no game calls it.
  static engine::GroupPtr emitSmallStarsAround(double x, double xVar, double y, double yVar);
  // Paper and circles thrown from the four sides of a box; no game calls it.
  static engine::GroupPtr emitConfettiAround(double left, double right, double top, double bottom);
};

}  // namespace game
