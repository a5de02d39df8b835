// The baked sound effects, item sounds, mascot clip sounds and music.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "game/services/theme_paths.h"
#include "game/services/settings.h"
#include "game/services/sound_controls.h"
#include "support/decoded_sound.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks that the game's sound files exist, decode, are loud enough without clipping, have the
// right format and length, and loop smoothly. The SoundFiles tests decode through the MixerTest
// fixture, while the format test reads the files' own bytes and needs no mixer. All paths are
// relative to this root, which is fixed at compile time. A path added to kSoundPaths gets the
// audibility and format checks at once; the length and loop tests keep their own lists.
const fs::path kRoot = QUORVEL_DEFAULT_RESOURCES;

// Every sound file the game registers or loads, apart from the spoken letters and cheers.
const char* const kSoundPaths[] = {
    // common effects, registered at start-up
    "Assets/sounds/effects/elements-break.mp3", "Assets/sounds/effects/wood-click.mp3",
    "Assets/sounds/effects/applause/aplauz-2sec.mp3", "Assets/sounds/effects/baloon_pop.mp3",
    "Assets/sounds/effects/slide.mp3", "Assets/sounds/effects/swipe.mp3", "Assets/sounds/effects/wrong.mp3",
    "Assets/sounds/effects/button.mp3", "Assets/sounds/effects/piece-put-right.mp3",
    "Assets/sounds/effects/piece-back.mp3", "Assets/sounds/effects/coverbox-open.mp3",
    "Assets/sounds/effects/bubble-pop.mp3", "Assets/sounds/effects/circle-come.mp3",
    "Assets/sounds/effects/buttons-click.mp3",
    "Assets/Quorvel/sounds/Animations/appear1.mp3", "Assets/Quorvel/sounds/Animations/appear2.mp3",
    "Assets/Quorvel/sounds/Animations/appear3.mp3", "Assets/Quorvel/sounds/Animations/dance.mp3",
    "Assets/Quorvel/sounds/Animations/hello.mp3", "Assets/Quorvel/sounds/Animations/spin.mp3",
    "Assets/Quorvel/sounds/Animations/squeeze1.mp3", "Assets/Quorvel/sounds/Animations/squeeze2.mp3",
    "Assets/Quorvel/sounds/Animations/squeeze3.mp3", "Assets/Quorvel/sounds/Animations/move.mp3",
    "Assets/Quorvel/sounds/Animations/jump.mp3", "Assets/Quorvel/sounds/Animations/boink.mp3",
    "Assets/Quorvel/sounds/Animations/Show.mp3", "Assets/Quorvel/sounds/Animations/Hide.mp3",
    "Assets/Quorvel/sounds/pop.mp3", "Assets/Quorvel/sounds/piece-put-right.mp3",
    "Assets/Quorvel/sounds/piece-back.mp3",
    "Assets/Quorvel/Soup/Sounds/sip1.mp3", "Assets/Quorvel/Soup/Sounds/sip2.mp3",
    "Assets/Quorvel/Soup/Sounds/sip3.mp3", "Assets/Quorvel/Soup/Sounds/spoon.mp3",
    "Assets/sounds/effects/memory/b1.mp3", "Assets/sounds/effects/memory/b2.mp3",
    "Assets/sounds/effects/memory/b3.mp3", "Assets/sounds/effects/memory/b4.mp3",
    "Assets/sounds/effects/memory/b5.mp3", "Assets/sounds/effects/memory/b6.mp3",
    "Assets/sounds/effects/memory/b7.mp3", "Assets/sounds/effects/memory/b8.mp3",
    // registered by the games when they are built
    "Assets/sounds/effects/star.mp3", "Assets/sounds/effects/blade4.mp3", "Assets/sounds/effects/shake1.mp3",
    "Assets/sounds/effects/shake2.mp3", "Assets/sounds/effects/throw.mp3", "Assets/sounds/effects/miss1.mp3",
    "Assets/sounds/effects/end1.mp3",
    "Assets/Tuvenna/Games/Cleaning/Sounds/appear.mp3", "Assets/Tuvenna/Games/Cleaning/Sounds/vanish.mp3",
    "Assets/Tuvenna/Games/Cleaning/Sounds/wind.wav", "Assets/Tuvenna/Games/Cleaning/Sounds/leaf-detach.mp3",
    "Assets/Tuvenna/Games/Cleaning/Sounds/sponge-loop.mp3", "Assets/Tuvenna/Games/Cleaning/Sounds/bubble-pop.mp3",
    "Assets/Tuvenna/Games/Cleaning/Sounds/rain.wav", "Assets/Tuvenna/Games/Cleaning/Sounds/sun.wav",
    "Assets/Tuvenna/Games/Cleaning/Sounds/water_fire1.mp3", "Assets/Tuvenna/Games/Cleaning/Sounds/water_fire2.mp3",
    "Assets/Tuvenna/Games/Feeding/Sounds/no.mp3", "Assets/Tuvenna/Games/Feeding/Sounds/bite1.mp3",
    "Assets/Tuvenna/Games/Feeding/Sounds/bite2.mp3", "Assets/Tuvenna/Games/Feeding/Sounds/bite3.mp3",
    "Assets/Tuvenna/Games/Feeding/Sounds/bite4.mp3", "Assets/Tuvenna/Games/Feeding/Sounds/food-come.mp3",
    "Assets/Tuvenna/Games/Feeding/Sounds/yummy.mp3", "Assets/Tuvenna/Games/Feeding/Sounds/hearts.mp3",
    "Assets/Tuvenna/Games/Jumping/Sounds/JumpA1.mp3", "Assets/Tuvenna/Games/Jumping/Sounds/JumpA2.mp3",
    "Assets/Tuvenna/Games/Jumping/Sounds/up.mp3", "Assets/Tuvenna/Games/Jumping/Sounds/happy.mp3",
    "Assets/Tuvenna/Games/Jumping/Sounds/fall.mp3",
    "Assets/Tuvenna/Games/Running/Sounds/step1.mp3", "Assets/Tuvenna/Games/Running/Sounds/step2.mp3",
    "Assets/Tuvenna/Games/Running/Sounds/step3.mp3", "Assets/Tuvenna/Games/Running/Sounds/step4.mp3",
    "Assets/Tuvenna/Games/Running/Sounds/jump1.mp3", "Assets/Tuvenna/Games/Running/Sounds/finish.mp3",
    "Assets/Tuvenna/Games/Running/Sounds/star.mp3", "Assets/Tuvenna/Games/Running/Sounds/hit.mp3",
    "Assets/Tuvenna/Games/Running/Sounds/timer3.mp3",
    // music, item sounds, mascot clips
    "Assets/Quorvel/sounds/music.mp3",
    "Assets/Quorvel/sounds/Sounds/1.mp3", "Assets/Quorvel/sounds/Sounds/2.mp3", "Assets/Quorvel/sounds/Sounds/3.mp3",
    "Assets/Quorvel/sounds/Sounds/4.mp3", "Assets/Quorvel/sounds/Sounds/5.mp3", "Assets/Quorvel/sounds/Sounds/6.mp3",
    "Assets/Quorvel/sounds/Sounds/7.mp3", "Assets/Quorvel/sounds/Sounds/8.mp3", "Assets/Quorvel/sounds/Sounds/9.mp3",
    "Assets/Quorvel/sounds/Sounds/10.mp3", "Assets/Quorvel/sounds/Sounds/11.mp3", "Assets/Quorvel/sounds/Sounds/12.mp3",
    "Assets/Quorvel/sounds/Sounds/13.mp3", "Assets/Quorvel/sounds/Sounds/14.mp3", "Assets/Quorvel/sounds/Sounds/15.mp3",
    "Assets/Quorvel/sounds/Sounds/16.mp3", "Assets/Quorvel/sounds/Sounds/17.mp3", "Assets/Quorvel/sounds/Sounds/18.mp3",
    "Assets/Character/audio/clapping.mp3", "Assets/Character/audio/dancing.mp3", "Assets/Character/audio/hooray.mp3",
    "Assets/Character/audio/jumping 1.mp3", "Assets/Character/audio/jumping 2.mp3",
    "Assets/Character/audio/singing.mp3", "Assets/Character/audio/smilling.mp3",
    "Assets/Character/audio/thank you.mp3", "Assets/Character/audio/yes1.mp3", "Assets/Character/audio/yes 2.mp3",
    "Assets/Character/audio/hello.mp3", "Assets/Character/audio/hmm.mp3",
};

