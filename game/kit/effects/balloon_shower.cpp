/*
 * Feeds balloons into a new group on the stage from a repeating timer, and removes the group when
 * it is spent. The timer belongs to the caller's owner and the watch to the group, so stopping the
 * emits leaves the clean-up working.
 */
#include "game/kit/effects/balloon_shower.h"

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/core/app.h"
#include "engine/physics/physics.h"
#include "game/kit/effects/emitters.h"

namespace game {

engine::GroupPtr releaseBalloonShower(const BalloonShowerOptions& options) {
  auto& app = engine::App::current();
  auto& physics = app.service<engine::Physics>();
  // This sets gravity for the whole physics world, so other bodies in it are affected too.
  physics.setGravity(0, 0);
  physics.start();
  auto emitter = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Balloon,
                                                {.radiusRange = 100,
                                                 .thickness = 1,
                                                 .particleDuration = options.particleDuration,
                                                 .particleImageWidth = 85,
                                                 .particleImageHeight = 113},
                                                &physics);
  emitter->setColor(-1);

  auto group = engine::Group::construct(&app.stage());
  group->name = "balloons";
  const double bottom = app.config().contentHeight;  // the balloons start above the top edge whatever it says
  // The callbacks hold the group weakly, so they neither keep a removed group alive nor emit into
  // it.
  engine::Handle<engine::Group> weak(group);
  const engine::TimerId emits = options.count <= 0 ? 0 : engine::timers().every(
      options.intervalMs, options.count,
      [emitter, weak, bottom](const engine::TimerTick&) {
        if (auto into = weak.lock()) emitter->emit(into.get(), 0, bottom);
      },
      options.owner);
  // The group's own watch: it outlives the owner, as the falling balloons do.
  engine::frameListeners().add(
      [weak, emits](const engine::FrameTick&) {
        auto g = weak.lock();
        // Emptiness alone is not enough: the group is also empty before the first emit, or when
        // early balloons are popped while more are due.
        if (g && g->numChildren() == 0 && !engine::timers().isPending(emits)) g->removeSelf();
      },
      group->token());
  return group;
}

}  // namespace game
