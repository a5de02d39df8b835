#pragma once
// A developer scene for the jigsaw's settings components, reachable only with
// `--scene Scenes.Dev.jigsaw-settings`: the backdrop, the corner settings button that
// opens the switch window, and the size picker centred on (W/2, H - 70), as a jigsaw
// screen would show them. The back key leads home.
//
// The components live in the jigsaw's folder, which a developer scene may not include:
// the scene list hands in what builds them.
#include <functional>

#include "engine/core/geometry.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kJigsawSettingsScene = "Scenes.Dev.jigsaw-settings";

struct SettingsBench {
  // Builds the components into the view over the visible content area.
  std::function<void(engine::Group& view, engine::Rect area)> build;
};

class JigsawSettingsScene : public GameScene {
 public:
  explicit JigsawSettingsScene(SettingsBench bench) : bench_(std::move(bench)) {}
  void create(engine::SceneEvent& e) override;

 private:
  SettingsBench bench_;
};

}  // namespace game
