/*
 * Keeps three effects going over and over: a mascot celebration that restarts itself, an image
 * mesh that is bent and released, and a numbered round that picks one of six sets of particles.
 * create builds the groups and the two effect objects that the loops draw with, so it has to run
 * before entered starts them. leaving stops the sprays and steam and cleans the overlays.
 */
#include "game/dev/effects_showcase.h"

#include "engine/anim/timers.h"
#include "engine/core/app.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/effects/image_mesh.h"
#include "game/kit/characters/mascot_celebration.h"
#include "game/services/globals.h"
#include "game/kit/widgets/home_button.h"

namespace game {

void EffectsShowcase::create(engine::SceneEvent&) {
  SoundControls* sound = globals().sound_controls.get();
  overlays_ = std::make_unique<CelebrationOverlays>(sound);
  effects_ = std::make_unique<FoamSprayEffects>(sound);
  const engine::Rect area = engine::App::current().service<engine::Screen>().visibleContent();
  auto backdrop = engine::RectShape::construct(&view(), area.xMin + area.width() / 2, area.yMin + area.height() / 2,
                                               area.width(), area.height());
  backdrop->fill = {0.12f, 0.22f, 0.42f, 1};
  // The smiley show wants its parent two groups deep.
  stage_ = engine::Group::construct(&view());
  layer_ = engine::Group::construct(stage_.get());
  particles_ = engine::Group::construct(&view());
  BackButton::construct(view(), [this] { homePressed(); });
}

void EffectsShowcase::entered(engine::SceneEvent&) {
  celebrate();
  bend();
  int round = 0;
  // The closure keeps its own copy of round, and mutable lets it count up between ticks, so the
  // first tick passes 0 and the next 1.
  engine::timers().every(1500, 0, [this, round](const engine::TimerTick&) mutable { sprinkle(round++); }, token());
}

void EffectsShowcase::leaving(engine::SceneEvent&) {
  effects_->stopSpray();
  effects_->stopSteam();
  overlays_->stopSteam();
  overlays_->clean();
}

void EffectsShowcase::celebrate() {
  auto mascot = MascotCelebration::construct(layer_.get(), "puzzle", globals().sound_controls.get());
  engine::Handle<MascotCelebration> weak(mascot);
  // The finish of the sequence brings on the smiley show; 4 seconds later the overlays are
  // cleaned, this mascot is removed and a new one starts. The weak handle keeps the mascot's own
  // signal from holding it alive.
  mascot->onAnimationSeqFinished.connect(token(), [this, weak] {
    overlays_->show_smily(*layer_);
    engine::later(4000, [this, weak] {
      overlays_->clean();
      if (auto m = weak.lock()) m->removeSelf();
      celebrate();
    }, token());
  });
  // Started only once the finish handler is connected, so the end of the sequence cannot be
  // missed.
  mascot->startPuzzleAnimation();
}

void EffectsShowcase::bend() {
  auto mesh = ImageMesh::construct(&view(), "Assets/Images/Fx/smiley.png");
  const engine::Rect area = engine::App::current().service<engine::Screen>().visibleContent();
  mesh->x = area.xMax - 260;
  mesh->y = 80;
  mesh->xScale = mesh->yScale = 1.2;
  engine::Handle<ImageMesh> weak(mesh);
  engine::timers().every(1600, 0, [weak](const engine::TimerTick& t) {
    auto m = weak.lock();
    if (!m) return;
    // The 22 numbers are x, y pairs, so point p, counted from 1, has its y at 2 * (p - 1) + 1:
    // points 1, 2 and 3 use indices 1, 3 and 5.
    ShapeMatrix squash(22, 0.0);
    const double s = t.count % 2 ? 1 : -1;
    for (int p : {1, 2, 3}) squash[2 * (p - 1) + 1] = 30 * s;  // the top row pressed down or pulled up
    squash[2 * 5] = 12 * s;                                      // the centre leaning aside
    fromtomatrix(m, squash, {.time = 300, .easing = engine::Easing("outQuad")});
    // The bend takes 300 ms, so a release at 500 ms holds it for about 200 ms and still comes well
    // before the next tick at 1600 ms.
    engine::later(500, [weak] {
      if (auto m2 = weak.lock()) fromtomatrix(m2);
    }, m->token());
  }, token());
}

void EffectsShowcase::sprinkle(int round) {
  const engine::Rect area = engine::App::current().service<engine::Screen>().visibleContent();
  const double cx = area.xMin + area.width() / 2, cy = area.yMin + area.height() / 2;
  auto target = engine::RectShape::construct(particles_.get(), cx + 200, cy + 120, 80, 60);
  target->isVisible = false;  // only its place and size matter
  // Gone after 1400 ms, before the next round at 1500 ms, so the unseen targets do not pile up.
  engine::later(1400, [t = engine::Handle<>(std::static_pointer_cast<engine::DisplayObject>(target))] {
    if (auto o = t.lock()) o->removeSelf();
  }, token());
  switch (round % 6) {
    case 0:
      // This case comes at rounds 0, 6, 12 and so on, where round % 12 is 0 or 6, so the side
      // alternates: L, R, L.
      effects_->mouthPing(*particles_, cx - 300, cy - 150, round % 12 ? "R" : "L");
      effects_->cutEffect(*particles_, cx - 100, cy + 200, cx + 100, cy + 150);
      break;
    case 1:
      effects_->spraySneeze(*particles_, *target);
      effects_->sprayAqua(*particles_, *target);
      break;
    case 2:
      effects_->generateGlitterFoam(*particles_, cx - 250, cy + 100);
      effects_->generateSteam(*particles_, *target);
      overlays_->generateSteam(*particles_, *target);
      break;
    case 3:
      effects_->stopSpray();
      effects_->generateWatterFoam(*particles_, cx + 250, cy - 100);
      break;
    case 4:
      effects_->stopSpray();
      effects_->stopSteam();
      overlays_->stopSteam();
      effects_->generateSpray(*particles_, cx, cy, cx + 150, cy - 150);
      for (int i = 0; i < 4; ++i) {
        effects_->generateFoam(*particles_, *target, i % 2);
        effects_->generateKariesFragments(*particles_, *target, i % 2);
        effects_->generateGlitterFragments(*particles_, *target);
        effects_->generatePowderFragments(*particles_, cx - 200 + 30 * i, cy + 220);
      }
      break;
    default:
      effects_->stopSpray();
      effects_->generateSoapFoam(*particles_, cx + 120 + round % 50, cy + 240);
      break;
  }
}

}  // namespace game
