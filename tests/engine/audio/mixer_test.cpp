// The real SDL_mixer under SDL's dummy driver, with sounds made by sox for the test.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Creating the folders on each call does no harm, as folders that exist are left alone, so tests
// can ask for the path in any order.
fs::path soundDir() {
  fs::path dir = fs::path(QUORVEL_TEST_OUTPUT) / "audio";
  fs::create_directories(dir);
  return dir;
}

// A short sine as an mp3, the format the game ships.
fs::path makeTone(const std::string& name, double seconds) {
  // The quotes keep a path with spaces one word for the shell; 0.15 seconds is passed as
  // "0.150000".
  fs::path out = soundDir() / name;
  std::string cmd = "sox -q -n -r 44100 -c 1 '" + out.string() + "' synth " + std::to_string(seconds) + " sine 440 2>&1";
  // A failure is recorded but the path is still returned, because an ASSERT can't be used in a
  // function that returns a value.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << "sox could not write " << out;
  return out;
}

// Runs real-time frames until `done` or a generous deadline.
template <class F>
bool runUntil(App& app, F done, double seconds = 5) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < until) {
    // The dummy driver plays in real time while the app's clock only moves when stepped, so each
    // turn advances both by about 10 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    app.step(10);
  }
  // Asking again counts a condition that came true in the very last frame before the deadline.
  return done();
}

TEST(AudioMixer, PlaysAnMp3ToItsEndAndReportsItOnTheMainThread) {
  auto tone = makeTone("tone.mp3", 0.15);
  App app({.steppedClock = true});
  auto& audio = app.service<Audio>();
  auto sound = audio.loadSound(tone.string());
  auto stream = audio.loadStream(tone.string());
  ASSERT_TRUE(sound->loaded());
  ASSERT_TRUE(stream->loaded());
  const auto mainThread = std::this_thread::get_id();
  int ends = 0;
  auto onEnd = [&](const SoundEnded& e) {
    EXPECT_TRUE(e.completed);
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    ++ends;
  };
  EXPECT_EQ(audio.play(sound, {.channel = 8, .onComplete = onEnd}), 8);
  EXPECT_EQ(audio.play(stream, {.channel = 1, .loops = 1, .onComplete = onEnd}), 1);
  EXPECT_TRUE(runUntil(app, [&] { return ends == 2; }));
  EXPECT_FALSE(audio.isPlaying(8));
  EXPECT_FALSE(audio.isPlaying(1));

  // A stopped stream reports "not completed" and nothing more.
  bool stopped = false;
  // `stopped` turns true only through a report with `completed` false; a "completed" report would
  // leave it false and the wait below would run out.
  audio.play(stream, {.channel = 1, .loops = -1, .onComplete = [&](const SoundEnded& e) { stopped = !e.completed; }});
  audio.stop(1);
  EXPECT_TRUE(runUntil(app, [&] { return stopped; }));
  // One more frame leaves room for a stray second report from the first two plays, which would
  // raise `ends` to 3.
  app.step(10);
  EXPECT_EQ(ends, 2);
}

TEST(AudioMixer, ChannelVolumesReachTheMixerVoices) {
  auto tone = makeTone("long.mp3", 2);
  App app({.steppedClock = true});
  auto& audio = app.service<Audio>();
  // The volumes are set before anything plays, so they must be remembered and given to the voices
  // when the sounds start.
  audio.setVolume(8, 0.5);
  audio.setVolume(1, 0.25);
  audio.play(audio.loadSound(tone.string()), {.channel = 8});
  audio.play(audio.loadStream(tone.string()), {.channel = 1, .fadeInMs = 1000});
  // A volume of -1 asks SDL_mixer for the current value without changing it; its maximum is 128,
  // so 0.5 reads as 64 and the music's 0.25 as 32.
  EXPECT_EQ(Mix_Volume(7, -1), MIX_MAX_VOLUME / 2);  // channel 8 is the mixer's eighth voice
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);                 // the stream fades in from silence
  app.step(1000);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  audio.fadeVolume(8, 0, 100);
  app.step(100);
  EXPECT_EQ(Mix_Volume(7, -1), 0);
}

TEST(AudioMixer, MissingAndUndecodableFilesLogOneLineAndPlayNothing) {
  fs::path junk = soundDir() / "junk.mp3";
  // The unnamed stream closes at the end of the statement, so the text is on disk before anything
  // loads it.
  std::ofstream(junk) << "not a sound at all";
  App app({.steppedClock = true});
  auto& audio = app.service<Audio>();
  for (const fs::path& path : {soundDir() / "absent.mp3", junk}) {
    SCOPED_TRACE(path);
    // A new capture for each path starts the count from zero, and the two plays below must add no
    // line to it.
    LogCapture log;
    auto sound = audio.loadSound(path.string());
    auto stream = audio.loadStream(path.string());
    EXPECT_EQ(audio.play(sound), Audio::kNoChannel);
    EXPECT_EQ(audio.play(stream), Audio::kNoChannel);
    EXPECT_EQ(log.lines().size(), 2u);  // one per kind of load
    for (auto& line : log.lines()) EXPECT_NE(line.find(path.filename().string()), std::string::npos) << line;
  }
}

}  // namespace
