/*
 * Prepares a layer in a parent group and, on request, showers it with balloons from a repeating
 * timer. A second, single timer raises the end signal later. Both timers belong to the layer's
 * group, and the physics world they use is the app's shared service.
 */
#include "game/jigsaw/celebration_layer.h"

#include "engine/anim/timers.h"
#include "engine/core/app.h"
#include "engine/display/shapes.h"
#include "engine/physics/physics.h"
#include "game/kit/effects/emitters.h"
#include "game/kit/screen_area.h"

namespace game {

std::shared_ptr<CelebrationLayer> CelebrationLayer::construct(engine::Group& parent) {
  auto& physics = engine::App::current().service<engine::Physics>();
  // Gravity is set on the app's one physics service, so it holds for whatever else lives in that
  // world.
  physics.setGravity(0, 0);
  physics.start();
  std::shared_ptr<CelebrationLayer> layer(new CelebrationLayer());
  layer->group_ = engine::Group::construct(&parent);
  layer->group_->name = "celebration";
  const engine::Rect area = actualContent();
  auto bg = engine::RectShape::construct(layer->group_.get(), area.xMin, area.yMin, area.width(), area.height());
  // With both anchors at 0, the position set next is the rectangle's top left corner.
  bg->anchorX = bg->anchorY = 0;
  bg->x = area.xMin, bg->y = area.yMin;
  bg->fill = {0, 0, 0, 1};
  bg->setAlpha(0.001);
  bg->isVisible = false;  // kept for its owner's sake; it never stands in a touch's way
  layer->bg_ = bg;
  return layer;
}

void CelebrationLayer::play_smily() {
  // Raised at each play, since siblings may have been added above the layer after it was made.
  if (auto* parent = group_->parent()) parent->toFront(group_.get());
  play_baloons();
}

void CelebrationLayer::play_baloons() {
  auto& app = engine::App::current();
  auto emitter = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Balloon,
                                                {.radiusRange = 100,
                                                 .thickness = 1,
                                                 .particleDuration = kBalloonLifeMs,
                                                 .particleImageWidth = 85,
                                                 .particleImageHeight = 113},
                                                &app.service<engine::Physics>());
  emitter->setColor(-1);
  // The timer's callback holds the emitter itself but the group only weakly, so it does not keep
  // the group alive.
  engine::Handle<engine::Group> weak(group_);
  const double bottom = actualContent().height();
  engine::timers().every(
      kBalloonGapMs, kBalloons,
      [emitter, weak, bottom](const engine::TimerTick&) {
        if (auto into = weak.lock()) emitter->emit(into.get(), 0, bottom);
      },
      group_->token());
  // Thirty balloons 10 ms apart are out after about 300 ms and live 7000 ms, so 7500 falls after
  // the last one. Each call starts its own timer: playing twice raises the signal twice.
  engine::later(kEndedAfterMs, [this] { onFXEnded.emit(); }, group_->token());
}

}  // namespace game
