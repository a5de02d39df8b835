/*
 * Plays sounds through the audio service into a fake mixer and checks channel choice, endings,
 * loading and volume. Sounds and streams are loaded by path and played on numbered channels, the
 * fake records the calls it gets, and finish() on it stands for a sound reaching its end. The
 * service notices that end, runs completion callbacks and moves fades inside a frame, so tests
 * step the app before they look.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// Built in the order written: audio comes out of app, and the fake is installed into audio before
// a test can load or play.
struct AudioScene {
  App app{{.steppedClock = true}};
  Audio& audio = app.service<Audio>();
  FakeAudioBackend& mixer = installFakeAudio(audio);
  void frame(double ms = 16) { app.step(ms); }
};

TEST(AudioChannels, PlaysTakeTheLowestFreeChannelAboveTheReservedOnes) {
  AudioScene s;
  auto pop = s.audio.loadSound("pop.mp3");
  EXPECT_EQ(s.audio.play(pop), 1);
  EXPECT_EQ(s.audio.play(pop), 2);
  s.audio.reserveChannels(7);
  // Channels 1 to 7 are now held back from automatic choice, so 8 is the first. Naming one, as
  // with 3 below, still works.
  EXPECT_EQ(s.audio.play(pop), 8);
  EXPECT_EQ(s.audio.play(pop, {.channel = 3}), 3);  // asked for by number
  s.mixer.finish(2);
  EXPECT_TRUE(s.audio.isPlaying(2));  // heard on the next frame
  s.frame();
  EXPECT_FALSE(s.audio.isPlaying(2));
  s.audio.reserveChannels(0);
  EXPECT_EQ(s.audio.freeChannel(), 2);
  // Channels 1, 3 and 8 are taken, leaving 29, so the last three of these plays find none and are
  // refused.
  for (int i = 0; i < 32; ++i) s.audio.play(pop);
  EXPECT_EQ(s.audio.freeChannel(), Audio::kNoChannel);
  EXPECT_EQ(s.audio.play(pop), Audio::kNoChannel);
  EXPECT_EQ(s.mixer.channel(32).path, "pop.mp3");
}

TEST(AudioChannels, CompletionRunsInTheNextFrameAndSaysHowTheSoundEnded) {
  AudioScene s;
  auto cheer = s.audio.loadSound("cheer.mp3");
  std::vector<std::pair<int, bool>> ended;
  auto record = [&](const SoundEnded& e) { ended.push_back({e.channel, e.completed}); };
  s.audio.play(cheer, {.channel = 7, .onComplete = record});
  s.audio.play(cheer, {.channel = 8, .onComplete = record});
  s.audio.play(cheer, {.channel = 9, .onComplete = record});
  s.mixer.finish(7);
  s.audio.stop(8);
  s.audio.play(cheer, {.channel = 9});  // cuts the sound there
  EXPECT_TRUE(ended.empty());  // never from inside the mixer or the call
  s.frame();
  // Stopping 8 and cutting 9 queue their endings during the call. The finished 7 is noticed only
  // in the frame, so it comes last although it ended first.
  EXPECT_EQ(ended, (std::vector<std::pair<int, bool>>{{8, false}, {9, false}, {7, true}}));
  s.frame();
  EXPECT_EQ(ended.size(), 3u);
}

TEST(AudioChannels, CallbacksDieWithTheirOwnerAndMayChainTheNextSound) {
  AudioScene s;
  auto first = s.audio.loadSound("cheer.mp3"), second = s.audio.loadSound("aplause.mp3");
  int dead = 0;
  {
    Owner scene;
    // The owner dies at the end of this block while the sound plays on, so the finish below has no
    // callback left to run.
    s.audio.play(first, {.channel = 2, .onComplete = [&](const SoundEnded&) { ++dead; }, .owner = scene.token()});
  }
  s.mixer.finish(2);
  bool chainEnded = false;
  s.audio.play(first, {.channel = 7, .onComplete = [&](const SoundEnded& e) {
                         EXPECT_EQ(e.sound, first);
                         // Plays on the channel that has just ended, so that channel must already
                         // be free when its callback runs.
                         s.audio.play(second, {.channel = 7, .onComplete = [&](const SoundEnded&) { chainEnded = true; }});
                       }});
  s.mixer.finish(7);
  s.frame();
  EXPECT_EQ(dead, 0);
  EXPECT_EQ(s.mixer.channel(7).path, "aplause.mp3");
  s.mixer.finish(7);
  s.frame();
  EXPECT_TRUE(chainEnded);
}

TEST(AudioChannels, LoopsStreamsPauseAndStop) {
  AudioScene s;
  auto rain = s.audio.loadSound("rain.mp3");
  auto music = s.audio.loadStream("music.mp3"), other = s.audio.loadStream("other.mp3");
  EXPECT_EQ(s.audio.play(rain, {.channel = 3, .loops = -1}), 3);
  EXPECT_EQ(s.audio.play(music, {.channel = 1, .loops = -1}), 1);
  EXPECT_EQ(s.mixer.channel(3).loops, -1);
  EXPECT_TRUE(s.mixer.channel(1).stream);
  // One stream voice: a second stream elsewhere cuts the first.
  EXPECT_EQ(s.audio.play(other, {.channel = 5}), 5);
  EXPECT_FALSE(s.audio.isPlaying(1));
  s.audio.pause(5);
  s.audio.pause(5);
  EXPECT_TRUE(s.audio.isPaused(5));
  // A paused channel is still taken and must not be given to another sound.
  EXPECT_NE(s.audio.freeChannel(), 5);
  s.audio.resume(5);
  s.audio.pauseAll();
  EXPECT_TRUE(s.mixer.channel(3).paused);
  s.audio.resumeAll();
  s.audio.stopAll();
  EXPECT_FALSE(s.audio.isPlaying(3));
  EXPECT_FALSE(s.audio.isPlaying(5));
  // Streams load when asked for, the rain sound only at its first play, hence its load comes
  // third. The second pause of 5 adds no call, and pauseAll, resumeAll and stopAll go through the
  // channels in rising order.
  const std::vector<std::string> expected = {
      "load music.mp3", "load other.mp3", "load rain.mp3", "play 3 rain.mp3 loops -1", "play 1 music.mp3 loops -1",
      "stop 1", "play 5 other.mp3 loops 0", "pause 5", "resume 5", "pause 3", "pause 5", "resume 3", "resume 5",
      "stop 3", "stop 5"};
  EXPECT_EQ(s.mixer.calls, expected);
}

TEST(AudioChannels, EachPathLoadsOnceAndMissingFilesPlayNothing) {
  AudioScene s;
  s.mixer.missing.insert("gone.mp3");
  LogCapture log;
  auto a = s.audio.loadSound("pop.mp3");
  EXPECT_EQ(s.audio.loadSound("pop.mp3"), a);
  auto gone = s.audio.loadSound("gone.mp3");
  s.audio.loadSound("gone.mp3");
  // The second request for the missing path stays quiet: one warning per path.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("gone.mp3"));
  EXPECT_FALSE(gone->loaded());
  EXPECT_EQ(s.audio.play(gone), Audio::kNoChannel);
  EXPECT_EQ(s.audio.play(nullptr), Audio::kNoChannel);

  bool stopped = false;
  s.audio.play(a, {.channel = 4, .onComplete = [&](const SoundEnded& e) { stopped = !e.completed; }});
  EXPECT_EQ(std::count(s.mixer.calls.begin(), s.mixer.calls.end(), "load pop.mp3"), 1);
  // Stops the channel playing it. The ending is queued as not completed and reaches the callback
  // in the next frame, even though the sound itself is unloaded.
  s.audio.release(a);
  EXPECT_FALSE(s.audio.isPlaying(4));
  EXPECT_FALSE(a->loaded());
  EXPECT_EQ(s.audio.play(a), Audio::kNoChannel);
  EXPECT_NE(s.audio.loadSound("pop.mp3"), a);  // loads anew
  s.frame();
  EXPECT_TRUE(stopped);
  // Playing a missing, null or released sound returns kNoChannel without adding a line.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(AudioChannels, SoundsDecodeWhenFirstPlayedAndLongOnesLetGoOfTheirSamplesAfterEachPlay) {
  AudioScene s;
  s.mixer.longSounds.insert("speech.mp3");
  auto pop = s.audio.loadSound("pop.mp3"), speech = s.audio.loadSound("speech.mp3");
  EXPECT_TRUE(s.mixer.calls.empty());  // nothing decoded yet
  EXPECT_TRUE(speech->loaded());
  EXPECT_FALSE(speech->decoded());
  // Counts decodes by path, as the mixer gets a load call each time samples are made.
  auto loads = [&](const std::string& path) { return std::count(s.mixer.calls.begin(), s.mixer.calls.end(), "load " + path); };

  // A short sound stays decoded from play to play.
  for (int i = 0; i < 2; ++i) {
    s.audio.play(pop, {.channel = 8});
    s.mixer.finish(8);
    s.frame();
  }
  EXPECT_TRUE(pop->decoded());
  EXPECT_EQ(loads("pop.mp3"), 1);

  // A long one lets go when the last channel playing it ends, and decodes anew.
  s.audio.play(speech, {.channel = 9});
  s.audio.play(speech, {.channel = 10});
  s.mixer.finish(9);
  s.frame();
  EXPECT_TRUE(speech->decoded());  // still playing on 10
  s.mixer.finish(10);
  s.frame();
  EXPECT_FALSE(speech->decoded());
  EXPECT_EQ(std::count(s.mixer.calls.begin(), s.mixer.calls.end(), "release speech.mp3"), 1);
  EXPECT_EQ(s.audio.play(speech, {.channel = 9}), 9);
  EXPECT_EQ(loads("speech.mp3"), 2);
  // Played again on its own channel, it cuts itself and plays on.
  EXPECT_EQ(s.audio.play(speech, {.channel = 9}), 9);
  EXPECT_EQ(s.mixer.channel(9).path, "speech.mp3");
}

TEST(AudioChannels, ChannelNumbersOutsideOneToThirtyTwoAreRefused) {
  AudioScene s;
  auto pop = s.audio.loadSound("pop.mp3");
  LogCapture log;
  // The refused numbers sit just outside the range on both sides, 33 and 0, with -1 below. Each
  // logs one line and changes nothing.
  EXPECT_EQ(s.audio.play(pop, {.channel = 33}), Audio::kNoChannel);
  s.audio.setVolume(-1, 0.5);
  s.audio.stop(0);
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("no channel 33"));
}

TEST(AudioVolume, ChannelVolumeStaysFromPlayToPlayUnderTheMaster) {
  AudioScene s;
  auto pop = s.audio.loadSound("pop.mp3");
  s.audio.setVolume(8, 0.9);
  s.audio.play(pop, {.channel = 8});
  EXPECT_DOUBLE_EQ(s.mixer.channel(8).volume, 0.9);
  s.audio.setMasterVolume(0.5);
  // The mixer gets channel volume times master, 0.9 * 0.5, and a change of master reaches a sound
  // already playing.
  EXPECT_DOUBLE_EQ(s.mixer.channel(8).volume, 0.45);
  s.mixer.finish(8);
  s.frame();
  s.audio.play(pop, {.channel = 8});
  EXPECT_DOUBLE_EQ(s.mixer.channel(8).volume, 0.45);
  // Volumes above 1 are cut to 1.
  s.audio.setVolume(8, 2);
  EXPECT_DOUBLE_EQ(s.audio.volume(8), 1);
}

TEST(AudioVolume, FadesFollowTheFrameClock) {
  AudioScene s;
  auto music = s.audio.loadStream("music.mp3");
  s.audio.setVolume(1, 0.3);
  s.audio.play(music, {.channel = 1, .loops = -1, .fadeInMs = 5000});
  EXPECT_DOUBLE_EQ(s.mixer.channel(1).volume, 0);  // starts silent
  struct Step {
    double frameMs, volume;
  };
  // The fade-in runs from 0 to the channel's 0.3 over 5000 ms: 1000 gives 0.06, 2500 gives 0.15
  // and 5000 gives 0.3. The last step shows that it stays there.
  for (auto [ms, volume] : {Step{1000, 0.06}, Step{1500, 0.15}, Step{2500, 0.3}, Step{1000, 0.3}}) {
    s.frame(ms);
    EXPECT_NEAR(s.mixer.channel(1).volume, volume, 1e-9) << s.app.clock().now();
  }
  // Channel fade: 0.3 to 0.15 over 500 ms.
  s.audio.fadeVolume(1, 0.15, 500);
  s.frame(250);
  EXPECT_NEAR(s.audio.volume(1), 0.225, 1e-9);
  s.audio.pause(1);  // a paused channel holds its fade
  // Longer than the 250 ms the fade has left, so a fade that ran on while paused would have
  // reached 0.15.
  s.frame(1000);
  EXPECT_NEAR(s.audio.volume(1), 0.225, 1e-9);
  s.audio.resume(1);
  s.frame(250);
  EXPECT_NEAR(s.mixer.channel(1).volume, 0.15, 1e-9);
  s.frame(250);
  EXPECT_NEAR(s.audio.volume(1), 0.15, 1e-9);

  // Fade out: silence, then stopped, and the channel keeps its volume for next time.
  bool completed = true;
  s.audio.play(music, {.channel = 1, .onComplete = [&](const SoundEnded& e) { completed = e.completed; }});
  s.audio.fadeOut(1, 400);
  s.frame(200);
  // Half of the 400 ms leaves half of 0.15. The fade-out acts on what the mixer hears, not on the
  // channel's stored volume.
  EXPECT_NEAR(s.mixer.channel(1).volume, 0.075, 1e-9);
  EXPECT_TRUE(s.audio.isPlaying(1));
  s.frame(200);
  EXPECT_FALSE(s.audio.isPlaying(1));
  EXPECT_NEAR(s.audio.volume(1), 0.15, 1e-9);
  s.frame();
  EXPECT_FALSE(completed);
}

}  // namespace
