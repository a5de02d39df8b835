/*
 * Puts a touch blocker and the smiley show in one new group on the stage and passes the end of the
 * show on as a signal.
 */
#include "game/kit/effects/smiley.h"

#include "engine/core/app.h"
#include "engine/gfx/screen.h"
#include "game/kit/effects/smiley_show.h"
#include "game/services/overlay.h"

namespace game {

std::shared_ptr<Smiley> Smiley::construct(TimedWaits& overlay) {
  auto s = engine::makeIn<Smiley>(&engine::App::current().stage());
  s->name = "smiley overlay";
  s->isHitTestable = true;  // still blocking once faded out
  s->insert(0, overlay.getOverlay());
  const engine::Rect area = engine::App::current().service<engine::Screen>().visibleContent();
  // onEnd is called from a tween on this same group, so a plain pointer is enough and no callback
  // keeps the group alive.
  Smiley* self = s.get();
  playSmileyShow(*s, {.rays = "Assets/Images/Fx/rays.png",
                      .smiley = "Assets/Images/Fx/smiley.png",
                      .raysSize = 576,
                      .centre = {area.width() / 2, area.height() / 2},
                      .endAlpha = 0,
                      .onEnd = [self] { self->onEffectComplete.emit(); }});
  return s;
}

}  // namespace game
