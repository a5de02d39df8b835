// The settings components' developer scene through real touches: the gear opens the
// switch window and a tap on the dark shuts it, the size button fans the grids out and a
// pick relabels it, the back key closes the arc first and then leads home.
#include "game/dev/jigsaw_settings.h"

#include <gtest/gtest.h>

#include "engine/widget/switch.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

engine::Point centreOf(const engine::ObjectPtr& o) {
  const engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

TEST(JigsawSettingsScene, TheGearTheWindowThePickerAndTheBackKey) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}}) {
    SCOPED_TRACE(w);
    GameApp app;
    auto& g = app.launch({.fakeAds = true, .windowWidth = w, .windowHeight = h});
    g.Director->animateBottomTo(game::kJigsawSettingsScene);
    ASSERT_TRUE(app.reach(game::kJigsawSettingsScene));
    const engine::Rect area = app.h().visibleArea();

    auto gear = app.h().find("settings button");
    ASSERT_TRUE(gear);
    engine::Point p = centreOf(gear);
    app.h().tap(p.x, p.y);
    ASSERT_TRUE(app.h().find("settings window"));
    auto hint = app.h().findAs<engine::Switch>("switch hint");
    p = centreOf(hint);
    app.h().tap(p.x, p.y);
    EXPECT_FALSE(g.config.hint);
    app.h().screenshot("jigsaw-settings-window-" + std::to_string(w));
    app.h().tap(area.xMin + 5, area.yMin + 5);
    EXPECT_FALSE(app.h().find("settings window"));

    auto button = app.h().find("size button");
    ASSERT_TRUE(button);
    p = centreOf(button);
    EXPECT_NEAR(p.x, (area.xMin + area.xMax) / 2, 1);
    EXPECT_NEAR(p.y, area.yMax - 70, 1);
    app.h().tap(p.x, p.y);
    app.h().advance(1200);
    app.h().screenshot("jigsaw-settings-arc-" + std::to_string(w));
    auto option = app.h().find("size option 4x4");
    ASSERT_TRUE(option);
    const engine::Point o = centreOf(option);
    app.h().tap(o.x, o.y);
    app.h().advance(1200);
    EXPECT_EQ(g.selected_size.label, "4x4");
    EXPECT_TRUE(app.h().find("size label 4x4"));
    EXPECT_FALSE(app.h().find("size option 4x4"));
    app.h().screenshot("jigsaw-settings-picked-" + std::to_string(w));

    app.h().tap(p.x, p.y);
    app.h().advance(400);
    app.h().pressKey("back");  // closes the arc, not the scene
    app.h().advance(1000);
    EXPECT_EQ(app.current(), game::kJigsawSettingsScene);
    EXPECT_FALSE(app.h().find("size option 3x3"));
    app.h().pressKey("back");
    EXPECT_TRUE(app.reach("Scenes.landing"));
  }
}

}  // namespace