using SoundFiles = testsupport::MixerTest;

TEST_F(SoundFiles, EveryListedSoundExistsDecodesAndIsAudibleWithoutClipping) {
  for (const char* relative : kSoundPaths) {
    auto path = kRoot / relative;
    // Checking for the file first tells a missing file from one that can't be decoded. Either one
    // ends the test, so later paths go unchecked until it is mended.
    ASSERT_TRUE(fs::is_regular_file(path)) << relative;
    auto decoded = decode(path);
    ASSERT_TRUE(decoded) << relative << ": " << Mix_GetError();
    // Catches files that decode to next to nothing: 0.01 seconds is 441 frames at 44100.
    EXPECT_GT(decoded->seconds(), 0.01) << relative;
    // 32767 is the largest 16-bit sample, so a sound that touches full scale even once fails;
    // 32766 is the highest peak allowed.
    EXPECT_LT(decoded->peak(), 32767) << relative << " clips";
    EXPECT_GT(decoded->loudestDb(), -30.0) << relative << " is nearly silent";
  }
}

// The paths the shell itself registers and loads: the start-up effect map, the music
// and every item sound get_dino_sound can draw.
TEST_F(SoundFiles, EverySoundTheShellLoadsIsBaked) {
  // These paths come from the game's own functions, not from kSoundPaths, so a path changed in the
  // game without a matching file fails here even while the list above still passes.
  std::vector<std::string> paths = {game::themeMusicPath()};
  for (const auto& [name, path] : game::commonEffects()) paths.push_back(path);
  // Item numbers start at 1 and include 18. The bound is written out here and again in the length
  // test, so a new item sound means changing both.
  for (int item = 1; item <= 18; ++item) paths.push_back(game::dinoSoundPath(item));
  for (const auto& path : paths) EXPECT_TRUE(decode(kRoot / path)) << path << ": " << Mix_GetError();
}

