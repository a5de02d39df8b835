#pragma once
// The scene navigator: every move between pages and games goes through it, so that it
// can record where the app came from. Moves run 400 ms; the scene manager applies them
// at the frame boundary.
#include <optional>
#include <string>

#include "engine/scene/transition.h"
#include "game/services/scene_params.h"

namespace engine {
class SceneManager;
class NativeDialogs;
}  // namespace engine

namespace game {

class Navigator {
 public:
  static constexpr double kMoveMs = 400;
  static constexpr const char* kHome = "Scenes.landing";

  Navigator(engine::SceneManager& scenes, engine::NativeDialogs& dialogs);

  // Slide down: the new scene comes in from above (opening a page or a game).
  void animateBottomTo(const std::string& scene, std::optional<SceneParams> params = {});
  // Slide up: home and back.
  void animateTopTo(const std::string& scene, std::optional<SceneParams> params = {});
  void animateFadeTo(const std::string& scene, std::optional<SceneParams> params = {});
  void animateLeftTo(const std::string& scene, std::optional<SceneParams> params = {});
  void animateRightTo(const std::string& scene, std::optional<SceneParams> params = {});
  // Over the current scene at once, not modal.
  void showOverlay(const std::string& scene, std::optional<SceneParams> params = {});
  // At once, without an effect; previousScene is kept.
  void jumpToScene(const std::string& scene, std::optional<SceneParams> params = {});

  const std::string home = kHome;
  std::string previousScene = kHome;
  std::string currentScene = kHome;

 private:
  enum class Record { Previous, Keep };
  void move(std::string scene, const std::optional<SceneParams>& params, engine::SceneEffect effect, double time, bool overlay,
            Record record);

  engine::SceneManager& scenes_;
  engine::NativeDialogs& dialogs_;
};

}  // namespace game
