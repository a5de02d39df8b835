#pragma once
// Registers the letter puzzle's scenes: the picker and the puzzle screen.
namespace engine {
class SceneManager;
}

namespace game {

void registerPuzzleScenes(engine::SceneManager& scenes);

}  // namespace game
