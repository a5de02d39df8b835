// The overlays' bursts and shower over the kit's emitters.
#include "engine/core/app.h"
#include "engine/physics/physics.h"
#include "game/kit/effects/celebration_overlays.h"
#include "game/kit/effects/emitters.h"

namespace game {

// Ten ticks of three emits make the burst, each spark leaving from the same fixed point.
void CelebrationOverlays::play_stars(engine::Group& group, double x, double y) {
  auto stars = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Star,
                                              {.radiusRange = 30, .thickness = 1, .particleDuration = 600,
                                               .initAlpha = 1, .endAlpha = 0.3,
                                               .particleImage = "Assets/Images/star.png",
                                               .particleImageWidth = 4, .particleImageHeight = 4});
  stars->setColor(-1);
  engine::Handle<engine::Group> g(std::static_pointer_cast<engine::Group>(group.shared_from_this()));
  // The closure holds the emitter by shared pointer, because nothing else keeps it once this
  // method has returned. The group is held by a handle only, so a waiting tick can't keep a
  // removed group alive.
  engine::timers().every(10, 10, [stars, g, x, y](const engine::TimerTick&) {
    if (auto group = g.lock())
      for (int i = 0; i < 3; ++i) stars->emit(group.get(), x, y);
  }, group.token());
}

void CelebrationOverlays::play_confetti(engine::Group& group, double x, double y) {
  auto& physics = engine::App::current().service<engine::Physics>();
  if (!physics.running()) physics.start();  // the pieces fall through the world
  // A piece lives 60 seconds: particleDuration is the length of its rotation tween, and the end of
  // that tween removes it.
  auto confetti = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Confetti,
                                                 {.radiusRange = 100, .thickness = 1, .particleDuration = 60000,
                                                  .initAlpha = 1, .endAlpha = 1},
                                                 &physics);
  // The point only gets the call past emit's check for an x; emitConfetti takes no coordinates and
  // picks a place above the top edge.
  for (int i = 0; i < 9; ++i) confetti->emit(&group, x, y);
}

engine::TimerId CelebrationOverlays::play_baloons(engine::Group& group) {
  auto& physics = engine::App::current().service<engine::Physics>();
  // With no gravity a balloon keeps the downward speed emitBalloon gives it. Gravity belongs to
  // the shared world, not to these balloons.
  physics.setGravity(0, 0);
  physics.start();
  auto balloons = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Balloon,
                                                 {.radiusRange = 100, .thickness = 1, .particleDuration = 6000,
                                                  .initAlpha = 1, .endAlpha = 1},
                                                 &physics);
  const double bottom = engine::App::current().config().contentHeight;
  engine::Handle<engine::Group> g(std::static_pointer_cast<engine::Group>(group.shared_from_this()));
  return engine::timers().every(30, 30, [balloons, g, bottom](const engine::TimerTick&) {
    // An x must be passed, even 0, since emit returns at once without one.
    if (auto group = g.lock()) balloons->emit(group.get(), 0, bottom);
  }, group.token());
}

}  // namespace game
