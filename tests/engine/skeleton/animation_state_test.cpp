/*
 * Drives the animation state of a small puppet rig with fixed time steps and checks which events
 * and completions it raises, how clips mix and layer, and what clearing a track or naming an
 * unknown clip does. Rigs are built from fixture text; tests that listen connect their handlers
 * before they set a clip. Rig::step then advances time, raises the notices and poses the bones, so
 * results depend on the steps alone and not on a clock. Handlers are tied to an Owner, which
 * decides how long they stay connected.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/skeleton/rig.h"
#include "support/fixture_text.h"

using namespace engine;

namespace {

std::string fixture(const std::string& name) { return testing_support::fixtureText("skeleton/" + name); }

// With a default mix of 0 a newly set clip takes over at once, so tests that are not about mixing
// see its pose alone.
Rig puppet(double defaultMix = 0) {
  return makeRig(fixture("puppet.atlas"), fixture("puppet.json"), {.defaultMix = defaultMix});
}

// Records "event" and "done" notices as one line.
struct Journal {
  Owner owner;
  std::string text;
  // The handlers capture this, so a connected Journal has to stay at the same address. Both kinds
  // of notice go into one text, which makes their order relative to each other checkable.
  void listen(AnimationState& state) {
    state.onEvent.connect(owner, [this](TrackEntry& e, const SkeletonEvent& ev) { text += ev.name + " "; });
    state.onComplete.connect(owner, [this](TrackEntry& e) { text += "done(" + e.name() + ") "; });
  }
};

TEST(SkeletonState, EventsInOrderAndCompletionPerLoop) {
  struct Case {
    const char* label;
    bool loop;
    std::vector<double> steps;
    std::string expected;
  };
  std::vector<double> small(25, 0.1);
  // Both looping cases cover 2.5 seconds and must give the same text: two whole loops and the clap
  // of a third. A long step therefore raises what it passes over, in order, instead of merging or
  // dropping it.
  const Case cases[] = {
      {"looping in small steps", true, small, "snd_clap snd_stomp done(wave) snd_clap snd_stomp done(wave) snd_clap "},
      {"looping in one big step", true, {2.5}, "snd_clap snd_stomp done(wave) snd_clap snd_stomp done(wave) snd_clap "},
      {"once: completes once and then holds", false, small, "snd_clap snd_stomp done(wave) "},
      {"a step ending on an event's time raises it", false, {0.25, 0.5}, "snd_clap snd_stomp "},
  };
  for (auto& c : cases) {
    Rig rig = puppet();
    Journal j;
    j.listen(*rig.state);
    rig.state->setAnimation(0, "wave", c.loop);
    for (double s : c.steps) rig.step(s);
    EXPECT_EQ(j.text, c.expected) << c.label;
  }
}

TEST(SkeletonState, EventsCarryTheirValues) {
  Rig rig = puppet();
  std::vector<int> ints;
  Owner owner;
  rig.state->onEvent.connect(owner, [&](TrackEntry&, const SkeletonEvent& e) { ints.push_back(e.intValue); });
  rig.state->setAnimation(0, "wave", false);
  rig.step(1);
  EXPECT_EQ(ints, (std::vector<int>{0, 3}));  // declared default of snd_stomp
}

TEST(SkeletonState, CompletionHandlerCanReplayTheClip) {
  // A clip played a set number of times by setting it again when it completes.
  Rig rig = puppet();
  Owner owner;
  int plays = 0;
  std::string heard;
  rig.state->onEvent.connect(owner, [&](TrackEntry&, const SkeletonEvent& e) { heard += e.name + " "; });
  rig.state->onComplete.connect(owner, [&](TrackEntry& e) {
    // The first completion makes plays 1 and sets the clip again; the second makes it 2 and stops.
    // The track is changed from inside the state's own notice, so the state must cope with that.
    if (++plays < 2) {
      rig.state->clearTrack(1);
      rig.state->setAnimation(1, "wave", false);
    }
  });
  rig.state->setAnimation(1, "wave", false);
  // 200 steps of 0.02 are 4 seconds, longer than two plays, so a finished clip that completed
  // again would push plays past 2.
  for (int i = 0; i < 200; ++i) rig.step(0.02);
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(heard, "snd_clap snd_stomp snd_clap snd_stomp ");
}

TEST(SkeletonState, ReplacedOrClearedEntriesRaiseNothingMore) {
  Rig rig = puppet();
  Journal j;
  j.listen(*rig.state);
  rig.state->onEvent.connect(j.owner, [&](TrackEntry& e, const SkeletonEvent& ev) {
    if (ev.name == "snd_clap") rig.state->clearTrack(0);
  });
  rig.state->setAnimation(0, "wave", true);
  rig.step(3);  // clap, then the track is gone: no stomp, no completion
  EXPECT_EQ(j.text, "snd_clap ");
  EXPECT_FALSE(rig.state->current(0));
}

TEST(SkeletonState, ListenersEndWithTheirOwner) {
  Rig rig = puppet();
  auto journal = std::make_unique<Journal>();
  journal->listen(*rig.state);
  std::string* text = &journal->text;
  rig.state->setAnimation(0, "wave", true);
  rig.step(0.5);
  EXPECT_EQ(*text, "snd_clap ");
  // The journal itself stays alive, so text can still be read; only the connections end here. The
  // next step passes the stomp and the end of the loop, which would otherwise be added.
  journal->owner.retireOwnership();
  rig.step(1);
  EXPECT_EQ(*text, "snd_clap ");
}

TEST(SkeletonState, MixingBlendsFromTheOldClip) {
  struct Case {
    const char* label;
    double mix, elapsed, armRotation;
  };
  // "rest" holds the arm at its setup 90 degrees, "raise" at 180.
  const Case cases[] = {
      {"no mix: the new pose at once", 0, 0, 180},
      {"halfway through the mix", 0.2, 0.1, 135},
      {"mix over", 0.2, 0.25, 180},
  };
  for (auto& c : cases) {
    Rig rig = puppet(c.mix);
    rig.state->setAnimation(0, "rest", true);
    rig.step(0.1);
    auto entry = rig.state->setAnimation(0, "raise", true);
    // At 0.1 into a mix of 0.2 the weight is one half: 90 + (180 - 90) * 0.5 = 135. A step of 0
    // still applies the pose.
    rig.step(c.elapsed);
    EXPECT_NEAR(rig.skeleton->findBone("arm")->rotation, c.armRotation, 1e-9) << c.label;
    EXPECT_EQ(entry->mixingFrom != nullptr, c.elapsed < c.mix) << c.label;
  }
}

TEST(SkeletonState, PairMixOverridesTheDefault) {
  Rig rig = puppet(0.2);
  rig.state->setMix("rest", "raise", 0.4);
  EXPECT_DOUBLE_EQ(rig.state->mixFor(*rig.data->findAnimation("rest"), *rig.data->findAnimation("raise")), 0.4);
  // A pair mix has a direction: setting rest to raise leaves raise to rest at the default.
  EXPECT_DOUBLE_EQ(rig.state->mixFor(*rig.data->findAnimation("raise"), *rig.data->findAnimation("rest")), 0.2);
}

TEST(SkeletonState, HigherTracksLayerOverLowerOnes) {
  Rig rig = puppet();
  rig.state->setAnimation(0, "wave", false);  // turns the arm, later moves the root
  rig.state->setAnimation(1, "raise", true);  // keys the arm only
  rig.step(0.5);
  EXPECT_NEAR(rig.skeleton->findBone("arm")->rotation, 180, 1e-9);
  rig.state->clearTrack(1);
  // Clearing a track does not itself pose the bones here; a step of 0 does so without moving wave
  // on from 0.5.
  rig.step(0);
  EXPECT_NEAR(rig.skeleton->findBone("arm")->rotation, 90 + 45, 1e-9);  // wave alone, halfway
  rig.step(0.5);
  EXPECT_NEAR(rig.skeleton->findBone("root")->x, 20, 1e-9);
}

TEST(SkeletonState, UnknownAnimationLeavesTheTrack) {
  LogCapture log;
  Rig rig = puppet();
  auto wave = rig.state->setAnimation(0, "wave", true);
  EXPECT_FALSE(rig.state->setAnimation(0, "moonwalk", true));
  EXPECT_EQ(rig.state->current(0), wave);
  EXPECT_TRUE(log.contains("no animation \"moonwalk\""));
}

}  // namespace
