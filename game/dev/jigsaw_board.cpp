/*
 * Hands the bench's callbacks the view and its area, and drives them by key. A grid key stores its
 * size in the shared globals before building again, since build is given no size.
 */
#include "game/dev/jigsaw_board.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"

namespace game {

void JigsawBoardScene::create(engine::SceneEvent&) {
  if (bench_.build) bench_.build(view(), actualContent());
}

void JigsawBoardScene::rebuild(const std::string& label) {
  // An unknown label leaves the stored size as it was.
  for (const GridSize& size : possibleSizes())
    if (size.label == label) globals().selected_size = size;
  if (bench_.build) bench_.build(view(), actualContent());
}

void JigsawBoardScene::entered(engine::SceneEvent&) {
  engine::App::current().service<engine::Input>().addKeyListener(
      [this](engine::KeyEvent& e) {
        if (e.phase != engine::KeyPhase::Down) return false;
        static const char* const grids[] = {"3x3", "4x3", "4x4", "5x4"};
        const std::string& k = e.keyName;
        // Key 1 gives index 0 and key 4 index 3, so the array's order must match the keys.
        if (k.size() == 1 && k[0] >= '1' && k[0] <= '4') rebuild(grids[k[0] - '1']);
        else if (k == "s" && bench_.solve) bench_.solve();
        else if (k == "h" && bench_.hint) bench_.hint();
        else if (k == "b" && bench_.balloons) bench_.balloons();
        else if (k == "e" && bench_.stars) bench_.stars();
        else return false;
        return true;
      },
      token());
}

}  // namespace game
