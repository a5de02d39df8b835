// Celebration overlays on the stepped clock: the smiley show's sounds, end and touch
// lock, the standalone smiley, steam puffs and the veil.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"
#include "game/kit/effects/celebration_overlays.h"
#include "game/kit/effects/smiley.h"
#include "game/services/device.h"
#include "game/services/overlay.h"
#include "game/services/sound_controls.h"

namespace {

using game::CelebrationOverlays;

// The members are built in the order written: the harness first, then the audio with its fake
// backend, then the sounds, and last the effects that use them. Keep that order when adding
// members.
struct OverlaysTest : ::testing::Test {
  engine::Harness h{{.outputDir = QUORVEL_TEST_OUTPUT}};
  engine::Audio& audio = h.app().service<engine::Audio>();
  engine::FakeAudioBackend& fake = engine::installFakeAudio(audio);
  game::SoundControls sound{audio};
  std::vector<double> balloonsAt;
  // Stands in for the balloon release and notes the time of each call, so a test can check when
  // the show ends without any balloons on the stage.
  CelebrationOverlays fx{&sound, [this](engine::Group&) { balloonsAt.push_back(h.now()); }};
  // The caller's layers: stage > scene > layer, with a button filling the screen below.
  std::shared_ptr<engine::Group> scene = engine::Group::construct(&h.stage());
  std::shared_ptr<engine::Group> layer = engine::Group::construct(scene.get());
  int taps = 0;

