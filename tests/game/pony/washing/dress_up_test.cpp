// The dress-up stage through real touches: an accessory snaps mid-drag once its centre is
// within 10 of its silhouette, a miss says "wrong" and flies home leaving the silhouette
// half shown, a cancelled touch goes home silently, and the end 1000 ms after the third.
#include <gtest/gtest.h>

#include <cmath>

#include "game/pony/pony_sheets.h"
#include "game/pony/washing/dress_up.h"
#include "game/pony/washing/washing_assets.h"
#include "support/game_app.h"

namespace {

using game::washing::DressUp;

// Plays the dress-up stage alone on a bare harness, with no shell or scene around it. The fixture
// builds the stage, counts its end signals and waits until the first accessory can be grabbed.
// Tests then pick up the waiting accessory at its centre, drag it and read its placed flag, its
// position and its silhouette's alpha. Members are built in the order they are declared, and that
// order matters: the sheet is loaded once the app exists, and the stage takes both the sheet and
// the owner's token.
struct Stage {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::Owner owner;
  game::KitSheet sheet = game::loadGameSheet(game::washing::kSheet);
  std::shared_ptr<DressUp> s = DressUp::construct(sheet, 1024, 768, 1, owner.token());
  int ends = 0;
  Stage() {
    app.stage().insert(s);
    s->onAccessoriesEnd.connect(owner, [this] { ++ends; });
    app.h().advance(1000);  // the first has grown in
  }
  engine::Harness& h() { return app.h(); }
  // broughtIn() counts from 1, so the newest accessory sits one below it. It must be at least 1
  // here, or the index would wrap to a huge number.
  const DressUp::Accessory& waiting() { return s->accessories()[size_t(s->broughtIn() - 1)]; }
  engine::Point at(const engine::DisplayObject& o) { return {o.x, o.y}; }
};

TEST(DressUp, AnAccessorySnapsMidDragBelowDistanceTen) {
  const struct {
    double off;
    bool snaps;
  } cases[] = {{9.9, true}, {10.0, false}, {15.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.off);
    Stage t;
    // A reference to the element itself, so the flag read after a touch is the current one.
    const auto& a = t.waiting();
    // Both points are copied before the touch, because the drag moves the image.
    const engine::Point home = t.at(*a.image), target = t.at(*a.silhouette);
    t.h().touchBegan(home.x, home.y);
    EXPECT_EQ(a.silhouette->alpha(), 0.5);
    // The grab was at the image's centre, so the finger's offset from the target is also the
    // centre's: 9.9 snaps, while exactly 10 does not.
    t.h().touchMoved(target.x + c.off, target.y);
    // Read while the finger is still down, which shows that the snap comes from the move and not
    // from the release.
    EXPECT_EQ(a.placed, c.snaps);
    if (c.snaps) {
      EXPECT_EQ(t.at(*a.image).x, target.x) << "put exactly on its silhouette";
      EXPECT_EQ(a.silhouette->alpha(), 0);
      t.h().advance(400);
      EXPECT_NEAR(a.image->xScale, 1, 1e-9);
      const int wrongs = t.app.plays("wrong");
      t.h().touchEnded(target.x + 200, target.y);  // the release changes nothing
      EXPECT_EQ(t.app.plays("wrong"), wrongs);
      EXPECT_EQ(t.at(*a.image).x, target.x);
    }
  }
}

TEST(DressUp, AMissSaysWrongAndFliesHomeACancelGoesHomeSilently) {
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "let go");
    Stage t;
    const auto& a = t.waiting();
    const engine::Point home = t.at(*a.image);
    // Taken as a baseline, so that only what the release adds is counted.
    const int wrongs = t.app.plays("wrong");
    t.h().touchBegan(home.x, home.y);
    t.h().touchMoved(600, 200);
    if (cancelled)
      t.h().touchCancelled(600, 200);
    else
      t.h().touchEnded(600, 200);
    EXPECT_EQ(t.app.plays("wrong"), wrongs + (cancelled ? 0 : 1));
    t.h().advance(400);
    EXPECT_NEAR(a.image->x, home.x, 1e-9);
    EXPECT_NEAR(a.image->y, home.y, 1e-9);
    EXPECT_EQ(a.silhouette->alpha(), 0.5) << "half shown until it is placed";
    EXPECT_FALSE(a.placed);
  }
}

TEST(DressUp, OneWaitsAtATimeAndTheEndComes1000MsAfterTheThird) {
  Stage t;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(t.s->broughtIn(), i);
    const auto& a = t.waiting();
    // Accessories after the waiting one must still be hidden: indices 1 and 2 in the first round,
    // index 2 in the second, none in the third.
    for (size_t j = size_t(i); j < 3; ++j) EXPECT_FALSE(t.s->accessories()[j].image->isVisible) << j;
    const engine::Point home = t.at(*a.image), target = t.at(*a.silhouette);
    t.h().touchBegan(home.x, home.y);
    t.h().touchMoved(target.x, target.y);
    ASSERT_TRUE(a.placed);
    t.h().touchEnded(target.x, target.y);
    // No wait follows the third, so the 980 ms below count from its placing.
    if (i < 3) t.h().advance(1500);
  }
  t.h().advance(980);
  EXPECT_EQ(t.ends, 0);
  // 980 + 40 = 1020 ms, so the two checks stand on either side of the 1000 ms mark with about a
  // frame to spare on each.
  t.h().advance(40);
  EXPECT_EQ(t.ends, 1);
  t.h().advance(5000);
  EXPECT_EQ(t.ends, 1);
}

}  // namespace
