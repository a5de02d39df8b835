/*
 * Builds a bare game screen: the backdrop first, the home button over it, then the request for an
 * interstitial.
 */
#include "game/shell/placeholder_games.h"

#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/home_button.h"
#include "game/services/globals.h"

namespace game {

void PlaceholderGameScene::create(engine::SceneEvent&) {
  view().insert(Background::construct());
  BackButton::construct(view(), [this] { homePressed(); });
  globals().ads->loadInterstitial();
}

}  // namespace game
