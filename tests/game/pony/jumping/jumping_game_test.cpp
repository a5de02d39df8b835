// The jumping game on the bare harness, through real touches on its buttons: the hops
// and when their landing is judged, the buttons' areas and phases, a fall and its
// rescue, the third fall, the finish and its stars, the bar, and clean in the finale.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "game/pony/jumping/jumping_assets.h"
#include "jumping_support.h"

namespace {

using game::jumping::Jumping;
using jumpingtest::centreOf;
using jumpingtest::Jumps;

// The track is four stones, a gap, four stones, a gap. From field 1 a short hop goes to 2 and a
// long one to 3, and the second hop then reaches 3 or 4, so each landing is on a stone before the
// gap at 5.
TEST(JumpingGame, AHopIsJudgedAtItsTopAndAnotherIsTakenOnlyOnceItIsDown) {
  const struct {
    int hops;
    double topMs;
    int field;
  } cases[] = {{1, 162.5, 2}, {2, 325, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hops);
    Jumps j({4, 4});
    int landings = 0;
    double at = 0;
    // The handler records both the number of landings and the time of the last, so the checks can
    // tell a late landing from a missing one.
    j.game->pony()->onLanded.connect(*j.owned, [&] { ++landings, at = j.h().now(); });
    j.tapButton(c.hops);
    const double start = j.h().now();  // the frame the touch ended in
    EXPECT_EQ(j.game->stage()->currentField(), c.field) << "the index moves at once";
    EXPECT_FALSE(j.game->pony()->canJump());
    j.h().advance(c.topMs - 20);
    EXPECT_EQ(landings, 0);
    j.tapButton(1);  // in the air: nothing
    EXPECT_EQ(j.game->stage()->currentField(), c.field);
    // Together with the earlier wait this passes the top by at least 20 ms, more than one 17 ms
    // frame, so the landing must have been judged.
    j.h().advance(40);
    EXPECT_EQ(landings, 1);
    EXPECT_GE(at - start, c.topMs - 1);
    EXPECT_LE(at - start, c.topMs + 17) << "at the first frame past the top";
    // The pony needs time to come down again after the top; only then does it accept the next hop.
    j.h().advance(c.topMs + 40);
    ASSERT_TRUE(j.game->pony()->canJump());
    j.tapButton(1);  // down, while the track still scrolls
    EXPECT_EQ(j.game->stage()->currentField(), c.field + 1);
  }
}

// The button's area is larger than its image, so a touch beside and above the image still counts.
// A cancelled touch counts like an ended one.
TEST(JumpingGame, AButtonCountsATouchEndingOrCancelledOverItsImageOrAreaWhereverItBegan) {
  enum class Over { Image, AreaAbove, Elsewhere };
  const struct {
    Over over;
    engine::TouchPhase last;
    bool counts;
  } cases[] = {{Over::Image, engine::TouchPhase::Ended, true},
               {Over::AreaAbove, engine::TouchPhase::Ended, true},
               {Over::Image, engine::TouchPhase::Cancelled, true},
               {Over::AreaAbove, engine::TouchPhase::Cancelled, true},
               {Over::Elsewhere, engine::TouchPhase::Ended, false}};
  for (int hops : {1, 2})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(hops) + " " + std::to_string(int(c.over)) + " " + std::to_string(int(c.last)));
      Jumps j({2, 2});
      const auto& b = hops == 1 ? j.game->buttons()->shortHop() : j.game->buttons()->longHop();
      const engine::Rect img = b.image->contentBounds();
      // Above the image and towards the middle of the screen, still inside the area.
      const double towardsMiddle = hops == 1 ? img.xMax + 0.2 * img.width() : img.xMin - 0.2 * img.width();
      const engine::Point at = c.over == Over::Image       ? centreOf(*b.image)
                               : c.over == Over::AreaAbove ? engine::Point{towardsMiddle, img.yMin - 0.5 * img.height()}
                                                           : engine::Point{512, 200};
      // The touch starts away from both buttons and is then moved onto the spot, which must not
      // cause a hop by itself.
      j.h().touchBegan(512, 300);  // begun far off
      j.h().touchMoved(at.x, at.y);
      EXPECT_EQ(j.game->stage()->currentField(), 1) << "only the end counts";
      if (c.last == engine::TouchPhase::Ended)
        j.h().touchEnded(at.x, at.y);
      else
        j.h().touchCancelled(at.x, at.y);
      // The field is read straight after the touch. On this track a long hop heads for the gap at
      // 3, yet the index already says 3 because it moves before the landing is judged.
      EXPECT_EQ(j.game->stage()->currentField(), c.counts ? 1 + hops : 1);
    }
}

