/*
 * Registers the letter picker, the difficulty scene and the puzzle screen by name. A name already
 * known is skipped, so this can run before or after registerScenes, which lists the same three.
 */
#include "game/puzzle/puzzle_scenes.h"

#include "engine/scene/scene_manager.h"
#include "game/puzzle/difficulty_panel.h"
#include "game/puzzle/letter_picker.h"
#include "game/puzzle/puzzle_screen.h"

namespace game {

void registerPuzzleScenes(engine::SceneManager& scenes) {
  if (!scenes.isRegistered(kPickerScene)) scenes.registerScene<LetterPicker>(kPickerScene);
  if (!scenes.isRegistered(kDifficultyScene)) scenes.registerScene<DifficultyScene>(kDifficultyScene);
  if (!scenes.isRegistered(kPuzzleScene)) scenes.registerScene<PuzzleScreen>(kPuzzleScene);
}

}  // namespace game
