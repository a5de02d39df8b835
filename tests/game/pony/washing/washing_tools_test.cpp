// The four washing tools through real touches: the move throttle reports the first move
// at once and reopens on its own timer whatever grabs come meanwhile, each tool's hit
// area where the child expects it, the group's height counting it, and a cancelled touch
// or a removal leaving no loop playing.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/washing/blower.h"
#include "game/pony/washing/rain_cloud.h"
#include "game/pony/washing/sponge.h"
#include "game/pony/washing/sun.h"
#include "game/pony/washing/washing_assets.h"
#include "washing_support.h"

namespace {

using namespace game::washing;
using washingtest::centreOf;
using washingtest::loopsPlaying;

// One tool alone on the stage, with its three signals counted, so the tests below can read how
// often it reported a move, a grab or a release without a washing game around it. Members are
// built in the order written: the app exists before the sheet is loaded and is destroyed after
// everything else. The counters add up over all tools made on one bench, which is why most tests
// take a fresh bench per case.
struct Bench {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::Owner owner;
  game::KitSheet sheet = game::loadGameSheet(kSheet);
  engine::GroupPtr parent = engine::Group::construct();
  int moves = 0, picks = 0, releases = 0;
  Bench() {
    app.stage().insert(parent);
    app.g().sound_controls->prepare_effect(washingEffects());
  }
  // Numbers 1 to 3 pick a tool and any other number gives the sun. The origin is put at 300, 400,
  // which is where the tests press.
  WashingToolPtr make(int which) {
    WashingToolPtr t;
    switch (which) {
      case 1: t = Blower::construct(sheet, 1, owner.token()); break;
      case 2: t = Sponge::construct(sheet, 1, owner.token()); break;
      case 3: t = RainCloud::construct(sheet, 1, owner.token()); break;
      default: t = Sun::construct(sheet, 1, owner.token()); break;
    }
    parent->insert(t);
    t->x = 300, t->y = 400;
    t->onMoved.connect(owner, [this] { ++moves; });
    t->picked.connect(owner, [this] { ++picks; });
    t->released.connect(owner, [this] { ++releases; });
    return t;
  }
};

// Throttle times are in milliseconds. The loop is only a fragment to look for in the playing
// sound's path, not the whole path.
const struct ToolCase {
  int which;
  const char* name;
  double throttle;
  const char* loop;
} kTools[] = {{1, "blower", 500, "wind"}, {2, "sponge", 500, "sponge-loop"}, {3, "cloud", 200, "rain"},
              {4, "sun", 500, "sun"}};

TEST(WashingTools, TheThrottleReportsAtOnceThenReopensOnItsOwnTimer) {
  for (const auto& c : kTools) {
    SCOPED_TRACE(c.name);
    Bench b;
    auto t = b.make(c.which);
    auto& h = b.app.h();
    h.advance(600);  // grown in
    h.touchBegan(300, 400);
    EXPECT_EQ(b.picks, 1);
    h.touchMoved(310, 400);
    EXPECT_EQ(b.moves, 1) << "the first move is reported at once";
    EXPECT_EQ(t->x, 310) << "the tool's origin on the finger";
    h.touchMoved(320, 400);
    EXPECT_EQ(b.moves, 1);
    // Let go and grab again within the throttle time: the grab does not hold it shut.
    h.touchEnded(320, 400);
    EXPECT_EQ(b.releases, 1);
    h.touchBegan(320, 400);
    // With a throttle of 500 the move to 330 comes after 440 ms and is not counted; 60 ms later
    // the move to 340 is. For the cloud's 200 the first wait is 140 ms.
    h.advance(c.throttle - 60);
    h.touchMoved(330, 400);
    EXPECT_EQ(b.moves, 1);
    h.advance(60);
    h.touchMoved(340, 400);
    EXPECT_EQ(b.moves, 2);
    h.touchEnded(340, 400);
  }
}

TEST(WashingTools, HitAreasLieWhereTheToolWorksAndCountInTheGroupsHeight) {
  Bench b;
  b.app.h().advance(10);
  const struct {
    int which;
    double xMin, xMax, yMin, yMax;  // relative to the tool's origin
  } cases[] = {{1, 60, 210, -25, 25}, {2, -25, 15, -20, 20}, {3, -50, 50, 0, 250}};
  for (const auto& c : cases) {
    auto t = b.make(c.which);
    // The bounds share the tool's coordinates, so taking the origin away gives the offsets in the
    // table: the blower at 300, 400 has its sensor from 360 to 510 across and 375 to 425 down.
    const engine::Rect s = t->sensor().contentBounds();
    EXPECT_NEAR(s.xMin - t->x, c.xMin, 1e-9) << c.which;
    EXPECT_NEAR(s.xMax - t->x, c.xMax, 1e-9) << c.which;
    EXPECT_NEAR(s.yMin - t->y, c.yMin, 1e-9) << c.which;
    EXPECT_NEAR(s.yMax - t->y, c.yMax, 1e-9) << c.which;
    EXPECT_FALSE(t->sensor().isVisible);
    t->removeSelf();
  }
  auto cloud = b.make(3);
  EXPECT_NEAR(cloud->contentBounds().yMax - cloud->y, 250, 1e-9) << "its rain area is part of it";
  auto sun = b.make(4);
  EXPECT_EQ(sun->sensorObject()->name, "sun") << "the sun's disc itself";
}

TEST(WashingTools, GrabbingTheSunWhileItGrowsLeavesItAtTheSizeReached) {
  Bench b;
  auto sun = b.make(4);
  sun->explodeIn();
  b.app.h().advance(380);  // inExpo: most of the growth comes at the end
  const double reached = sun->xScale;
  // Without this the test would prove nothing: a sun already full grown has no growth left for the
  // grab to stop.
  ASSERT_LT(reached, 1);
  b.app.h().touchBegan(300, 400);
  // Long enough for a growth still running to change the scale, so the exact comparison shows that
  // the grab ended it.
  b.app.h().advance(1000);
  EXPECT_EQ(sun->xScale, reached);
  EXPECT_EQ(b.app.h().find("burst"), nullptr) << "its appear burst does not play";
  b.app.h().touchEnded(300, 400);
}

TEST(WashingTools, ACancelledTouchIsAReleaseAndARemovalStopsTheLoop) {
  for (const auto& c : kTools) {
    SCOPED_TRACE(c.name);
    for (bool cancel : {true, false}) {
      Bench b;
      auto t = b.make(c.which);
      auto& h = b.app.h();
      h.advance(600);
      h.touchBegan(300, 400);
      h.frames(1);
      // Must be fatal, since the next line takes the front of the list, which is undefined when
      // the list is empty.
      ASSERT_EQ(loopsPlaying(*b.app.audio()).size(), 1u);
      EXPECT_NE(loopsPlaying(*b.app.audio()).front().find(c.loop), std::string::npos);
      if (cancel) {
        h.touchCancelled(300, 400);
        EXPECT_EQ(b.releases, 1);
        EXPECT_FALSE(t->held());
      } else {
        // The tool goes while the finger is still down, so no touch end comes to stop the loop.
        t->removeSelf();
      }
      h.frames(1);
      EXPECT_TRUE(loopsPlaying(*b.app.audio()).empty());
    }
  }
}

}  // namespace
