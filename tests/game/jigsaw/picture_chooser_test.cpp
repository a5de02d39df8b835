// The picture chooser and the options dialog through real touches: how far a tap may
// slide, the choice's record, the ways home, and each option saved and applied at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/geometry.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/options_dialog.h"
#include "game/jigsaw/picture_chooser.h"
#include "game/jigsaw/picture_list.h"
#include "game/kit/screen_area.h"
#include "engine/store/preferences.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"

namespace {

using engine::Point;
using testsupport::GameApp;

// Every TEST_F gets its own Chooser and so its own app. The app must be declared before g, because
// g's initialiser launches it and keeps a reference to its globals.
struct Chooser : ::testing::Test {
  GameApp app;
  game::Globals& g = app.launch({.fakeAds = true});  // the fake library records analytics

  // An ASSERT in this helper returns from the helper alone, so a test goes on to its next line
  // even when the chooser was not reached.
  void open() {
    g.Director->jumpToScene(game::kJigsawMenuScene);
    ASSERT_TRUE(app.reach(game::kJigsawMenuScene));
  }
  // Uses EXPECT because gtest's ASSERT needs a function returning void. A missing name is recorded
  // as a failure and gives a default Point.
  Point centreOf(const std::string& name) {
    auto o = app.h().find(name);
    EXPECT_TRUE(o) << name;
    if (!o) return {};
    const engine::Rect b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  std::shared_ptr<game::OptionsDialog> options() { return app.h().findAs<game::OptionsDialog>("jigsaw options"); }
  void openOptions() {
    ASSERT_TRUE(app.h().tapOn("options button"));
    ASSERT_TRUE(options());
  }
};

TEST_F(Chooser, AThumbnailChoosesOnlyWhenTheFingerSlidUnder20) {
  // The limit is tested from both sides and in both directions: 19 and -19 still choose, while
  // exactly 20 does not. The chooser is opened again on each pass because a choice leaves the test
  // on the play scene.
  for (auto [dx, chooses] : {std::pair{19.0, true}, std::pair{20.0, false}, std::pair{-19.0, true}}) {
    open();
    const Point at = centreOf("thumbnail 1");
    app.h().touchBegan(at.x, at.y);
    app.h().touchMoved(at.x + dx, at.y);
    app.h().touchEnded(at.x + dx, at.y);
    app.h().settle();
    EXPECT_EQ(app.current(), chooses ? game::kJigsawScene : game::kJigsawMenuScene) << dx;
  }
  const auto events = app.events("scene_enter");
  // Two of the three passes chose, so the event must be there twice; a count of 3 would mean that
  // the cancelled slide was recorded too.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Jigsaw 01 Selected"), 2);
}

TEST_F(Chooser, TheBackKeyAndTheHomeButtonLeadHome) {
  open();
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach("Scenes.landing"));
  open();
  ASSERT_TRUE(app.h().tapOn("home button"));
  EXPECT_TRUE(app.reach("Scenes.landing"));
}

TEST_F(Chooser, TheOptionsShowTheDefaultsAndEachTapIsSavedAndAppliedAtOnce) {
  open();
  openOptions();
  // Holding the pointer keeps the dialog object alive after it closes, so the last check looks it
  // up by name again instead of testing d.
  auto d = options();
  EXPECT_EQ(d->highlighted(), "3x3");
  for (const char* key : game::OptionsDialog::kRows) EXPECT_TRUE(d->ticked(key)) << key;

  // One tap has to change three places: the highlight, the live selected size and the stored
  // preference.
  ASSERT_TRUE(app.h().tapOn("size 5x4"));
  EXPECT_EQ(d->highlighted(), "5x4");
  EXPECT_EQ(g.selected_size.label, "5x4");
  EXPECT_EQ(g.preference->getValue("selected_size"), engine::JsonValue("5x4"));
  ASSERT_TRUE(app.h().tapOn("row border"));
  EXPECT_FALSE(d->ticked("border"));
  EXPECT_FALSE(g.config.border);
  EXPECT_EQ(g.preference->getValue("border"), engine::JsonValue(false));
  // A second tap on the same row switches the option back on in the live config.
  ASSERT_TRUE(app.h().tapOn("row border"));
  EXPECT_TRUE(g.config.border);

  ASSERT_TRUE(app.h().tapOn("options close"));
  EXPECT_FALSE(options());
}

TEST_F(Chooser, AnUnknownStoredSizeLightsNoOption) {
  // Changed before the dialog opens, and only in the label, so that no offered size matches it.
  g.selected_size.label = "7x7";
  open();
  openOptions();
  EXPECT_EQ(options()->highlighted(), "");
}

TEST_F(Chooser, TheBackKeyWithTheOptionsOpenIsTheChoosers) {
  open();
  openOptions();
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach("Scenes.landing"));
}

