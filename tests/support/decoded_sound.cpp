/*
 * Decodes sound files through SDL_mixer into plain samples, measures their level, and checks an
 * MP3's first four bytes without decoding. The suite's set-up must have opened the mixer before
 * decode runs, because loaded chunks are converted to the device's format.
 */
#include "support/decoded_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace testsupport {

int DecodedSound::peak() const {
  int p = 0;
  for (int16_t s : samples) p = std::max(p, std::abs(int(s)));
  return p;
}

double DecodedSound::loudestDb() const {
  // The window slides by adding the newest square and subtracting the one that leaves; at 44100 Hz
  // it is 2205 frames, or the whole sound if that is shorter.
  size_t frames = samples.size() / channels, window = std::min<size_t>(frames, rate / 20);
  double sum = 0, best = 0;
  for (size_t i = 0; i < frames; ++i) {
    double s = samples[i * channels] / 32768.0;
    sum += s * s;
    if (i >= window) {
      double old = samples[(i - window) * channels] / 32768.0;
      sum -= old * old;
    }
    if (i + 1 >= window) best = std::max(best, sum / window);
  }
  // The floor turns silence into -120 dB instead of minus infinity.
  return 10 * std::log10(std::max(best, 1e-12));
}

void MixerTest::SetUpTestSuite() {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
}

void MixerTest::TearDownTestSuite() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<DecodedSound> MixerTest::decode(const std::filesystem::path& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return std::nullopt;
  DecodedSound d;
  Uint16 format = 0;
  Mix_QuerySpec(&d.rate, &format, &d.channels);
  auto* begin = reinterpret_cast<const int16_t*>(chunk->abuf);
  // alen counts bytes, two per sample.
  d.samples.assign(begin, begin + chunk->alen / 2);
  Mix_FreeChunk(chunk);
  return d;
}

std::string mpegHeaderProblem(const std::filesystem::path& path) {
  unsigned char h[4] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(h), 4)) return "shorter than a frame header";
  if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return "no MPEG frame sync at the start";
  // The mask leaves out the checksum bit, so 0xFB and 0xFA both pass.
  if ((h[1] & 0x1E) != 0x1A) return "not MPEG-1 Layer III";
  if (((h[2] >> 2) & 0x3) != 0) return "not 44.1 kHz";
  if ((h[3] >> 6) != 3) return "not mono";
  return "";
}

}  // namespace testsupport
