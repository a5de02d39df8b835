#include "game/services/director.h"

#include "engine/core/log.h"
#include "engine/platform/native_dialogs.h"
#include "engine/scene/scene_manager.h"

namespace game {

using engine::SceneEffect;

Navigator::Navigator(engine::SceneManager& scenes, engine::NativeDialogs& dialogs)
    : scenes_(scenes), dialogs_(dialogs) {}

// The scene is taken by value: callers going back pass `previousScene` itself, which
// this move overwrites.
void Navigator::move(std::string scene, const std::optional<SceneParams>& params, SceneEffect effect, double time,
                     bool overlay, Record record) {
  // An unknown name changes nothing: no record, no overlay taken away.
  if (!scenes_.isRegistered(scene)) {
    engine::logLine("navigator: no scene named \"" + scene + "\"; staying");
    return;
  }
  dialogs_.applyImmersiveMode();
  // The manager's current scene is the one under a shown overlay, which is what a page
  // opened over a game wants to go back to.
  if (record == Record::Previous) previousScene = scenes_.currentSceneName();
  currentScene = scene;
  engine::SceneOptions options{.effect = effect, .time = time};
  if (params) options.params = *params;
  if (overlay)
    scenes_.showOverlay(scene, std::move(options));
  else
    scenes_.gotoScene(scene, std::move(options));
}

void Navigator::animateBottomTo(const std::string& scene, std::optional<SceneParams> params) {
  move(scene, params, SceneEffect::SlideDown, kMoveMs, false, Record::Previous);
}
void Navigator::animateTopTo(const std::string& scene, std::optional<SceneParams> params) {
  move(scene, params, SceneEffect::SlideUp, kMoveMs, false, Record::Previous);
}
void Navigator::animateFadeTo(const std::string& scene, std::optional<SceneParams> params) {
  move(scene, params, SceneEffect::CrossFade, kMoveMs, false, Record::Previous);
}
void Navigator::animateLeftTo(const std::string& scene, std::optional<SceneParams> params) {
  move(scene, params, SceneEffect::SlideLeft, kMoveMs, false, Record::Previous);
}
void Navigator::animateRightTo(const std::string& scene, std::optional<SceneParams> params) {
  move(scene, params, SceneEffect::SlideRight, kMoveMs, false, Record::Previous);
}
void Navigator::showOverlay(const std::string& scene, std::optional<SceneParams> params) {
  move(scene, params, SceneEffect::CrossFade, 0, true, Record::Previous);
}
void Navigator::jumpToScene(const std::string& scene, std::optional<SceneParams> params) {
  move(scene, params, SceneEffect::None, 0, false, Record::Keep);
}

}  // namespace game
