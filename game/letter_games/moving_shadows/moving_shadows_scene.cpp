/*
 * Fills the scene with the endless game and a back button, then funnels the button and the back
 * key through leaveOnce, whose flag lets a single request past and stops the game before the scene
 * moves.
 */
#include "game/letter_games/moving_shadows/moving_shadows_scene.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/platform/system_facts.h"
#include "game/kit/widgets/button.h"
#include "game/letter_games/moving_shadows/shadows_game.h"
#include "game/services/globals.h"
#include "game/services/settings.h"

namespace game {

void MovingShadowsScene::create(engine::SceneEvent&) {
  auto& g = globals();
  // A departure leaves the flag set, so a fresh create must clear it or both exits stay dead.
  leaving_ = false;
  game_ = MovingShadowsGame::construct(token());
  view().insert(game_);
  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1});
  back->name = "back button";
  // Adding 0.5 before the cut to int rounds the tenths: a ratio of 1.78 gives 18.3, so 18.
  const bool iPhone = IsiPhone(g.app.service<engine::SystemFacts>().platformName(),
                               BuildSettings{.aspectTenths = int(g.aspectRatio * 10 + 0.5), .aspectRatio = g.aspectRatio});
  back->x = iPhone ? 30 : 10;
  back->y = 10;
  back->addTouchListener(
      [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended && leaveOnce()) homePressed();
        return false;
      },
      token());
  g.ads->loadInterstitial();
}

bool MovingShadowsScene::leaveOnce() {
  if (leaving_ || moving()) return false;
  leaving_ = true;
  if (game_) game_->clean();
  return true;
}

void MovingShadowsScene::backPressed() {
  if (leaveOnce()) GameScene::backPressed();
}

void MovingShadowsScene::leaving(engine::SceneEvent&) {
  leaving_ = true;
  if (game_) game_->clean();
}

}  // namespace game
