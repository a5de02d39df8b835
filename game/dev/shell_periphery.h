#pragma once
// A developer scene for the pieces of the shell that no child's screen builds, reachable
// only with `--scene Scenes.Dev.shell-periphery`: the more-apps badge and button (home),
// and four buttons that open the sum gate, the product gate, the info panel and the
// more-apps page. The scene removes each of them on its own events, as a real owner
// would. Each time it is shown it counts its visits in the puzzle store. The home button
// and the back key go home.
#include <memory>

#include "engine/display/text.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kShellPeripheryScene = "Scenes.Dev.shell-periphery";

class ShellPeriphery : public GameScene {
 public:
  static constexpr const char* kVisitsKey = "dev-visits";

  void create(engine::SceneEvent& e) override;
  const std::shared_ptr<engine::Text>& storeLine() const { return storeLine_; }

 protected:
  void entering(engine::SceneEvent& e) override;

 private:
  void openSumGate();
  void openProductGate();
  void openInfoPanel();
  void openMoreAppsPage();

  std::shared_ptr<engine::Text> storeLine_;
};

}  // namespace game