// First bytes of a file, enough for a WAV header.
std::vector<unsigned char> head(const fs::path& path, size_t n) {
  // Binary mode keeps the bytes as stored; text mode may translate line endings on some platforms.
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(n);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(n));
  // A short file delivers fewer than n bytes and one that can't be opened none. Trimming to gcount
  // lets the caller see that from the size instead of reading the zeros the vector was filled
  // with.
  bytes.resize(size_t(in.gcount()));
  return bytes;
}

TEST(SoundFileFormats, FilesAreMonoAt44100AsTheirExtensionSays) {
  for (const char* relative : kSoundPaths) {
    if (fs::path(relative).extension() == ".wav") {
      // A plain PCM header takes 44 bytes. The fixed offsets below hold only when the format chunk
      // comes straight after the 12 byte RIFF header, so a file with another chunk in between
      // would be misread.
      auto bytes = head(kRoot / relative, 44);
      ASSERT_GE(bytes.size(), 44u) << relative;
      // WAV numbers are stored low byte first: the bytes 44 AC give 0x44 + 0xAC00 = 44100. The
      // caller must have made sure that both bytes exist.
      auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
      // The low half comes first, so 44 AC 00 00 is 44100 + 0.
      auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << relative;
      EXPECT_EQ(u16(20), 1) << relative << ": PCM";
      EXPECT_EQ(u16(22), 1) << relative << ": mono";
      EXPECT_EQ(u32(24), 44100) << relative;
      EXPECT_EQ(u16(34), 16) << relative << ": 16-bit";
    } else {
      // Every file not named .wav is judged as MPEG audio. The function returns a text, empty when
      // the header is fine, so a failure prints the problem itself.
      EXPECT_EQ(testsupport::mpegHeaderProblem(kRoot / relative), "") << relative;
    }
  }
}

