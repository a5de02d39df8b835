#include "game/shell/placeholder_games.h"

#include "engine/core/app.h"
#include "engine/scene/scene_manager.h"
#include "game/shell/backdrop.h"
#include "game/shell/globals.h"
#include "game/shell/home_button.h"
#include "game/shell/transition_helper.h"

namespace game {

void PlaceholderGameScene::create(engine::SceneEvent&) {
  auto& g = globals();
  view().insert(Background::construct());
  BackButton::construct(view(), g.Director->home, SceneParams{.name = "button-home"});
  g.ads->loadInterstitial();
}

void PlaceholderGameScene::show(engine::SceneEvent& e) {
  if (e.stage != engine::SceneStage::Did) return;
  auto& g = globals();
  g.app.service<engine::SceneManager>().purgeOtherScenes();
  g.backbutton->reset();
  g.backbutton->push([&g] { leaveGame(g.Director->home); }, token());
}

}  // namespace game
