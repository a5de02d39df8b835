/*
 * Draws a stretch of the blade's trail as short-lived glowing stars and sounds the blade when the
 * stroke calls for it, leaving both the spacing and that decision to the cut geometry.
 */
#include "game/letter_games/slicing/blade_trail.h"

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "game/letter_games/slicing/cut_geometry.h"
#include "game/services/globals.h"

namespace game::slicing {

void drawBladeTrail(engine::Group& layer, std::optional<engine::Point> from, engine::Point to) {
  for (const engine::Point& at : trailStarCentres(from, to)) {
    auto star = engine::Image::construct(&layer, kTrailStar, kTrailStarSize, kTrailStarSize);
    star->name = "trail star";
    star->anchorX = star->anchorY = 0.5;
    star->x = at.x;
    star->y = at.y;
    star->blendMode = engine::BlendMode::Add;
    // Each star turns by its own random 60 to 120 degrees while it shrinks to a tenth, and removes
    // itself at the end so that spent stars do not pile up in the layer.
    engine::tweens().to(star, {.props = {{engine::Prop::Alpha, 0},
                                         {engine::Prop::XScale, 0.1},
                                         {engine::Prop::YScale, 0.1},
                                         {engine::Prop::Rotation, double(engine::rng().randint(60, 120))}},
                               .time = kTrailMs,
                               .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
  }
  // Asked once per stretch, not once per star.
  if (trailSwishes(from, to)) globals().sound_controls->play_effect_single("blade4");
}

}  // namespace game::slicing
