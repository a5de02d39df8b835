#pragma once
// A developer scene for the jigsaw's board, reachable only with
// `--scene Scenes.Dev.jigsaw-board`: picture 01's board built as the play scene builds it,
// at the stored grid, the tray filled and the celebration layer above. Keys: 1 to 4
// rebuild at 3x3, 4x3, 4x4, 5x4; S puts every piece in its place; H blinks a hint; B lets
// the balloons fall; E bursts edge stars. The back key leads home.
//
// The board lives in the jigsaw's folder, which a developer scene may not include: the
// scene list hands it in.
#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kJigsawBoardScene = "Scenes.Dev.jigsaw-board";

struct BoardBench {
  // Builds into the view (emptying it first) over the visible content area.
  std::function<void(engine::Group& view, engine::Rect area)> build;
  std::function<void()> solve, hint, balloons, stars;
};

class JigsawBoardScene : public GameScene {
 public:
  explicit JigsawBoardScene(BoardBench bench) : bench_(std::move(bench)) {}
  void create(engine::SceneEvent& e) override;
  // Rebuilds at the grid labelled `label` ("3x3", ...), as a key does.
  void rebuild(const std::string& label);

 protected:
  void entered(engine::SceneEvent& e) override;

 private:
  BoardBench bench_;
};

}  // namespace game
