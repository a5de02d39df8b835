// The skeletal mascot on the stepped clock: fixed 20 ms clip steps, repeat counts, clip
// sounds only while the clock runs, the celebration's slide timings, and the fallbacks
// for a removed character and a rig that will not load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/core/random.h"
#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"
#include "game/kit/characters/mascot_celebration.h"
#include "game/kit/characters/mascot_piece.h"
#include "game/services/sound_controls.h"

namespace {

using game::MascotCelebration;
using game::MascotCharacter;

constexpr double kClipSeconds = 0.5;  // 25 clock steps

// A one-bone rig with every celebration clip, each 0.5 s long with a sound cue at 0.1 s
// and a plain cue at 0.2 s.
engine::Rig testRig() {
  // The smallest rig that can show the timing: one drawn body turned by each clip, and two events
  // of which one carries the sound prefix.
  nlohmann::json skeleton = {
      {"skeleton", {{"name", "WOBNIK"}}},
      {"bones", {{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}, {"y", 40}}}},
      {"slots", {{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}}}},
      {"skins", {{"default", {{"body", {{"body", {{"region", "body"}}}}}}}}},
      {"events", {{"snd_clip", nlohmann::json::object()}, {"blink", nlohmann::json::object()}}},
      {"animations", nlohmann::json::object()}};
  // Collects the piece's clip and those of both celebration kinds, so one rig serves the
  // character, celebration and piece tests.
  std::vector<std::string> names{game::MascotPiece::kClip};
  for (const char* kind : {"puzzle", "waiting"})
    for (auto& clip : game::celebrationClips(kind)) names.push_back(clip.aname);
  for (auto& name : names)
      skeleton["animations"][name] = {
          {"duration", kClipSeconds},
          {"bones", {{"body", {{"rotate", {{{"time", 0}, {"angle", 0}}, {{"time", kClipSeconds}, {"angle", 90}}}}}}}},
          {"events", {{{"time", 0.1}, {"name", "snd_clip"}}, {{"time", 0.2}, {"name", "blink"}}}}};
  std::string error;
  // Built from text in memory with the mascot's own scale and flipped y axis, so no files are
  // needed.
  auto rig = engine::makeRig("page p.png 64 64\nregion body 0 0 32 32\n", skeleton.dump(),
                             {.scale = MascotCharacter::kScale, .flipY = true}, &error);
  EXPECT_TRUE(rig.loaded) << error;
  return rig;
}

// The order of the members matters: the harness provides the audio service, and the fake backend
// is installed in it before the sound controls are built on top.
struct MascotTest : ::testing::Test {
  engine::Harness h{{.outputDir = QUORVEL_TEST_OUTPUT}};
  engine::Audio& audio = h.app().service<engine::Audio>();
  engine::FakeAudioBackend& fake = engine::installFakeAudio(audio);
  game::SoundControls sound{audio};

  // Counts calls that start playback; loading the same file is recorded too, but does not begin
  // with "play ".
  int plays(const std::string& file) const {
    int n = 0;
    for (auto& c : fake.calls) n += c.starts_with("play ") && c.find("/Assets/Character/audio/" + file) != std::string::npos;
    return n;
  }
  // Hands the character the small rig instead of letting it load the shipped one.
  std::shared_ptr<MascotCharacter> character(const std::string& clip) {
    auto c = MascotCharacter::construct(&h.stage(), clip, &sound);
    c->prepareAnimation(testRig());
    return c;
  }
};

TEST_F(MascotTest, ClockStepsZeroFirstThenTwentyMillisecondsPerFrame) {
  auto c = character("hooray");
  c->setAnimation("hooray", 1);
  c->playAnimation();
  h.frames(1);
  // The first frame only sets the starting point of the clock and moves the clip by nothing.
  EXPECT_DOUBLE_EQ(c->lastStepSeconds(), 0);
  std::vector<double> steps;
  for (int i = 0; i < 3; ++i) {
    h.frames(1);
    steps.push_back(c->lastStepSeconds());
  }
  for (double s : steps) EXPECT_NEAR(s, 0.02, 1e-12);
  // Stopping keeps the clock; starting again goes on from it.
  c->stopAnimation();
  h.advance(500);
  // Four frames ran, so the clock stands at 80 ms although the clip moved only 60, its first step
  // being 0. The 500 ms while stopped add nothing.
  EXPECT_DOUBLE_EQ(c->clockMs(), 80);
  c->playAnimation();
  h.frames(1);
  EXPECT_NEAR(c->lastStepSeconds(), 0.02, 1e-12);
  // 60 ms before the stop and 20 after it: the clip goes on where it was, without a second zero
  // step.
  EXPECT_NEAR(c->rig().state->current(1)->trackTime, 0.08, 1e-9);
}

