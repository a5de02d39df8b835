// The washing bar: the fill and the icon follow setPC in 100 ms, a setPC cancels the
// icon's running tweens, and the icon pulses once per icon, only at exactly 1.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/washing/progress_bar.h"
#include "game/pony/washing/washing_assets.h"
#include "support/game_app.h"

namespace {

using game::washing::WashingBar;

// Watches the washing bar's fill, icon position and icon scale on a bare harness. The fixture
// inserts a bar with an icon already set; tests then call setPC and let time pass, since the
// results arrive through tweens. A pulse is over again by the time a wait ends, so its peak is
// recorded frame by frame.
struct Bar {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::Owner owner;
  game::KitSheet sheet = game::loadGameSheet(game::washing::kSheet);
  std::shared_ptr<WashingBar> bar = WashingBar::construct(sheet, owner.token());
  double biggest = 0;
  Bar() {
    app.stage().insert(bar);
    bar->setIcon("bar-blow");
  }
  void watch(double ms) {
    // One frame at a time, so the peak of a pulse is seen; a single long advance would show only
    // the scale at its end.
    for (double t = 0; t < ms; t += engine::Harness::kFrameMs) {
      app.h().frames(1);
      biggest = std::max(biggest, bar->icon()->xScale.get());
    }
  }
};

TEST(WashingBar, TheFillAndTheIconFollowTheFraction) {
  Bar b;
  const double full = b.bar->baseWidth();
  EXPECT_EQ(b.bar->container()->width(), 100);
  // Before the first setPC the icon stands half its width inside the fill's end; afterwards its x
  // is the fill's width itself.
  EXPECT_EQ(b.bar->icon()->x, 100 - b.bar->icon()->width() / 2);
  for (double f : {0.5, 0.0, 0.25}) {
    b.bar->setPC(f);
    // The 100 ms tween plus about a frame for it to finish.
    b.app.h().advance(120);
    EXPECT_NEAR(b.bar->container()->width(), full * f, 1e-9) << f;
    EXPECT_NEAR(b.bar->icon()->x, full * f, 1e-9) << f;
  }
}

TEST(WashingBar, TheIconPulsesOncePerIconAndOnlyAtExactlyOne) {
  const struct {
    const char* label;
    std::vector<double> fractions;
    bool pulses;
  } cases[] = {{"almost full", {0.5, 0.999}, false},
               {"full", {0.5, 1}, true},
               {"full twice", {1, 1}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Bar b;
    int pulses = 0;
    for (double f : c.fractions) {
      // Cleared for each fraction, so the second 1 of "full twice" can't be credited with the
      // first one's pulse.
      b.biggest = 0;
      b.bar->setPC(f);
      b.watch(1200);
      pulses += b.biggest > 1.9;
    }
    EXPECT_EQ(pulses, c.pulses ? 1 : 0);
  }
  Bar b;  // a new icon pulses again
  b.bar->setPC(1);
  b.watch(1200);
  b.bar->setIcon("bar-sponge");
  b.biggest = 0;
  b.bar->setPC(1);
  b.watch(1200);
  EXPECT_GT(b.biggest, 1.9);
}

TEST(WashingBar, ASetPCStopsThePulseUnderWay) {
  Bar b;
  b.bar->setPC(1);
  b.watch(400);  // growing
  const double mid = b.bar->icon()->xScale;
  // Makes sure the pulse is really under way, or the equality below would hold for an icon that
  // never grew.
  ASSERT_GT(mid, 1.2);
  b.bar->setPC(0);
  b.watch(1200);
  // The scale stays where the cancel caught it and does not return to 1, while the x tween started
  // by setPC(0) still runs to its end.
  EXPECT_EQ(b.bar->icon()->xScale, mid) << "cancelled where it stood";
  EXPECT_NEAR(b.bar->icon()->x, 0, 1e-9);
}

}  // namespace
