// The washing game's stages on the stepped clock, through touches on its tools: a stage
// ends only from a move after its last item, the next tool comes 700 ms after the release
// and exactly once even when the vanishing tool is grabbed again, the sun with no drops
// to dry, the cloud's rain area on screen, and nothing after clean.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "game/kit/sheet_descriptor.h"
#include "game/pony/washing/dress_up.h"
#include "washing_support.h"

namespace {

using game::washing::WashingGame;
using game::washing::ItemKind;
using washingtest::loopsPlaying;
using washingtest::Washing;

TEST(WashingGame, TheStageEndsOnlyFromAMoveAndTheNextToolComes700MsAfterTheRelease) {
  Washing w;
  EXPECT_EQ(w.game->stage(), 1);
  EXPECT_EQ(w.game->tool()->name, "blower");
  w.grab();
  ASSERT_TRUE(w.scrubToEnd());
  EXPECT_EQ(w.game->stage(), 1) << "the tool stays until it is let go";
  w.h().advance(2000);
  EXPECT_EQ(w.game->stage(), 1);
  w.letGo();
  w.h().advance(680);
  EXPECT_EQ(w.game->stage(), 1);
  w.h().advance(40);
  EXPECT_EQ(w.game->stage(), 2);
  EXPECT_EQ(w.game->tool()->name, "sponge");
  EXPECT_EQ(w.game->toolsBuilt(), 2);
  EXPECT_EQ(w.h().find("blower"), nullptr);
}

TEST(WashingGame, TheLastItemTakenByTheTimerEndsNothingUntilTheNextMove) {
  Washing w;
  w.grab();
  // All but the last by hand, then the timer takes it while the tool stands still.
  while (w.game->unicorn()->left(ItemKind::Leaves) > 1) {
    const auto& leaves = w.game->unicorn()->items(ItemKind::Leaves);
    w.moveTo(w.toolFor(washingtest::centreOf(*leaves.front())));
    w.h().advance(520);
  }
  w.moveTo(w.toolFor({-300, -300}));  // over nothing
  w.h().advance(4000);
  ASSERT_EQ(w.game->unicorn()->left(ItemKind::Leaves), 0);
  EXPECT_FALSE(w.game->unicorn()->ended(ItemKind::Leaves));
  w.letGo();
  w.h().advance(2000);
  EXPECT_EQ(w.game->stage(), 1) << "let go without a move: the tool stays";
  w.grab();
  w.moveTo(w.toolFor({-280, -300}));
  EXPECT_TRUE(w.game->unicorn()->ended(ItemKind::Leaves));
  w.letGo();
  w.h().advance(720);
  EXPECT_EQ(w.game->stage(), 2);
}

TEST(WashingGame, GrabbingTheVanishingToolHoldsTheNextStageBackAndItComesOnce) {
  Washing w;
  w.grab();
  ASSERT_TRUE(w.scrubToEnd());
  w.letGo();
  w.h().advance(400);
  w.grab();  // within the 700 ms
  w.h().advance(2000);
  EXPECT_EQ(w.game->stage(), 1);
  EXPECT_EQ(w.game->toolsBuilt(), 1);
  w.moveTo({300, 300});
  w.letGo();
  w.h().advance(720);
  EXPECT_EQ(w.game->stage(), 2);
  w.h().advance(3000);
  EXPECT_EQ(w.game->toolsBuilt(), 2);
}

TEST(WashingGame, TheCloudStartsWithItsRainOnScreenAndTheSunWithNoDropsEndsAtItsFirstMove) {
  Washing w;
  for (int stage = 1; stage <= 2; ++stage) {
    w.grab();
    ASSERT_TRUE(w.scrubToEnd()) << stage;
    w.letGo();
    w.h().advance(720);
  }
  ASSERT_EQ(w.game->stage(), 3);
  w.h().advance(500);
  EXPECT_LE(w.tool().sensor().contentBounds().yMax, 768 + 1e-9);
  w.grab();
  ASSERT_TRUE(w.scrubToEnd(800));
  w.letGo();
  w.h().advance(720);
  ASSERT_EQ(w.game->stage(), 4);
  // Dry every drop the rinse left, without a further check: none is left to dry.
  auto everywhere = engine::RectShape::construct(&w.app.stage(), 512, 384, 1024, 768);
  everywhere->isVisible = false;
  for (int drops = w.game->unicorn()->left(ItemKind::Drops); drops > 0; --drops)
    w.game->unicorn()->check(ItemKind::Drops, *everywhere);
  w.h().advance(500);
  w.grab();
  ASSERT_EQ(w.game->unicorn()->left(ItemKind::Drops), 0);
  EXPECT_FALSE(w.game->unicorn()->ended(ItemKind::Drops));
  w.moveTo({200, 200});
  EXPECT_TRUE(w.game->unicorn()->ended(ItemKind::Drops));
  w.letGo();
}

TEST(WashingGame, CleaningMidDragOrMidFinaleLeavesNothingToComeAndNoLoop) {
  for (const char* when : {"mid-drag", "lead-in", "finale"}) {
    SCOPED_TRACE(when);
    Washing w;
    if (std::string(when) == "mid-drag") {
      w.grab();
      w.moveTo({400, 400});
      w.h().frames(1);
      ASSERT_FALSE(loopsPlaying(*w.app.audio()).empty());
    } else {
      for (int stage = 1; stage <= 4; ++stage) {
        w.grab();
        ASSERT_TRUE(w.scrubToEnd(800)) << stage;
        w.letGo();
        w.h().advance(720);
      }
      ASSERT_EQ(w.game->stage(), 5);
      ASSERT_TRUE(w.game->dressUp());
      w.game->dressUp()->onAccessoriesEnd.emit();
      w.h().advance(std::string(when) == "finale" ? 2500 : 1000);
    }
    const size_t children = w.game->numChildren();
    w.owned->clean();
    EXPECT_TRUE(w.game->cleaned());
    w.h().frames(1);
    EXPECT_TRUE(loopsPlaying(*w.app.audio()).empty());
    w.h().advance(8000);
    EXPECT_EQ(w.ends, 0);
    EXPECT_LE(w.game->numChildren(), children) << "no burst after clean";
    EXPECT_EQ(engine::tweens().countOn(*w.owned), 0u);
  }
}

TEST(WashingGame, TheFinaleEndsTheGameWithThreeStars4500MsAfterItStarts) {
  Washing w;
  for (int stage = 1; stage <= 4; ++stage) {
    w.grab();
    ASSERT_TRUE(w.scrubToEnd(800)) << stage;
    w.letGo();
    w.h().advance(720);
  }
  const int applause = w.app.plays("aplause");
  w.game->dressUp()->onAccessoriesEnd.emit();
  EXPECT_EQ(w.app.plays("aplause"), applause + 1);
  w.h().advance(2000 + 4500 - 20);
  EXPECT_EQ(w.ends, 0);
  w.h().advance(40);
  EXPECT_EQ(w.ends, 1);
  EXPECT_EQ(w.score, 3);
}

}  // namespace

namespace {

// A game built after clean reads its own sheet afresh; the effects sheet stays as it was.
TEST(WashingGame, CleanDropsTheWashingSheetAndKeepsTheEffectsSheet) {
  Washing w;
  const auto washingBefore = game::SheetDescriptor::load("Assets/Tuvenna/Games/Cleaning/Cleaning");
  const auto fxBefore = game::SheetDescriptor::load("Assets/Tuvenna/Games/Fx/FX");
  ASSERT_TRUE(washingBefore && fxBefore);
  washingBefore->injectSpriteData({{.name = "left over", .frames = {1}, .time = 100}});
  EXPECT_TRUE(fxBefore->getSequenceData()) << "the tools wrote their burst into it";
  w.owned->clean();
  auto next = game::washing::WashingGame::construct(1024, 768);
  const auto washingAfter = game::SheetDescriptor::load("Assets/Tuvenna/Games/Cleaning/Cleaning");
  EXPECT_NE(washingAfter, washingBefore);
  EXPECT_FALSE(washingAfter->getSequenceData());
  EXPECT_EQ(game::SheetDescriptor::load("Assets/Tuvenna/Games/Fx/FX"), fxBefore);
  next->clean();
}

}  // namespace
