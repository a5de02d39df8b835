/*
 * Runs the fixed steps around a scene's own hooks: on entry the purge and the back key come before
 * entered(), on exit leaving() comes before the clean-up. The show's token ties handlers, tweens,
 * timers and waits to one visit.
 */
#include "game/services/game_scene.h"

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/scene/scene_manager.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"

namespace game {

void GameScene::show(engine::SceneEvent& e) {
  if (e.stage == engine::SceneStage::Will) {
    entering(e);
    return;
  }
  auto& g = globals();
  g.app.service<engine::SceneManager>().purgeOtherScenes();
  switch (backKey_) {
    case BackKey::Own:
      g.backbutton->reset();
      g.backbutton->push(
          [this] {
            // The handler holds a bare `this`; the token passed with it keeps the stack from
            // calling it after the show has ended.
            if (!moving()) backPressed();
          },
          token());
      break;
    case BackKey::Swallow:
      swallowBackKey();
      break;
    case BackKey::Keep:
      break;
  }
  entered(e);
}

void GameScene::hide(engine::SceneEvent& e) {
  if (e.stage == engine::SceneStage::Did) {
    left(e);
    return;
  }
  // The hook runs first, so a tween or timer it starts under the show's token is cancelled just
  // below.
  leaving(e);
  // Nothing the show started moves or fires while the move out runs.
  engine::tweens().cancelOwnedBy(token());
  engine::timers().cancelOwnedBy(token());
  if (auto& waits = globals().Overlay) waits->cleanOwnedBy(token());
}

void GameScene::backPressed() {
  auto& g = globals();
  g.Director->animateTopTo(g.Director->home);
}

void GameScene::homePressed() { leaveGame(globals().Director->home); }

bool GameScene::moving() const { return globals().app.service<engine::SceneManager>().busy(); }

}  // namespace game