TEST_F(SoundFiles, LengthsFitWhatTheSoundsAccompany) {
  const struct {
    const char* path;
    // Seconds, with both ends allowed. The bounds are per sound, because a sound that is too long
    // would run on past what it accompanies and one too short would leave it silent.
    double min, max;
  } cases[] = {
      {"Assets/sounds/effects/applause/aplauz-2sec.mp3", 1.8, 2.3},  // follows every cheer
      {"Assets/Quorvel/sounds/Animations/dance.mp3", 4.0, 5.0},     // the letter's dance
      {"Assets/Quorvel/sounds/Animations/spin.mp3", 1.2, 1.8},
      {"Assets/Tuvenna/Games/Running/Sounds/timer3.mp3", 0.8, 1.3},
      {"Assets/Character/audio/singing.mp3", 0.3, 2.0},  // mascot clips stay short
      {"Assets/Character/audio/clapping.mp3", 0.3, 2.0},
      {"Assets/Quorvel/sounds/music.mp3", 30.0, 90.0},
  };
  for (const auto& c : cases) {
    auto decoded = decode(kRoot / c.path);
    ASSERT_TRUE(decoded) << c.path;
    EXPECT_GE(decoded->seconds(), c.min) << c.path;
    EXPECT_LE(decoded->seconds(), c.max) << c.path;
  }
  // The item sounds share one range, so they are checked in a loop instead of filling the table
  // with 18 equal rows.
  for (int item = 1; item <= 18; ++item) {  // the voices of picture items
    auto path = "Assets/Quorvel/sounds/Sounds/" + std::to_string(item) + ".mp3";
    auto decoded = decode(kRoot / path);
    ASSERT_TRUE(decoded) << path;
    EXPECT_GE(decoded->seconds(), 0.4) << path;
    EXPECT_LE(decoded->seconds(), 1.5) << path;
  }
}

// A loop restarts from its first sample right after its last: the jump across the seam
// must look like any step inside the sound, and no silent gap may open at either end.
TEST_F(SoundFiles, LoopsCloseWithoutAClickOrAGap) {
  // The list is kept by hand: a sound that the game starts to loop needs adding here to get the
  // seam checked.
  const char* loops[] = {"Assets/Quorvel/sounds/music.mp3", "Assets/Tuvenna/Games/Cleaning/Sounds/sponge-loop.mp3",
                         "Assets/Tuvenna/Games/Cleaning/Sounds/wind.wav", "Assets/Tuvenna/Games/Cleaning/Sounds/rain.wav",
                         "Assets/Tuvenna/Games/Cleaning/Sounds/sun.wav"};
  for (const char* relative : loops) {
    auto decoded = decode(kRoot / relative);
    ASSERT_TRUE(decoded) << relative;
    const auto& s = decoded->samples;
    int ch = decoded->channels;
    // Samples are interleaved, so frame i begins at i * ch and only its first channel is looked
    // at. There must be at least two frames, or steps stays empty and the lookup below has nothing
    // to read.
    size_t frames = s.size() / ch;
    std::vector<int> steps;
    for (size_t i = 1; i < frames; ++i) steps.push_back(std::abs(s[i * ch] - s[(i - 1) * ch]));
    std::sort(steps.begin(), steps.end());
    // The step that 99.9 percent of all steps don't exceed. With 44099 steps the index is 44054,
    // leaving 44 entries above it. Taking the largest step instead would let one sharp attack in
    // the sound excuse a click at the seam.
    int typical = steps[steps.size() * 999 / 1000];
    // The step heard when the loop wraps round: a last sample of 500 and a first of 420 make a
    // seam of 80.
    int seam = std::abs(s[0] - s[(frames - 1) * ch]);
    EXPECT_LE(seam, typical) << relative;
    // Finds the peak within a fiftieth of a second, 882 frames at 44100. It does no bounds check,
    // so the sound must be at least that long.
    auto edgeLoudness = [&](size_t from) {
      int peak = 0;
      for (size_t i = from; i < from + size_t(decoded->rate) / 50; ++i) peak = std::max(peak, std::abs(int(s[i * ch])));
      return peak;
    };
    // The seam check can't find silence, as going from zero to zero is no jump at all. Hence both
    // ends must also rise above 100 on the 16-bit scale.
    EXPECT_GT(edgeLoudness(0), 100) << relative << " starts with a gap";
    // Starting 882 frames before the end at 44100 makes the window finish exactly on the last
    // frame.
    EXPECT_GT(edgeLoudness(frames - decoded->rate / 50), 100) << relative << " ends with a gap";
  }
}

}  // namespace
