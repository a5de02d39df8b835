// Sound control against the fake mixer: channel turns, single effects, sequences, loops,
// music with its fades and volume steps, and the sounds switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/testing/harness.h"
#include "game/services/theme_paths.h"
#include "game/services/sound_controls.h"

namespace {

using game::SoundControls;

// The controls run on the harness's real audio service, whose backend is swapped for a fake that
// records each call and the state of each channel. Tests drive the controls, end sounds by hand,
// let frames pass so that completions are delivered, and then read the channels. The switch
// callback appends to a list that is declared before the controls and so outlives them.
class SoundControlsTest : public ::testing::Test {
 protected:
  SoundControlsTest() {
    // Names and file names differ, as in "item_sound" and item.mp3. The controls are called by
    // name, while the checks on the mixer compare file names.
    sound.prepare_effect({{"click", "click.mp3"}, {"item_sound", "item.mp3"}, {"cheer", "cheer.mp3"},
                          {"aplause", "aplause.mp3"}, {"rain", "rain.mp3"}});
    sound.onSoundComplete.connect(engine::OwnerToken{}, [this] { ++completed; });
  }
  // The sound ends by itself; its completion is heard on the next frame.
  void finish(int channel) {
    fake.finish(channel);
    h.frames(2);
  }
  // The file name a channel plays ("" when idle).
  std::string at(int channel) const { return std::filesystem::path(fake.channel(channel).path).filename().string(); }
  // Counts the play calls in the fake's log. The slash before the name and the " loops" after it
  // pin down the whole file name, so a longer name with the same ending does not match. The log is
  // never cleared, so counts add up over a test.
  int plays(const std::string& path) const {
    int n = 0;
    for (auto& c : fake.calls) n += c.starts_with("play ") && c.find("/" + path + " loops") != std::string::npos;
    return n;
  }
  engine::Harness h;
  engine::Audio& audio = h.app().service<engine::Audio>();
  engine::FakeAudioBackend& fake = engine::installFakeAudio(audio);
  std::vector<std::string> switches;
  SoundControls sound{audio, [this](const std::string& s) { switches.push_back(s); }};
  int completed = 0;
};

// The first round covers channels 8 to 32, which is 25 effects. The second round starts at 12, so
// the 26th effect lands there and leaves 8 to 11 alone.
TEST_F(SoundControlsTest, OneShotEffectsTakeChannelsEightToThirtyTwoThenTwelve) {
  std::vector<int> channels;
  for (int i = 0; i < 27; ++i) {
    // The channel has to be read before the play call, because playing moves the turn on to the
    // next one.
    channels.push_back(sound.effectChannel());
    sound.play_effect("click");
    EXPECT_EQ(at(channels.back()), "click.mp3");
    EXPECT_DOUBLE_EQ(fake.channel(channels.back()).volume, 0.9);
  }
  EXPECT_EQ(channels.front(), 8);
  EXPECT_EQ(channels[24], 32);
  EXPECT_EQ(channels[25], 12);
  EXPECT_EQ(channels[26], 13);

  // After 27 effects the turn stands at 14. The unknown name uses that turn up without a sound,
  // which leaves 15 for the next effect.
  sound.play_effect("never registered");  // plays nothing, the turn still moves
  EXPECT_EQ(sound.effectChannel(), 15);
  sound.play_effect_with_volume("click", 0.5);
  EXPECT_DOUBLE_EQ(fake.channel(15).volume, 0.5);
  // Completions still on their way are delivered first, so that the count taken next can only grow
  // through channel 15.
  h.frames(2);
  int cut = completed;  // the effects on channels 12 and 13 were cut by the turn's second round
  finish(15);
  EXPECT_EQ(completed, cut + 1);
}

TEST_F(SoundControlsTest, ASingleEffectPlaysAgainOnlyAfterOneEnded) {
  sound.play_effect_single("item_sound");
  sound.play_effect_single("item_sound");
  EXPECT_EQ(plays("item.mp3"), 1);
  EXPECT_EQ(sound.playingSingleEffect(), "item_sound");
  sound.play_effect("item_sound");  // the plain call is not held back
  EXPECT_EQ(plays("item.mp3"), 2);
  // Channel 8 carries the first single effect. Its end frees the guard although the plain copy, on
  // another channel, has not ended.
  finish(8);
  EXPECT_EQ(sound.playingSingleEffect(), std::nullopt);
  sound.play_effect_single("item_sound");
  EXPECT_EQ(plays("item.mp3"), 3);
  // Any single effect's end clears the guard, also an older one's.
  sound.play_effect_single("click");
  finish(10);
  EXPECT_EQ(sound.playingSingleEffect(), std::nullopt);
}

TEST_F(SoundControlsTest, ASequencePlaysItsPartsOnChannelSevenAndACutOneNeverGoesOn) {
  sound.play_effectseq({"cheer", "aplause"});
  EXPECT_EQ(at(7), "cheer.mp3");
  finish(7);
  EXPECT_EQ(at(7), "aplause.mp3");
  // The end of the first part only starts the second and is not reported to listeners. A sequence
  // counts as one sound, completed when its last part ends.
  EXPECT_EQ(completed, 0);
  finish(7);
  EXPECT_EQ(completed, 1);

  sound.play_effectseq({"cheer", "aplause"});
  h.frames(1);
  // The new sequence takes over channel 7 while the first part of the old one is still playing.
  // The late completion of that cut part must neither start "aplause" nor push the new sequence on
  // to its second part.
  sound.play_effectseq({"click", "item_sound"});
  EXPECT_EQ(at(7), "click.mp3");
  h.frames(2);  // the cut first part's end is heard now
  finish(7);
  EXPECT_EQ(at(7), "item.mp3");
  EXPECT_EQ(plays("aplause.mp3"), 1);
}

TEST_F(SoundControlsTest, ASequenceHaltedByAnythingButItsOwnEndNeverPlaysItsSecondPart) {
  // Arms the listener below for a single completion. The exchange clears the flag before the music
  // starts, so completions caused by the music's own stop-all can't start it again.
  bool musicOnNextCompletion = false;
  sound.onSoundComplete.connect(engine::OwnerToken{}, [&] {
    if (std::exchange(musicOnNextCompletion, false)) sound.play_music("music.mp3");
  });
  const struct {
    const char* how;
    std::function<void()> halt;
  } cases[] = {
      {"the stop-all of new music", [&] { sound.play_music("music.mp3"); }},
      {"dispose", [&] { sound.dispose(); }},
      {"a release of the first part", [&] { sound.dispose_sounds({"cheer"}); }},
      {"a stop of its channel", [&] { audio.stop(7); }},
      // It ended by itself, but new music stopped everything in the frame its end was heard.
      {"new music in the frame of its end",
       [&] {
         // The click gives the armed listener a completion to react to. The turn already points at
         // the next channel, so the click plays on the one before it, which holds as long as the
         // turn has not just wrapped from 32 to 12. The click is finished ahead of channel 7, so
         // that the music can start before the end of the first part is handled.
         sound.play_effect("click");
         musicOnNextCompletion = true;
         fake.finish(sound.effectChannel() - 1);
         fake.finish(7);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Forgets the music path left by an earlier row. Playing the same path again would do nothing,
    // and then it would not stop the sequence either.
    sound.set_stream(std::nullopt);
    // Two of the rows remove registrations, so the effects are registered afresh for each row.
    // Without them the second part would stay silent for the wrong reason.
    sound.prepare_effect({{"click", "click.mp3"}, {"cheer", "cheer.mp3"}, {"aplause", "aplause.mp3"}});
    const int applause = plays("aplause.mp3");
    sound.play_effectseq({"cheer", "aplause"});
    h.frames(1);
    c.halt();
    h.frames(3);
    EXPECT_EQ(plays("aplause.mp3"), applause);
  }
}

TEST_F(SoundControlsTest, LoopsTurnThroughTheirChannels) {
  std::vector<int> got;
  // A refused loop would show up as 0, which is not a channel in the expected list.
  for (int i = 0; i < 6; ++i) got.push_back(sound.play_loop("rain").value_or(0));
  // The turn begins at 3 and runs through 2 to 6, so channel 2 comes last in a round.
  EXPECT_EQ(got, (std::vector<int>{3, 4, 5, 6, 2, 3}));
  EXPECT_EQ(fake.channel(3).loops, -1);
  EXPECT_EQ(sound.get_channel(), 3);
  sound.stop_loop(3);
  EXPECT_FALSE(fake.playing(3));
  sound.stop_loop(std::nullopt);
  got.clear();
  for (int i = 0; i < 5; ++i) got.push_back(sound.play_loop2("rain").value_or(0));
  // The second kind of loop shares the turn, going on at 4 after the last 3, but wraps from 6 back
  // to 3 and leaves channel 2 out.
  EXPECT_EQ(got, (std::vector<int>{4, 5, 6, 3, 4}));
}

TEST_F(SoundControlsTest, MusicFadesInAndStepsItsVolume) {
  sound.play_music("music.mp3");
  EXPECT_EQ(at(1), "music.mp3");
  EXPECT_TRUE(fake.channel(1).stream);
  EXPECT_EQ(fake.channel(1).loops, -1);
  h.advance(2500);
  EXPECT_NEAR(fake.channel(1).volume, 0.15, 0.02);  // halfway through the 5 s fade-in
  h.advance(2600);
  EXPECT_NEAR(fake.channel(1).volume, 0.3, 1e-6);
  sound.decrease_music();
  // Volume steps are fades as well, and 520 ms is enough for one to finish. Lowering ends at 0.15
  // and raising at 0.4, so a lower and a raise do not return to the 0.3 that the fade-in reached.
  h.advance(520);
  EXPECT_NEAR(fake.channel(1).volume, 0.15, 1e-6);
  sound.increase_music();
  h.advance(520);
  EXPECT_NEAR(fake.channel(1).volume, 0.4, 1e-6);
}

TEST_F(SoundControlsTest, TheSamePathStaysSilentUntilTheStreamIsCleared) {
  sound.play_music("music.mp3");
  sound.stop_music();
  EXPECT_TRUE(fake.channel(1).paused);
  // Stopping only pauses the channel and keeps the path remembered. A request for the remembered
  // path is dropped, so it neither resumes nor restarts the music.
  sound.play_music("music.mp3");
  EXPECT_TRUE(fake.channel(1).paused);
  EXPECT_EQ(plays("music.mp3"), 1);
  sound.set_stream(std::nullopt);
  sound.play_music("music.mp3");
  EXPECT_EQ(plays("music.mp3"), 2);
  EXPECT_FALSE(fake.channel(1).paused);
  EXPECT_LT(fake.channel(1).volume, 0.05);  // from the beginning, fading in again

  sound.play_effect("click");
  sound.play_loop("rain");
  sound.play_music("other.mp3");  // a new path stops every effect
  EXPECT_FALSE(fake.playing(8));
  EXPECT_FALSE(fake.playing(3));
  EXPECT_EQ(at(1), "other.mp3");
}

TEST_F(SoundControlsTest, WithSoundsOffOnlyTheMusicRaiseStillActs) {
  sound.play_music("music.mp3");
  h.advance(5100);
  sound.disable_sounds();
  EXPECT_TRUE(fake.channel(1).paused);
  EXPECT_EQ(switches, (std::vector<std::string>{"off"}));
  // The log's length must stay the same over the next four calls, so not even a stop or a volume
  // change may reach the mixer.
  size_t before = fake.calls.size();
  sound.play_effect("click");
  sound.play_effect_single("click");
  sound.play_effectseq({"cheer", "aplause"});
  EXPECT_EQ(sound.play_loop("rain"), std::nullopt);
  EXPECT_EQ(fake.calls.size(), before);
  // Lowering is ignored while sounds are off, so the volume stays at 0.3. Raising still acts on
  // the paused channel and brings it to 0.4.
  sound.decrease_music();
  h.advance(520);
  EXPECT_NEAR(fake.channel(1).volume, 0.3, 1e-6);
  sound.increase_music();
  h.advance(520);
  EXPECT_NEAR(fake.channel(1).volume, 0.4, 1e-6);

  sound.enable_sounds();  // the remembered music starts again from the beginning
  EXPECT_EQ(plays("music.mp3"), 2);
  EXPECT_EQ(switches, (std::vector<std::string>{"off", "on"}));
  sound.play_effect("click");
  EXPECT_TRUE(fake.playing(8));
}

TEST_F(SoundControlsTest, ALaterRegistrationReplacesTheSound) {
  sound.prepare_effect({{"cheer", "cheer7.mp3"}});
  sound.play_effect("cheer");
  EXPECT_EQ(at(8), "cheer7.mp3");
  // A name that was never registered is skipped, and the known names in the same list are still
  // released.
  sound.dispose_sounds({"cheer", "unknown"});
  EXPECT_FALSE(sound.isRegistered("cheer"));
  EXPECT_TRUE(sound.isRegistered("click"));
  sound.dispose_added_sounds();
  EXPECT_FALSE(sound.isRegistered("click"));
}

// The 42 names of the game and "buttons-click", the light tick of the two-column chooser.
TEST(CommonEffects, FortyThreeNamesWhoseFilesTheBuildMade) {
  const auto& effects = game::commonEffects();
  ASSERT_EQ(effects.size(), 43u);
  // The set drops duplicates, so 43 names in it as well as 43 rows prove that no name is listed
  // twice.
  std::set<std::string> names;
  for (auto& [name, path] : effects) {
    names.insert(name);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QUORVEL_RESOURCES_DIR) / path)) << path;
  }
  EXPECT_EQ(names.size(), 43u);
  // Returns an empty text for a missing name, so the comparison fails with a readable message.
  auto fileOf = [&](const std::string& name) {
    for (auto& [n, p] : effects)
      if (n == name) return p;
    return std::string();
  };
  EXPECT_EQ(fileOf("aplause"), "Assets/sounds/effects/applause/aplauz-2sec.mp3");
  // Two names lead to files with the same file name in different folders. Swapping them would
  // still pass the existence check, so the full paths are compared.
  EXPECT_EQ(fileOf("piece_place"), "Assets/sounds/effects/piece-put-right.mp3");
  EXPECT_EQ(fileOf("piece-put-right"), "Assets/Quorvel/sounds/piece-put-right.mp3");
  EXPECT_EQ(fileOf("Show"), "Assets/Quorvel/sounds/Animations/Show.mp3");
  EXPECT_EQ(fileOf("b8"), "Assets/sounds/effects/memory/b8.mp3");
  EXPECT_EQ(fileOf("buttons-click"), "Assets/sounds/effects/buttons-click.mp3");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QUORVEL_RESOURCES_DIR) / game::themeMusicPath()));
}

}  // namespace
