#pragma once
// The one list of every scene the game has, by the names the game moves between.
// A new page or game adds one line to scenes.cpp.
#include <span>

namespace engine {
class SceneManager;
}

namespace game {

struct SceneEntry {
  const char* name;
  bool developer;  // reachable only with --scene
};

// Every scene, in the order it is registered.
std::span<const SceneEntry> allScenes();

// Registers every scene of the list with the scene manager.
void registerScenes(engine::SceneManager& scenes);

}  // namespace game