  void SetUp() override {
    sound.prepare_effect({{"smile", "smile.mp3"}, {"cheer", "cheer.mp3"}});
    // Centred at 512, 384 and 1024 by 768 in size, so it lies under both points that tapsThrough()
    // taps. It claims each tap and counts it.
    auto button = engine::RectShape::construct(layer.get(), 512, 384, 1024, 768);
    button->fill = {0.15f, 0.3f, 0.6f, 1};  // dark, so the added rays show
    button->addTapListener([this](engine::TapEvent&) { return ++taps, true; });
  }
  int plays(const std::string& file) const {
    int n = 0;
    // The slash before the name keeps a longer file name with the same ending from matching, and
    // "loops 0" leaves out looped plays.
    for (auto& c : fake.calls) n += c.starts_with("play ") && c.ends_with("/" + file + " loops 0");
    return n;
  }
  // Whether taps at the screen's middle and at its bottom-left corner get through.
  std::pair<bool, bool> tapsThrough() {
    // The corner is measured from the visible height, so the tap stays just inside the bottom edge
    // on any screen shape.
    const double bottom = h.app().service<engine::Screen>().visibleContent().height();
    int before = taps;
    h.tap(512, 384);
    bool middle = taps > before;
    // Counted afresh, so that a tap that got through in the middle is not taken for one in the
    // corner.
    before = taps;
    h.tap(30, bottom - 40);
    return {middle, taps > before};
  }
};

TEST_F(OverlaysTest, SmileyShowSoundsEndsInBalloonsAndLocksTouchesUntilClean) {
  fx.show_smily(*layer);
  EXPECT_EQ(tapsThrough(), std::make_pair(false, false));
  // Advances to a fixed time on the clock, whatever time the taps before it used. The smile must
  // sound between 735 and 775 ms, and the cheer exactly one second later in the same way.
  h.advance(735 - h.now());
  EXPECT_EQ(plays("smile.mp3"), 0);
  h.advance(40);
  EXPECT_EQ(plays("smile.mp3"), 1);
  h.screenshot("kit2_smiley_show");
  h.advance(1735 - h.now());
  EXPECT_EQ(plays("cheer.mp3"), 0);
  h.advance(40);
  EXPECT_EQ(plays("cheer.mp3"), 1);
  h.advance(3500 - h.now());
  ASSERT_EQ(balloonsAt.size(), 1u);
  EXPECT_NEAR(balloonsAt[0], 2800, 2 * engine::Harness::kFrameMs);
  // Faded to almost nothing, still blocking.
  EXPECT_EQ(tapsThrough(), std::make_pair(false, false));
  fx.clean();
  EXPECT_EQ(tapsThrough(), std::make_pair(true, true));
  fx.clean();  // nothing left: nothing happens
}

TEST_F(OverlaysTest, CleanBeforeTheEndStopsSoundsAndBalloons) {
  fx.clean();  // none shown yet
  fx.show_smily(*layer);
  fx.show_smily(*layer);  // the first stays, clean takes the second only
  h.advance(500);
  fx.clean();
  h.advance(3500);
  // One play of each sound and one balloon call come from the first show, which clean() left
  // running. The second show would have made it two.
  EXPECT_EQ(plays("smile.mp3"), 1);
  EXPECT_EQ(plays("cheer.mp3"), 1);
  EXPECT_EQ(balloonsAt.size(), 1u);
  // The first show's touch lock is still up, since clean() removed just the second one's.
  EXPECT_EQ(tapsThrough(), std::make_pair(false, false));
}

TEST_F(OverlaysTest, WithoutAGrandparentTheCornerBlockerGoesOnTop) {
  // A child of the stage has a parent but no grandparent, so the corner blocker has to fall back
  // to the stage itself.
  auto lone = engine::Group::construct(&h.stage());
  fx.show_smily(*lone);
  auto blocker = fx.cornerBlocker().lock();
  ASSERT_TRUE(blocker);
  EXPECT_EQ(blocker->parent(), &h.stage());
}

TEST_F(OverlaysTest, StandaloneSmileyCompletesOnceAndBlocksUntilRemoved) {
  game::TimedWaits waits(h.app());
  auto smiley = game::Smiley::construct(waits);
  EXPECT_EQ(smiley->parent(), &h.stage());
  std::vector<double> done;
  smiley->onEffectComplete.connect(engine::OwnerToken{}, [&] { done.push_back(h.now()); });
  EXPECT_EQ(tapsThrough(), std::make_pair(false, false));
  h.advance(4000);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_NEAR(done[0], 2800, 2 * engine::Harness::kFrameMs);
  // Fully faded, yet it goes on blocking: the touches come back with removeSelf(), not with the
  // end of the effect.
  EXPECT_DOUBLE_EQ(smiley->alpha(), 0);
  EXPECT_EQ(tapsThrough(), std::make_pair(false, false));
  EXPECT_EQ(plays("smile.mp3") + plays("cheer.mp3"), 0);
  smiley->removeSelf();
  EXPECT_EQ(tapsThrough(), std::make_pair(true, true));
}

TEST_F(OverlaysTest, SteamMakesOneStreamStopsAndLetsPuffsFinish) {
  auto pot = engine::RectShape::construct(layer.get(), 300, 400, 100, 60);
  auto steam = engine::Group::construct(layer.get());
  fx.generateSteam(*steam, *pot);
  fx.generateSteam(*steam, *pot);
  // Just past the tenth tick of 100 ms. Ten puffs mean that the second call added no stream, as
  // two streams would have made twenty.
  h.advance(1005);
  EXPECT_EQ(steam->numChildren(), 10u);
  for (auto& puff : steam->children()) {
    // Half of the pot's width of 100, to either side of its x.
    EXPECT_LE(std::abs(puff->x - 300), 50);
    EXPECT_LE(puff->y, 420);  // made within 20 of the object's y, rising since
    // The lowest y allowed is 400 - 20 - 26 = 354, where the 26 leaves room for the rise.
    EXPECT_GE(puff->y, 400 - 20 - 0.2 * 130);
  }
  fx.stopSteam();
  // Stopping ends the making of puffs, not the puffs: all ten are there after 3 seconds and gone
  // about 2 seconds later.
  h.advance(3000);
  EXPECT_EQ(steam->numChildren(), 10u);
  h.advance(2100);
  EXPECT_EQ(steam->numChildren(), 0u);
  // A removed group ends the stream on its next tick.
  fx.generateSteam(*steam, *pot);
  // Falls between two ticks, so the group is removed while the stream is waiting. The 150 ms that
  // follow take in the next tick.
  h.advance(250);
  steam->removeSelf();
  h.advance(150);
  EXPECT_FALSE(fx.steaming());
}

TEST_F(OverlaysTest, VeilCoversTheScreenAtHalfBlackAndTurnsEffectsOff) {
  game::DeviceFacts device;
  auto veil = fx.get_blurred_image(device);
  EXPECT_FALSE(device.hasEffects);
  EXPECT_EQ(veil->parent(), &h.stage());
  const engine::Rect area = h.visibleArea();
  engine::Rect b = veil->contentBounds();
  EXPECT_DOUBLE_EQ(b.xMin, area.xMin);
  EXPECT_DOUBLE_EQ(b.yMax, area.yMax);
  EXPECT_FLOAT_EQ(veil->fill.a, 0.5f);
}

}  // namespace

namespace {

TEST_F(OverlaysTest, BurstsAndAShowerThatItsTimerEnds) {
  auto sky = engine::Group::construct(&h.stage());
  fx.play_stars(*sky, 300, 300);
  // Looks in while the burst is still being made; by 160 ms all 30 stars are out.
  h.advance(60);
  EXPECT_GT(sky->numChildren(), 0u);
  h.advance(100);
  EXPECT_EQ(sky->numChildren(), 30u);
  auto rain = engine::Group::construct(&h.stage());
  engine::TimerId shower = fx.play_baloons(*rain);
  h.advance(300);
  // The returned id is the way to end a shower early. Afterwards the number of balloons may fall
  // but must not grow.
  engine::timers().cancel(shower);
  const size_t made = rain->numChildren();
  EXPECT_GT(made, 5u);
  EXPECT_LT(made, 15u);
  h.advance(600);
  EXPECT_LE(rain->numChildren(), made);
  EXPECT_EQ(h.log().lines(), std::vector<std::string>{});
}

}  // namespace
