/*
 * Drives the app through its harness: it opens scenes, presses the back key and taps dialog
 * buttons at the centre of their images. Moves between scenes are waited for, and a missed goal
 * comes back as false.
 */
#include "support/pony_road.h"

#include <gtest/gtest.h>

#include "game/pony/games_hub.h"
#include "game/services/globals.h"
#include "support/resource_mirror.h"

namespace testsupport {

game::PonyShellScene* PonyRoad::shell() {
  // Null when the scene of that name is not a PonyShellScene.
  return dynamic_cast<game::PonyShellScene*>(app.h().scenes().scene(scene));
}

void PonyRoad::launchWithChanged(const std::vector<std::string>& files, const std::optional<std::string>& content) {
  ResourceChanges changes;
  for (const auto& f : files) changes[f] = content;
  app.launch({.resourceDir = mirrorResources(app.dir().path() / "resources", changes)});
}

bool PonyRoad::backKeysHome() {
  app.h().pressKey("back");
  // Time passes here so that the second press meets the dialog the first one opened.
  app.h().advance(600);
  app.h().pressKey("back");
  return app.reach("Scenes.landing", 15000);
}

bool PonyRoad::reachScene(bool viaHub) {
  if (viaHub) {
    app.g().Director->animateBottomTo(game::kGamesHubScene);
    if (!app.reach(game::kGamesHubScene)) return false;
    if (!app.h().tapOn(std::string("card ") + scene)) return false;
  } else {
    app.g().Director->animateBottomTo(scene);
  }
  return app.reach(scene);
}

void pressDialogButton(engine::Harness& harness, const game::GameDialog& d, const std::string& section) {
  for (const auto& b : d.buttons)
    if (b.section == section) {
      const engine::Point c = centreOf(*b.image);
      harness.tap(c.x, c.y);
      return;
    }
  // This failure is not fatal, so the calling test runs on without the tap.
  ADD_FAILURE() << "no button " << section;
}

}  // namespace testsupport