TEST_F(MascotTest, RepeatCountPlaysTheClipThatManyTimesThenEndsOnce) {
  struct Case {
    int count;
    int frames;  // clock steps until the end, the first one of 0
  } cases[] = {{1, 26}, {2, 51}};
  // One zero step and 25 steps for each play: 1 + 25 = 26 for one play, 1 + 50 = 51 for two.
  for (auto& k : cases) {
    auto c = character("jumping 1");
    int ended = 0;
    c->onAnimationEnded.connect(engine::OwnerToken{}, [&] { ++ended; });
    c->setAnimation("jumping 1", k.count);
    c->playAnimation();
    h.frames(k.frames - 1);
    EXPECT_EQ(ended, 0) << k.count;
    h.frames(1);
    EXPECT_EQ(ended, 1) << k.count;
    EXPECT_FALSE(c->isAnimationActive());
    // More than a second beyond the end, to show that the finished clip neither starts again nor
    // reports twice.
    h.frames(60);
    EXPECT_EQ(ended, 1) << k.count;
    // The cue is raised on each pass through the clip, so the file plays as often as the clip
    // does.
    EXPECT_EQ(plays("jumping 1.mp3"), k.count) << k.count;
    // The recorded calls are cleared so that the second case counts its plays from zero.
    fake.calls.clear();
    c->removeSelf();
  }
}

TEST_F(MascotTest, SoundCuesPlayTheClipsFileOnlyWhileTheClockRuns) {
  auto c = character("jumping 1");
  c->setAnimation("jumping 1", 1);
  c->playAnimation();
  h.frames(7);  // clip time 0.12: past the sound cue, before the plain one
  EXPECT_EQ(plays("jumping 1.mp3"), 1);
  EXPECT_EQ(fake.calls.size(), 2u);  // load and play: the plain cue is silent
  // A stopped clock raises nothing; the rig can still be moved on by hand.
  c->stopAnimation();
  c->setAnimation("jumping 1", 1);
  // The accessor is const, hence the cast. One step of 0.3 s crosses both cues at 0.1 and 0.2, yet
  // no sound may follow while the clock is stopped.
  const_cast<engine::Rig&>(c->rig()).step(0.3);
  EXPECT_EQ(plays("jumping 1.mp3"), 1);
}

TEST_F(MascotTest, RemovedCharacterStopsItsClock) {
  auto c = character("hooray");
  c->setAnimation("hooray", 1);
  c->playAnimation();
  // Clip time is now 0.14 s, past the sound cue but well before the end, so a running clock would
  // have 18 more steps to make.
  h.frames(8);
  c->removeSelf();
  // The test's pointer keeps the removed character readable; its clock must stand still for all 40
  // frames.
  double clock = c->clockMs();
  h.frames(40);
  EXPECT_DOUBLE_EQ(c->clockMs(), clock);
  EXPECT_EQ(plays("hooray.mp3"), 1);
}

TEST_F(MascotTest, CelebrationSlidesInPlaysAndEndsOneAndAHalfSecondsAfterTheLastPlay) {
  // A fixed seed makes the choice of clip the same on every run.
  engine::rng().seed(3);
  auto m = MascotCelebration::construct(&h.stage(), "puzzle", &sound, testRig());
  const double bottom = h.app().service<engine::Screen>().visibleContent().height();
  EXPECT_DOUBLE_EQ(m->x, 100);
  // It waits 255 units below the visible bottom edge, and returns to the same place at the end.
  EXPECT_DOUBLE_EQ(m->y, bottom + 255);
  double endedAt = -1, finishedAt = -1;
  int finished = 0;
  m->onAnimationEnded.connect(engine::OwnerToken{}, [&] { endedAt = h.now(); });
  m->onAnimationSeqFinished.connect(engine::OwnerToken{}, [&] {
    finishedAt = h.now();
    ++finished;
  });
  m->startPuzzleAnimation();
  // The slide in takes 750 ms, so the clip is still idle at 740 and runs at 780.
  h.advance(740);
  EXPECT_FALSE(m->isAnimationActive());
  h.advance(40);
  EXPECT_DOUBLE_EQ(m->y, bottom);
  EXPECT_TRUE(m->isAnimationActive());
  h.advance(3000);
  // The start value of -1 would make the difference below meaningless if the clip had not ended.
  ASSERT_GT(endedAt, 0);
  EXPECT_EQ(finished, 1);
  // Both times are taken on frames, so they can differ from the exact 1500 ms by about one frame.
  EXPECT_NEAR(finishedAt - endedAt, 1500, engine::Harness::kFrameMs + 1);
  EXPECT_NEAR(m->y, bottom + 255, 1e-9);
  EXPECT_EQ(plays(m->clip().aname + ".mp3"), m->clip().acount);
}

