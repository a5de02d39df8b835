/*
 * Chooses the way out of a game or back into a scene: an advert overlay when one can be shown,
 * else a plain move. Both ways do nothing while the scene manager is busy.
 */
#include "game/services/leave_game.h"

#include "engine/core/app.h"
#include "engine/scene/scene_manager.h"
#include "game/services/globals.h"

namespace game {
namespace {

bool advertBreakReady(Globals& g) { return g.ads->hasInterstitial() && g.ads->canShowInterstitial(); }

bool moving(Globals& g) { return g.app.service<engine::SceneManager>().busy(); }

}  // namespace

void swallowBackKey() { globals().backbutton->push(swallowBackKey); }

void leaveGame(const std::string& destination, SceneParams params) {
  auto& g = globals();
  // A press while the scene is already on its way out (its home button) adds nothing.
  if (moving(g)) return;
  if (advertBreakReady(g)) {
    // Only the overlay needs the destination in the parameters; the direct move below is given it
    // as its target.
    params.next_scene = destination;
    g.Director->showOverlay(kAdvertBreakScene, params);
  } else {
    g.Director->animateTopTo(destination, params);
  }
}

void reenterThrough(const std::string& destination, SceneParams params) {
  auto& g = globals();
  if (moving(g)) return;
  // Set before the choice, since either route passes through a scene in between. `params` is a
  // copy, so the caller's stays unchanged.
  params.next_scene = destination;
  if (advertBreakReady(g))
    g.Director->showOverlay(kAdvertBreakScene, params);
  else
    g.Director->animateFadeTo(kTransitionScene, params);
}

}  // namespace game
