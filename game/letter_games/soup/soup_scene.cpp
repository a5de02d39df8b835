#include "game/letter_games/soup/soup_scene.h"

#include <cmath>

#include "engine/input/events.h"
#include "engine/platform/system_facts.h"
#include "game/kit/widgets/button.h"
#include "game/services/globals.h"

namespace game {

void SoupScene::create(engine::SceneEvent&) {
  auto& g = globals();
  game_ = SoupGame::construct({.owner = token()});
  view().insert(game_);

  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1});
  back->name = "back button";
  BuildSettings shape;
  shape.aspectTenths = int(std::lround(g.aspectRatio * 10));
  const bool iPhone = IsiPhone(g.app.service<engine::SystemFacts>().platformName(), shape);
  back->x = iPhone ? 30 : 10;
  back->y = 10;
  back->addTouchListener(
      [this](engine::TouchEvent& e) {
        // Once: a move under way (or the advert break over it) takes no second press.
        if (e.phase == engine::TouchPhase::Ended) homePressed();
        return false;
      },
      token());
  g.ads->loadInterstitial();
}

// The show's tweens stop as the move out begins; the waits go with them, so that none
// fires during the move (a question opening, the book popping up).
void SoupScene::leaving(engine::SceneEvent&) {
  if (game_) game_->clean();
}

}  // namespace game
