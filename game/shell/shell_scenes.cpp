/*
 * Ties scene names to the classes that build them, puzzle scenes first and the effects scene last,
 * passing over names that are taken.
 */
#include "game/shell/shell_scenes.h"

#include "engine/scene/scene_manager.h"
#include "game/kit/kit2_effects_scene.h"
#include "game/puzzle/puzzle_scenes.h"
#include "game/shell/landing.h"
#include "game/shell/language_page.h"
#include "game/shell/placeholder_games.h"
#include "game/shell/transition_helper.h"

namespace game {
namespace {

// The first registration of a name wins, so the order of calls decides which class a shared name
// gets, and a repeated add changes nothing.
template <class S>
void add(engine::SceneManager& scenes, const char* name) {
  if (!scenes.isRegistered(name)) scenes.registerScene<S>(name);
}

}  // namespace

void registerShellScenes(engine::SceneManager& scenes) {
  registerPuzzleScenes(scenes);  // before the placeholders, which fill only free names
  add<LandingScene>(scenes, "Scenes.landing");
  add<LanguagePage>(scenes, "Scenes.scene-languages");
  add<PassThroughScene>(scenes, kTransitionScene);
  add<AdvertBreakScene>(scenes, kAdvertBreakScene);
  for (const char* name : kPlaceholderGames) add<PlaceholderGameScene>(scenes, name);
  registerKitEffectsScene(scenes);
}

}  // namespace game
