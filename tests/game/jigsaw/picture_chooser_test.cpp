// The picture chooser and the options dialog through real touches: how far a tap may
// slide, the choice's record, the ways home, and each option saved and applied at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/geometry.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/options_dialog.h"
#include "game/jigsaw/picture_chooser.h"
#include "engine/store/preferences.h"
#include "game/services/globals.h"
#include "support/game_app.h"

namespace {

using engine::Point;
using testsupport::GameApp;

struct Chooser : ::testing::Test {
  GameApp app;
  game::Globals& g = app.launch({.fakeAds = true});  // the fake library records analytics

  void open() {
    g.Director->jumpToScene(game::kJigsawMenuScene);
    ASSERT_TRUE(app.reach(game::kJigsawMenuScene));
  }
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
  auto d = options();
  EXPECT_EQ(d->highlighted(), "3x3");
  for (const char* key : game::OptionsDialog::kRows) EXPECT_TRUE(d->ticked(key)) << key;

  ASSERT_TRUE(app.h().tapOn("size 5x4"));
  EXPECT_EQ(d->highlighted(), "5x4");
  EXPECT_EQ(g.selected_size.label, "5x4");
  EXPECT_EQ(g.preference->getValue("selected_size"), engine::JsonValue("5x4"));
  ASSERT_TRUE(app.h().tapOn("row border"));
  EXPECT_FALSE(d->ticked("border"));
  EXPECT_FALSE(g.config.border);
  EXPECT_EQ(g.preference->getValue("border"), engine::JsonValue(false));
  ASSERT_TRUE(app.h().tapOn("row border"));
  EXPECT_TRUE(g.config.border);

  ASSERT_TRUE(app.h().tapOn("options close"));
  EXPECT_FALSE(options());
}

TEST_F(Chooser, AnUnknownStoredSizeLightsNoOption) {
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

}  // namespace