TEST(JumpingGame, AFallCostsALifeAndTheBalloonsPutThePonyBackOnTheStoneBeforeTheGap) {
  for (int hops : {1, 2}) {
    SCOPED_TRACE(hops);
    // S S G S ...: a short hop from 2 or a long one from 1 lands in the gap at 3.
    Jumps j({2, 2, 2});
    // The short hop case first steps to stone 2, so that both cases fall into the same gap at 3.
    if (hops == 1) j.hop(1);
    // The pony's place on the screen is the same on every stone while the track scrolls beneath
    // it. So these values also hold after a long hop from 1 has been rescued onto 2.
    const double standX = j.game->pony()->x.get(), standY = j.game->pony()->y.get();
    const int falls = jumpingtest::playsOf(j.app, "fall"), ups = jumpingtest::playsOf(j.app, "up");
    j.tapButton(hops);
    // The tops are at 162.5 and 325 ms, so each wait ends just after the landing is judged and the
    // life is taken.
    j.h().advance(hops == 1 ? 175 : 340);  // past the top
    EXPECT_EQ(jumpingtest::playsOf(j.app, "fall"), falls + 1);
    EXPECT_FALSE(j.game->inputEnabled());
    EXPECT_EQ(j.game->lives()->getLivesCount(), 2);
    EXPECT_FALSE(j.game->lives()->isFull(1));
    EXPECT_TRUE(j.game->lives()->isFull(2));
    j.h().advance(400);
    // The pony has dropped 250 below its standing height, and the balloons now lift it.
    EXPECT_NEAR(j.game->pony()->y.get(), standY + 250, 1);
    EXPECT_TRUE(j.game->pony()->balloons());
    EXPECT_EQ(jumpingtest::playsOf(j.app, "up"), ups + 1);
    EXPECT_EQ(j.game->stage()->currentField(), 3);
    j.tapButton(1);  // dead
    j.h().advance(1000);
    // The step back is always to the stone before the gap, not to where the hop began: the long
    // hop from 1 ends on 2.
    EXPECT_EQ(j.game->stage()->currentField(), 2) << "stepped back onto the stone before the gap";
    EXPECT_TRUE(j.game->stage()->checkField());
    j.h().advance(300);
    EXPECT_FALSE(j.game->inputEnabled()) << "still settling on its stone at 1700 ms";
    j.h().advance(130);
    EXPECT_TRUE(j.game->inputEnabled());
    EXPECT_DOUBLE_EQ(j.game->pony()->x.get(), standX);
    EXPECT_DOUBLE_EQ(j.game->pony()->y.get(), standY);
    EXPECT_FALSE(j.game->pony()->balloons());
    j.h().advance(300);
    // A long hop from 2 clears the gap and lands on 4, which costs no life.
    j.hop(2);
    EXPECT_EQ(j.game->stage()->currentField(), 4);
    EXPECT_EQ(j.game->lives()->getLivesCount(), 2);
  }
}

// Stones and gaps alternate, so a short hop from 1 falls into the gap at 2. The rescue puts the
// pony back on 1, and the same tap serves for all three falls.
TEST(JumpingGame, TheThirdFallEndsAtOnceWithNoStarsAndNothingAfter) {
  Jumps j({1, 1, 1, 1});
  const int applause = j.app.plays("aplause");
  for (int fall = 1; fall <= 3; ++fall) {
    j.tapButton(1);
    j.h().advance(175);
    ASSERT_EQ(j.game->lives()->getLivesCount(), 3 - fall);
    // The first two falls need 2 s for the rescue to finish, or the next tap would be ignored. The
    // last one is not waited out, because its end is timed below.
    if (fall < 3) j.h().advance(2000);
  }
  j.h().advance(380);
  EXPECT_EQ(j.ends, 0) << "not before the drop has ended";
  j.h().advance(40);
  EXPECT_EQ(j.ends, 1);
  EXPECT_EQ(j.stars, 0);
  EXPECT_FALSE(j.game->pony()->isVisible.get());
  EXPECT_FALSE(j.game->pony()->balloons());
  j.h().advance(8000);
  EXPECT_EQ(j.ends, 1);
  EXPECT_EQ(j.app.plays("aplause"), applause);
  j.tapButton(2);
  EXPECT_FALSE(j.game->inputEnabled());
  // After the last fall nobody steps back, so the index stays on the gap at 2.
  EXPECT_EQ(j.game->stage()->currentField(), 2);
  // A fourth life lost changes nothing more.
  j.game->lives()->decrease();
  EXPECT_EQ(j.game->lives()->getLivesCount(), 0);
}

