// The jigsaw's scenes on a resource tree with a file gone: one console line each, the
// scene still opens, and its ways out still lead where they should.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/options_dialog.h"
#include "game/jigsaw/picture_list.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"

namespace {

using engine::Point;
using testsupport::GameApp;

// The file and its high-resolution twin both gone.
game::Globals& launchWithout(GameApp& app, const std::string& file) {
  const auto dot = file.rfind('.');
  const std::string twin = file.substr(0, dot) + "-hd" + file.substr(dot);
  return app.launch({.resourceDir = testsupport::mirrorResources(app.dir() / "resources",
                                                                 {{file, std::nullopt}, {twin, std::nullopt}})});
}

TEST(JigsawBadInput, AMissingThumbnailOrOptionImageIsOneLineAndTheChooserStillLeadsHome) {
  struct Case {
    const char* file;
    const char* logged;
    bool openOptions;
  } cases[] = {
      {"Assets/Quorvel/Jigsaw/Thumbs/01.jpeg", "Thumbs/01.jpeg", false},
      {"Assets/jigsaw/Settings/Border.png", "Border.png", true},
      {"Assets/jigsaw/Settings/check-on.png", "check-on.png", true},  // one image for four rows
  };
  for (const Case& c : cases) {
    GameApp app;
    auto& g = launchWithout(app, c.file);
    g.Director->jumpToScene(game::kJigsawMenuScene);
    ASSERT_TRUE(app.reach(game::kJigsawMenuScene)) << c.file;
    EXPECT_TRUE(app.h().find("thumbnail 1")) << c.file;
    if (c.openOptions) {
      ASSERT_TRUE(app.h().tapOn("options button")) << c.file;
      ASSERT_TRUE(app.h().findAs<game::OptionsDialog>("jigsaw options")) << c.file;
      ASSERT_TRUE(app.h().tapOn("size 5x4")) << c.file;
      EXPECT_EQ(g.selected_size.label, "5x4") << c.file;
      ASSERT_TRUE(app.h().tapOn("options close")) << c.file;
    }
    EXPECT_EQ(app.logged(c.logged), 1) << c.file;
    app.h().pressKey("back");
    EXPECT_TRUE(app.reach("Scenes.landing")) << c.file;
  }
}

TEST(JigsawBadInput, WithoutACheerListTheCompletionStillApplaudsAndLeadsToTheChooser) {
  GameApp app;
  auto& g = launchWithout(app, "Assets/Quorvel/sounds/Speech/English/cheer/data.plist");
  for (const auto& s : game::possibleSizes())
    if (s.label == "3x3") g.selected_size = s;
  g.Director->jumpToScene(game::kJigsawPassScene);
  ASSERT_TRUE(app.reach(game::kJigsawScene));
  auto* scene = dynamic_cast<game::JigsawScene*>(app.h().scenes().scene(game::kJigsawScene));
  ASSERT_TRUE(scene);
  const int before = app.logged("no cheer list");
  while (!scene->tray()->pieces().empty()) {
    auto piece = scene->tray()->pieces().front();
    const auto& grid = scene->board().grid;
    const Point from = piece->image->localToContent(grid.pw / 2, grid.ph / 2);
    app.h().touchBegan(from.x, from.y);
    // The touch moves by as much as the corner must: from where it is to its place.
    const Point to{from.x + piece->end_x - piece->image->x, from.y + piece->end_y - piece->image->y};
    app.h().touchMoved(to.x, to.y);
    app.h().touchEnded(to.x, to.y);
    app.h().advance(600);
  }
  ASSERT_TRUE(app.h().advanceUntil([&] { return g.Overlay->global_overlays().size() == 1; }, 20000));
  EXPECT_EQ(app.logged("no cheer list") - before, 1);
  EXPECT_EQ(app.plays("aplause"), 1);
  // Once the blocker is over the back key leads to the chooser.
  ASSERT_TRUE(app.h().advanceUntil([&] { return g.Overlay->global_overlays().empty(); }, 12000));
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach(game::kJigsawMenuScene));
}

}  // namespace
