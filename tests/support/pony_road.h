#pragma once
// A pony game in the whole app, as a child reaches it: the games hub, then the game's card
// (or the game straight), and the buttons of its dialogs pressed by taps.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/object.h"
#include "game/kit/dialogs/game_dialog.h"
#include "game/pony/pony_shell.h"
#include "support/game_app.h"

namespace testsupport {

// The middle of what the object covers on the screen, in content units.
inline engine::Point centreOf(const engine::DisplayObject& o) {
  const engine::Rect b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Taps the dialog's button of `section`; a test failure when it has none.
void pressDialogButton(engine::Harness& harness, const game::GameDialog& d, const std::string& section);

struct PonyRoad {
  GameApp app;
  const char* scene;

  explicit PonyRoad(const char* sceneName) : scene(sceneName) {}
  game::PonyShellScene* shell();
  // Launches on a copy of the resources with each of `files` given `content` (none: left out).
  void launchWithChanged(const std::vector<std::string>& files, const std::optional<std::string>& content);
  // Through the hub's card, or straight to the game; whether its scene was reached.
  bool reachScene(bool viaHub = true);
  // The back key twice, the pause dialog between; whether home was reached.
  bool backKeysHome();
  void press(const game::GameDialog& d, const std::string& section) { pressDialogButton(app.h(), d, section); }
};

}  // namespace testsupport