// Stars are the lives left at the finish: falls into the gaps at 2 and 4 leave 3 - 2 = 1.
TEST(JumpingGame, TheFinishGivesAStarPerLifeLeftAfterTheDanceAndTheFireworks) {
  const struct {
    std::vector<int> fallInto;
    int stars;
  } cases[] = {{{}, 3}, {{2}, 2}, {{2, 4}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    Jumps j({1, 1, 1, 2});  // gaps at 2, 4, 6, 9
    const int applause = j.app.plays("aplause"), happy = jumpingtest::playsOf(j.app, "happy");
    ASSERT_TRUE(j.playToFinish(c.fallInto));
    const double landed = j.h().now();
    // Comparing the value with its own minimum against 1 is another way to say that the progress
    // is at most 1.
    EXPECT_DOUBLE_EQ(j.game->lastProgress(), std::min(1.0, j.game->lastProgress()));
    const int field = j.game->stage()->currentField();
    j.tapButton(1);
    j.tapButton(2);
    EXPECT_EQ(j.game->stage()->currentField(), field) << "the finish takes no more hops";
    j.h().advanceUntil([&] { return jumpingtest::playsOf(j.app, "happy") > happy; }, 1500);
    // The happy sound marks the dance, about 1 s after the landing. The margin of 420 ms is wide
    // because the time is taken when playToFinish returns.
    EXPECT_NEAR(j.h().now() - landed, 1000, 420);
    j.h().advance(1100);
    EXPECT_EQ(j.app.plays("aplause"), applause + 1);
    EXPECT_TRUE(j.h().advanceUntil([&] { return j.ends > 0; }, 6000));
    // The fireworks take 4500 ms to report their end, so an end near 6500 ms puts their start
    // about 2 s after the landing.
    EXPECT_NEAR(j.h().now() - landed, 6500, 420);
    EXPECT_EQ(j.stars, c.stars);
  }
}

TEST(JumpingGame, TheBarNeverPassesItsEnd) {
  Jumps j({1});
  auto& bar = *j.game->bar();
  bar.setPC(0);
  EXPECT_DOUBLE_EQ(bar.window()->width(), 0);
  EXPECT_DOUBLE_EQ(bar.marker()->x.get(), 0);
  // A progress above 1 is held at the full width, for the window and the marker alike.
  bar.setPC(3);
  EXPECT_DOUBLE_EQ(bar.window()->width(), bar.baseWidth());
  EXPECT_DOUBLE_EQ(bar.marker()->x.get(), bar.baseWidth());
  // A short track on a wide screen: the stage is narrower than half the screen beyond it.
  auto tiny = Jumping::construct(4000, 768, jumpingtest::track({1}));
  j.app.stage().insert(tiny);
  jumpingtest::Player p{&j.h(), tiny.get()};
  // The long hop passes over the only gap, at 2, so the progress is updated on a stone.
  p.hop(2);
  EXPECT_GE(tiny->lastProgress(), 0);
  EXPECT_LE(tiny->lastProgress(), 1);
  EXPECT_LE(tiny->bar()->window()->width(), tiny->bar()->baseWidth());
  tiny->clean();
}

// The three times fall before the fireworks, soon after their start and late in them, all well
// before the end near 6500 ms. Clean must cancel what is still to come at each of these points.
TEST(JumpingGame, CleanDuringTheFinaleLeavesNoBurstAndNoEnd) {
  for (double cleanAfter : {500.0, 2500.0, 4000.0}) {
    SCOPED_TRACE(cleanAfter);
    Jumps j({1});
    ASSERT_TRUE(j.playToFinish());
    j.h().advance(cleanAfter);
    j.game->clean();
    const size_t tweens = engine::tweens().countTagged(game::jumping::kTag);
    EXPECT_EQ(tweens, 0u);
    const size_t children = j.game->numChildren();
    j.h().advance(8000);
    EXPECT_EQ(j.ends, 0);
    // Children may still disappear after clean, but none may be added.
    EXPECT_LE(j.game->numChildren(), children) << "no burst after clean";
  }
}

}  // namespace
