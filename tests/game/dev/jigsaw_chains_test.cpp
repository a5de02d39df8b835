// The chains' developer scene through real touches and keys: a tap on the bus plays the
// captioned member and moves the caption on, every member in turn runs to its end and leaves
// the bus where it stood, Left and Right wrap, a tap off the bus glides it there, and a
// missing picture costs one console line each and no more.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "game/dev/jigsaw_chains.h"
#include "game/jigsaw/animations.h"
#include "game/jigsaw/chain_fields.h"
#include "game/kit/screen_area.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"

namespace {

using testsupport::GameApp;

struct ChainsScene : ::testing::Test {
  GameApp app;

  void open(GameApp::Launch launch = {}) {
    auto& g = app.launch(launch);
    g.Director->animateBottomTo(game::kJigsawChainsScene);
    ASSERT_TRUE(app.reach(game::kJigsawChainsScene));
  }
  std::shared_ptr<engine::Image> bus() { return app.h().findAs<engine::Image>("bus"); }
  std::string caption() { return app.h().findAs<engine::Text>("caption")->text(); }
  // Runs until nothing moves the bus any more.
  bool toRest(double limitMs = 15000) {
    return app.h().advanceUntil([&] { return engine::tweens().countOn(*bus()) == 0; }, limitMs);
  }
};

// Where the bus shows and how: its bounds on screen, turn, scales, corners and effect.
struct Look {
  engine::Rect bounds;
  double rotation, xScale, yScale;
  std::array<double, 8> corners;
  bool effect;
};

Look lookOf(const engine::Image& b) {
  Look l{b.contentBounds(), b.rotation, b.xScale, b.yScale, {}, bool(b.effect)};
  for (int i = 0; i < 8; ++i) l.corners[i] = b.get(engine::Prop(int(engine::Prop::Corner1X) + i));
  return l;
}

TEST_F(ChainsScene, ATapPlaysTheCaptionedMemberAndEachEndsWhereTheBusStood) {
  open();
  ASSERT_TRUE(bus());
  EXPECT_EQ(bus()->width(), 640);  // at its natural size
  EXPECT_EQ(bus()->height(), 400);
  const Look home = lookOf(*bus());
  const auto keys = game::Animations::keys();
  for (std::string_view key : keys) {
    SCOPED_TRACE(std::string(key));
    ASSERT_EQ(caption(), key);
    ASSERT_TRUE(app.h().tapOn("bus"));
    app.h().advance(100);
    EXPECT_TRUE(game::isShaking(*bus()) || engine::tweens().countOn(*bus()) > 0) << "nothing played";
    EXPECT_NE(caption(), key);
    ASSERT_TRUE(toRest());
    EXPECT_FALSE(game::isShaking(*bus()));
    const Look now = lookOf(*bus());
    EXPECT_NEAR(now.bounds.xMin, home.bounds.xMin, 1e-6);
    EXPECT_NEAR(now.bounds.yMin, home.bounds.yMin, 1e-6);
    EXPECT_NEAR(now.bounds.xMax, home.bounds.xMax, 1e-6);
    EXPECT_NEAR(now.bounds.yMax, home.bounds.yMax, 1e-6);
    EXPECT_EQ(now.rotation, 0);
    EXPECT_EQ(now.xScale, 1);
    EXPECT_EQ(now.yScale, 1);
    EXPECT_EQ(now.corners, home.corners);
    EXPECT_FALSE(now.effect);
  }
  EXPECT_EQ(caption(), keys.front());  // round again
  EXPECT_EQ(app.h().log().lines(), std::vector<std::string>{});

  // Left mid-trip: nothing of the bus's chains or fields is left.
  app.h().tapOn("bus");
  app.h().advance(100);
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  app.h().advance(100);
  EXPECT_EQ(game::objectsWithChainFields(), 0u);
}

TEST_F(ChainsScene, LeftAndRightChooseWrappingAndATapOffTheBusGlidesItThere) {
  open();
  const auto keys = game::Animations::keys();
  app.h().pressKey("left");
  EXPECT_EQ(caption(), "ufo2");
  app.h().pressKey("right");
  EXPECT_EQ(caption(), "pop");
  app.h().pressKey("right");
  app.h().pressKey("right");
  EXPECT_EQ(caption(), keys[2]);

  const engine::Rect area = game::actualContent();
  const double tx = area.xMin + 60, ty = area.yMax - 40;  // the road, clear of the bus
  app.h().tap(tx, ty);
  app.h().advance(50);
  EXPECT_FALSE(game::isShaking(*bus()));
  ASSERT_TRUE(toRest());
  const engine::Rect b = bus()->contentBounds();
  EXPECT_NEAR((b.xMin + b.xMax) / 2, tx, 1e-6);
  EXPECT_NEAR((b.yMin + b.yMax) / 2, ty, 1e-6);
  EXPECT_EQ(caption(), keys[2]);  // a glide plays no member

  app.h().pressKey("back");
  EXPECT_TRUE(app.reach("Scenes.landing"));
}

TEST_F(ChainsScene, ShowsRestAndTheBendsAndBlurOfItsTrips) {
  open();
  EXPECT_TRUE(app.h().screenshot("jigsaw1_chains_rest"));
  const struct {
    const char* key;
    double at;
  } shots[] = {{"shake2", 1400}, {"schoolbus2", 2700}, {"ufo2", 1700}};
  for (const auto& s : shots) {
    while (caption() != s.key) app.h().pressKey("right");
    app.h().tapOn("bus");
    app.h().advance(s.at);
    EXPECT_TRUE(app.h().screenshot(std::string("jigsaw1_chains_") + s.key));
    ASSERT_TRUE(toRest());
  }
}

TEST_F(ChainsScene, OpensWithoutItsPictureFilesSayingSoOnceEach) {
  const std::string tree = testsupport::mirrorResources(
      app.dir() / "resources", {{"Assets/Quorvel/Jigsaw/Puzzles/01.png", std::nullopt},
                                       {"Assets/Quorvel/Jigsaw/Puzzles/01-hd.png", std::nullopt},
                                       {"Assets/Quorvel/Jigsaw/Puzzles/01_bg.jpg", std::nullopt},
                                       {"Assets/Quorvel/Jigsaw/Puzzles/01_bg-hd.jpg", std::nullopt},
                                       {"Assets/Quorvel/Jigsaw/Puzzles/01_bg-ipadhd.jpg", std::nullopt}});
  open({.resourceDir = tree});
  EXPECT_EQ(app.logged("01.png"), 1);
  EXPECT_EQ(app.logged("01_bg.jpg"), 1);
  EXPECT_EQ(app.h().log().lines().size(), 2u);
  app.h().tap(512, 400);
  app.h().pressKey("right");
  app.h().advance(3000);
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach("Scenes.landing"));
}

}  // namespace
