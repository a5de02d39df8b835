/*
 * Carries the player from one scene to the next, with or without an advert between. The advert
 * break wipes a cover over the screen, clears the other scenes away, asks for the advert and waits
 * for a system event or the end of the loader's turn. It then jumps to the pass-through scene with
 * the params it was given, and that scene fades to the one they name. Tweens and the system
 * listener carry the scene's token, so they are tied to its life.
 */
#include "game/shell/transition_helper.h"

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/gfx/fill_effect.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"

namespace game {
namespace {

// An event without params gives an empty set, so next_scene has no value and the pass-through
// scene goes home.
SceneParams paramsOf(const engine::SceneEvent& e) {
  const auto* p = e.paramsAs<SceneParams>();
  return p ? *p : SceneParams{};
}

}  // namespace

void PassThroughScene::create(engine::SceneEvent&) { view().insert(Background::construct()); }

void PassThroughScene::entered(engine::SceneEvent& e) {
  SceneParams params = paramsOf(e);
  globals().Director->animateFadeTo(params.next_scene.value_or(Navigator::kHome), params);
}

void AdvertBreakScene::create(engine::SceneEvent&) {
  const engine::Rect screen = actualContent();
  auto cover = engine::RectShape::construct(&view(), 0, 0, screen.width(), screen.height());
  cover->anchorX = cover->anchorY = 0;
  cover->fill = {11 / 255.f, 75 / 255.f, 160 / 255.f, 1};
  cover->effect = std::make_shared<engine::FillEffect>(engine::FillEffect::linearWipe(1, 1, 1, 0));
  cover->isHitTestable = true;
  cover->name = "advert break cover";
  // Touches and taps arrive as separate events, so both need a listener to be swallowed.
  cover->addTouchListener([](engine::TouchEvent&) { return true; });
  cover->addTapListener([](engine::TapEvent&) { return true; });
  // The view holds the cover; this bare pointer only lets entered() animate it.
  cover_ = cover.get();
}

void AdvertBreakScene::entered(engine::SceneEvent& e) {
  params_ = paramsOf(e);
  const engine::Rect screen = actualContent();
  auto loader = engine::Image::construct(&view(), "Assets/Interface/loading.png", 64, 64);
  loader->x = screen.width() / 2;
  loader->y = screen.height() / 2;
  // The loader stays unseen during the wipe, and afterWipe() fades it in.
  loader->setAlpha(0);
  loader->name = "advert break loader";
  loader_ = loader.get();
  engine::tweens().to(*cover_, {.props = {{engine::Prop::Effect0, 1}}, .time = kWipeMs,
                                .onComplete = [this](engine::DisplayObject&) { afterWipe(); }, .owner = token()});
}

void AdvertBreakScene::afterWipe() {
  auto& g = globals();
  // The other scenes go only once the wipe is done, so their removal happens behind the cover.
  g.app.service<engine::SceneManager>().purgeOtherScenes();
  g.ads->showInterstitial();
  systemListener_ = g.app.service<engine::Input>().addSystemListener(
      [this](const engine::SystemEvent&) {
        // The listener and the scene's tweens are both stopped before going on; a second event or
        // the end of the turn would otherwise call goOn() again.
        stopListening();
        engine::tweens().cancelOwnedBy(token());
        goOn();
      },
      token());
  auto& tw = engine::tweens();
  tw.to(*loader_, {.props = {{engine::Prop::Alpha, 1}}, .time = kLoaderFadeMs, .owner = token()});
  // The angle is at least two full turns. Its end also calls goOn(), so the break lasts no longer
  // than the turn when no system event comes.
  double turn = engine::rng().randint(720, 1024);
  tw.to(*loader_, {.props = {{engine::Prop::Rotation, turn}}, .time = kLoaderTurnMs,
                   .onComplete = [this](engine::DisplayObject&) { goOn(); }, .owner = token()});
}

void AdvertBreakScene::goOn() { globals().Director->jumpToScene(kTransitionScene, params_); }

void AdvertBreakScene::stopListening() {
  // Zero means no listener, so leaving() can call this again after a system event has already done
  // so.
  if (!systemListener_) return;
  globals().app.service<engine::Input>().removeListener(systemListener_);
  systemListener_ = 0;
}

void AdvertBreakScene::leaving(engine::SceneEvent&) { stopListening(); }

}  // namespace game