// A theme of three pictures (the one drawn, listed thrice): leaving the play scene on
// picture 3, by the back button or the back key, finds the chooser centred on page 3.
TEST(ChooserPages, LeavingPictureNShowsPageNAtOnce) {
  std::ifstream in(std::string(QUORVEL_RESOURCES_DIR) + "/Assets/Quorvel/config.json");
  std::stringstream text;
  text << in.rdbuf();
  auto config = engine::JsonValue::parse(text.str());
  auto& list = config["themeConf"]["jigsaw"];
  // The steps below rely on a single entry: one picture plus two copies makes the three pages.
  ASSERT_EQ(list.size(), 1u);
  list.push_back(list[0]);
  list.push_back(list[0]);
  const std::function<void(GameApp&)> ways[] = {
      [](GameApp& app) { ASSERT_TRUE(app.h().tapOn("back button")); },
      [](GameApp& app) { app.h().pressKey("back"); },
  };
  for (const auto& leave : ways) {
    GameApp app;
    auto& g = app.launch({.resourceDir = testsupport::mirrorResources(
                              app.dir() / "resources", {{"Assets/Quorvel/config.json", config.dump()}})});
    const auto pictures = game::jigsawPictures();
    ASSERT_EQ(pictures.size(), 3u);
    // The index counts from 1 and the vector from 0, so picture 3 goes with pictures[2]. The jump
    // goes to the pass scene, and the wait is for the play scene it leads to.
    g.Director->jumpToScene(game::kJigsawPassScene,
                            game::SceneParams{.selected_object_index = 3, .selected_object_data = pictures[2]});
    ASSERT_TRUE(app.reach(game::kJigsawScene));
    app.h().advance(500);
    leave(app);
    const double middle = (game::actualContent().xMin + game::actualContent().xMax) / 2;
    // Gathers the pages whose thumbnail centre lies within 1 unit of the middle. Comparing the
    // whole list with {3} also fails if a second page is centred or none is; thumbnails not found
    // are skipped.
    const auto centredPages = [&] {
      std::vector<int> centred;
      for (int page : {1, 2, 3}) {
        auto thumb = app.h().find("thumbnail " + std::to_string(page));
        if (!thumb) continue;
        const engine::Rect b = thumb->contentBounds();
        if (std::abs((b.xMin + b.xMax) / 2 - middle) < 1) centred.push_back(page);
      }
      return centred;
    };
    // From the chooser's first frame on its way in, not after a slide.
    ASSERT_TRUE(app.h().advanceUntil([&] { return app.h().find("thumbnail 3") != nullptr; }));
    EXPECT_EQ(centredPages(), std::vector<int>{3});
    ASSERT_TRUE(app.reach(game::kJigsawMenuScene));
    EXPECT_EQ(centredPages(), std::vector<int>{3});
    // The page was there from the chooser's first frame: a tap chooses picture 3 again.
    ASSERT_TRUE(app.h().tapOn("thumbnail 3"));
    ASSERT_TRUE(app.reach(game::kJigsawScene));
    auto* scene = dynamic_cast<game::JigsawScene*>(app.h().scenes().scene(game::kJigsawScene));
    ASSERT_TRUE(scene);
    // The three entries hold the same picture data, so the index is what shows that the third was
    // chosen.
    EXPECT_EQ(scene->pictureIndex(), 3);
  }
}

}  // namespace
