#pragma once
// A developer scene for the jigsaw's tween chains, reachable only with
// `--scene Scenes.Dev.jigsaw-chains`: picture 01's bus at its natural size, centred on the
// picture's background. The caption at the top names the member the next tap on the bus
// plays; a tap plays it and moves the caption on; Left and Right choose, wrapping. A tap
// off the bus glides it there. The back key leads home.
//
// The chains live in the jigsaw's folder, which a developer scene may not include: the
// scene list hands them in.
#include <functional>
#include <string>
#include <vector>

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kJigsawChainsScene = "Scenes.Dev.jigsaw-chains";

struct ChainPlayer {
  std::vector<std::string> keys;  // in the order the caption walks them
  std::function<void(const std::string& key, const engine::ObjectPtr& object, engine::OwnerToken owner)> play;
  std::function<void(const engine::ObjectPtr& object, double x, double y, engine::OwnerToken owner)> glide;
};

class JigsawChainsScene : public GameScene {
 public:
  explicit JigsawChainsScene(ChainPlayer player) : player_(std::move(player)) {}
  void create(engine::SceneEvent& e) override;

  const std::string& nextKey() const;

 protected:
  void entered(engine::SceneEvent& e) override;

 private:
  void choose(int step);  // -1 or +1, wrapping
  void showCaption();

  ChainPlayer player_;
  size_t next_ = 0;
  std::shared_ptr<engine::Image> bus_;
  std::shared_ptr<engine::Text> caption_, hint_;
};

}  // namespace game
