/*
 * Fills the scene on creation: the background goes in first, then the button that calls
 * homePressed on this scene, then an interstitial is requested.
 */
#include "support/plain_game_scene.h"

#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/home_button.h"
#include "game/services/globals.h"

namespace testsupport {

void PlainGameScene::create(engine::SceneEvent&) {
  view().insert(game::Background::construct());
  game::BackButton::construct(view(), [this] { homePressed(); });
  game::globals().ads->loadInterstitial();
}

void registerPlainGame(engine::SceneManager& scenes) { scenes.registerScene<PlainGameScene>(kPlainGameScene); }

}  // namespace testsupport