TEST_F(MascotTest, RigThatFailsToLoadStillSlidesAndFinishes) {
  // The unfinished JSON makes loading fail, which must leave the celebration without a picture but
  // not stuck.
  auto m = MascotCelebration::construct(&h.stage(), "puzzle", &sound, engine::makeRig("page", "{", {}));
  EXPECT_FALSE(m->rig().loaded);
  int finished = 0;
  m->onAnimationSeqFinished.connect(engine::OwnerToken{}, [&] { ++finished; });
  m->startPuzzleAnimation();
  // With no clip to play, the sequence is the slide of 750 ms and the 1500 ms after it, plus a
  // small margin.
  h.advance(750 + 1500 + 100);
  EXPECT_EQ(finished, 1);
}

}  // namespace

namespace {

TEST_F(MascotTest, ShippedRigHasEveryClipWithASoundCue) {
  auto c = MascotCharacter::construct(&h.stage(), "hooray", &sound);
  // Without an argument the character loads its shipped rig; the empty log shows that nothing was
  // missing.
  c->prepareAnimation();
  ASSERT_TRUE(c->rig().loaded);
  EXPECT_EQ(h.log().lines().size(), 0u);
  c->x = 512;
  c->y = 700;
  for (const char* kind : {"puzzle", "waiting"})
    for (auto& clip : game::celebrationClips(kind)) {
      c->setAnimation(clip.aname, 1);
      ASSERT_TRUE(c->rig().state->current(1)) << clip.aname;
      // Earlier clips stay in the recorded calls, so only the increase counts.
      const int before = plays(clip.aname + ".mp3");
      c->playAnimation();
      // Six frames reach clip time 5 · 0.02 = 0.1 s, so each clip's sound cue has to come no later
      // than that.
      h.frames(6);
      EXPECT_EQ(plays(clip.aname + ".mp3"), before + 1) << clip.aname;
      c->stopAnimation();
    }
  c->setAnimation("hooray", 1);
  c->playAnimation();
  h.frames(20);  // arms up, in the air
  EXPECT_GT(c->getAbsHeight(), 200);
  EXPECT_TRUE(h.screenshot("kit2_mascot_hooray"));
}

}  // namespace

namespace {

TEST_F(MascotTest, PieceRunsThreeLoopsFirstThenTwo) {
  auto piece = game::MascotPiece::construct(&h.stage(), "cat", game::pieceRigFolder("cat"), 120, 90);
  piece->x = 300;
  piece->y = 200;
  piece->prepareAnimation(testRig());
  // Laid over the placeholder's top-left corner.
  engine::Rect b = piece->rig().skeleton->group()->contentBounds();
  // A placeholder of 120 by 90 centred on (300, 200) has its corner at 300 - 60 = 240 and 200 - 45
  // = 155.
  EXPECT_NEAR(b.xMin, 240, 1e-6);
  EXPECT_NEAR(b.yMin, 155, 1e-6);
  EXPECT_EQ(piece->getGraphicsProp().animW, int(std::floor(b.width())));
  // Only the first run has a zero step: 3 · 25 + 1 = 76 frames. Later runs go on from the kept
  // clock, so two loops take exactly 50.
  struct Run {
    int loops, frames;  // 25 steps a loop; the first run's first step is 0
  } runs[] = {{3, 76}, {2, 50}, {2, 50}};
  for (auto& run : runs) {
    piece->playAnimation();
    const int frames = run.frames;
    // One frame short of the end the piece must still be moving, which pins the length exactly.
    h.frames(frames - 1);
    EXPECT_TRUE(piece->isAnimationActive()) << run.loops;
    h.frames(1);
    EXPECT_FALSE(piece->isAnimationActive()) << run.loops;
  }
}

TEST_F(MascotTest, PieceWithoutRigFilesStaysAnInertPlaceholder) {
  auto piece = game::MascotPiece::construct(&h.stage(), "nothing", "Assets/none", 50, 50);
  // The folder has no rig, which costs one logged line; after that a request to play is simply
  // ignored.
  piece->prepareAnimation();
  EXPECT_EQ(h.log().lines().size(), 1u);
  piece->playAnimation();
  h.frames(3);
  EXPECT_FALSE(piece->isAnimationActive());
}

}  // namespace
