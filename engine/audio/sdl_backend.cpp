/*
 * Plays sources through SDL_mixer, with channel c on mixer channel c - 1 and streams on the single
 * music voice. The device is opened at most once, by the first load that finds its file, and a
 * loaded file is known by its place in sources_ plus one. The finish hooks push channel numbers
 * under mutex_ and wake the app, and takeFinished() drains them on the main thread. stop() removes
 * its channel's report after halting, so a cut is not taken for a natural end.
 */
#include "engine/audio/sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// SDL_mixer's finish hooks take no user data; there is one mixer at a time.
std::atomic<SdlAudioBackend*> gBackend{nullptr};
// The music hook is told no channel, so it reads this atomic copy of musicChannel_; 0 means no
// channel has the voice.
std::atomic<int> gMusicChannel{0};

bool exists(const std::string& path, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) return true;
  error = "no such file";
  return false;
}

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int mixVolume(double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() = default;

// The device opens when the first sound is decoded or the first stream opened: opening
// it can take a while, and start-up should not wait for it.
bool SdlAudioBackend::open() {
  // A failed opening is remembered as well: later calls return false without trying or logging
  // again.
  if (tried_) return open_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logLine(std::string("audio: no audio device (") + SDL_GetError() + "), playing nothing");
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logLine(std::string("audio: cannot open the mixer (") + Mix_GetError() + "), playing nothing");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  gBackend = this;
  Mix_ChannelFinished(&SdlAudioBackend::channelDone);
  Mix_HookMusicFinished(&SdlAudioBackend::musicDone);
  for (int c = 1; c <= kChannels; ++c) Mix_Volume(c - 1, mixVolume(volumes_[c - 1]));  // set before it opened
  return true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  // The hooks go first, so the halts below report nothing to an object being destroyed. Chunks and
  // music are freed while the mixer is still open.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& s : sources_) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.music) Mix_FreeMusic(s.music);
  }
  gBackend = nullptr;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::exists(const std::string& path, std::string& error) { return engine::exists(path, error); }

// Ids are reused: with 1 to 3 loaded and 2 released, the next load gets 2. Whoever releases an id
// must therefore forget it, as Audio does by zeroing id_.
int SdlAudioBackend::keep(Source s) {
  for (size_t i = 0; i < sources_.size(); ++i)
    if (!sources_[i].chunk && !sources_[i].music) {
      sources_[i] = s;
      return int(i + 1);
    }
  sources_.push_back(s);
  return int(sources_.size());
}

int SdlAudioBackend::loadSound(const std::string& path, std::string& error) {
  // Checked before open(), so a missing file does not start the device.
  if (!exists(path, error)) return 0;
  if (!open()) {
    error = "no audio device";
    return 0;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return 0;
  }
  return keep({chunk, nullptr});
}

size_t SdlAudioBackend::decodedBytes(int source) const {
  if (source <= 0 || source > int(sources_.size()) || !sources_[source - 1].chunk) return 0;
  return sources_[source - 1].chunk->alen;
}

int SdlAudioBackend::loadStream(const std::string& path, std::string& error) {
  if (!exists(path, error)) return 0;
  if (!open()) {
    error = "no audio device";
    return 0;
  }
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) {
    error = Mix_GetError();
    return 0;
  }
  return keep({nullptr, music});
}

void SdlAudioBackend::release(int source) {
  if (source <= 0 || source > int(sources_.size())) return;
  Source& s = sources_[source - 1];
  // Freeing a playing chunk halts its channel (and reports it); Audio stops first.
  if (s.chunk) Mix_FreeChunk(s.chunk);
  if (s.music) Mix_FreeMusic(s.music);
  // Emptying the entry marks it free for keep() and makes play() refuse the id.
  s = {};
}

bool SdlAudioBackend::play(int channel, int source, int loops, std::string& error) {
  if (!open_ || source <= 0 || source > int(sources_.size()) || !(sources_[source - 1].chunk || sources_[source - 1].music)) {
    error = "not loaded";
    return false;
  }
  stop(channel);
  Source& s = sources_[source - 1];
  if (s.music) {
    // The voice may still stand on another channel; stopping it there also drops its finish
    // report.
    if (musicChannel_) stop(musicChannel_);
    // Music has its own volume, apart from the mixer channels. For the count below, 0 extra
    // repeats become 1 play and 2 become 3, while -1 stays endless.
    Mix_VolumeMusic(mixVolume(volumes_[channel - 1]));
    // SDL_mixer counts music plays, not repeats.
    if (Mix_PlayMusic(s.music, loops < 0 ? -1 : loops + 1) != 0) {
      error = Mix_GetError();
      return false;
    }
    musicChannel_ = channel;
    gMusicChannel = channel;
    return true;
  }
  if (Mix_PlayChannel(channel - 1, s.chunk, loops) < 0) {
    error = Mix_GetError();
    return false;
  }
  return true;
}

void SdlAudioBackend::stop(int channel) {
  if (!open_) return;
  // The halts report synchronously through the hooks; those reports are dropped below.
  if (channel == musicChannel_) {
    Mix_HaltMusic();
    musicChannel_ = 0;
    gMusicChannel = 0;
  } else {
    Mix_HaltChannel(channel - 1);
  }
  // Must follow the halt, which is what queues the report to be dropped.
  forget(channel);
}

void SdlAudioBackend::pause(int channel) {
  if (!open_) return;
  if (channel == musicChannel_)
    Mix_PauseMusic();
  else
    Mix_Pause(channel - 1);
}

void SdlAudioBackend::resume(int channel) {
  if (!open_) return;
  if (channel == musicChannel_)
    Mix_ResumeMusic();
  else
    Mix_Resume(channel - 1);
}

void SdlAudioBackend::setVolume(int channel, double volume) {
  volumes_[channel - 1] = volume;
  if (!open_) return;
  if (channel == musicChannel_)
    Mix_VolumeMusic(mixVolume(volume));
  // Set for a stream's channel too, so the next chunk played there has the right volume.
  Mix_Volume(channel - 1, mixVolume(volume));
}

std::vector<int> SdlAudioBackend::takeFinished() {
  std::lock_guard lock(mutex_);
  std::vector<int> out = std::move(finished_);
  finished_.clear();
  // A stream that ended by itself gives up the voice; otherwise a later stop() on this channel
  // would halt the music instead of the chunk playing there.
  for (int c : out)
    if (c == musicChannel_) musicChannel_ = gMusicChannel = 0;
  return out;
}

void SdlAudioBackend::channelDone(int mixChannel) {
  if (auto* b = gBackend.load()) b->pushFinished(mixChannel + 1);
}

void SdlAudioBackend::musicDone() {
  auto* b = gBackend.load();
  int c = gMusicChannel.load();
  if (b && c) b->pushFinished(c);
}

void SdlAudioBackend::pushFinished(int channel) {
  {
    // Held only for the push, since the hook can run while the main thread drains the list; the
    // lock is gone before the wake.
    std::lock_guard lock(mutex_);
    finished_.push_back(channel);
  }
  App::wake();  // a sleeping loop reports the end at once
}

// Other channels' waiting reports stay in the list.
void SdlAudioBackend::forget(int channel) {
  std::lock_guard lock(mutex_);
  std::erase(finished_, channel);
}

}  // namespace engine
