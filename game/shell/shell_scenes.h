#pragma once
// Registers the shell's scenes under their names: home, language page, the two
// transition scenes and the letter games that are not built yet. Scenes already
// registered (a game that exists) are left as they are.
namespace engine {
class SceneManager;
}

namespace game {

void registerShellScenes(engine::SceneManager& scenes);

}  // namespace game
